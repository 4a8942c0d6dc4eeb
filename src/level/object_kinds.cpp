// The one table of the object kinds: the eight lists and the five single
// positions, with the columns that hold them and the words that name them.
#include "level/level.h"

const ObjectKindInfo kObjectKindTable[kAllKinds + 1] = {
    {},
    {&ulNrFront, ulFrontX, ulFrontY, {ulFrontX, ulFrontY, ulFrontType, ulFrontA, ulFrontB},
     "a decoration", "fronts", true, "Cannot remove: each level must have 1+ front.", "decoration"},
    {&ulNrChompers, ulChomperX, ulChomperY, {ulChomperX, ulChomperY, ulChomperA}, "a chomper",
     "chompers", false, nullptr, nullptr},
    {&ulNrSpikes, ulSpikeX, ulSpikeY, {ulSpikeX, ulSpikeY, ulSpikeRight}, "spikes", "spikes", true,
     "Cannot remove: each level must have 1+ spikes.", "set of spikes"},
    {&ulNrGates, ulGateX, ulGateY, {ulGateX, ulGateY, ulGateTimeOpen}, "a gate", "gates", true,
     "Cannot remove: each level must have 1+ gates.", "gate"},
    {&ulNrRaise, ulRaiseX, ulRaiseY, {ulRaiseGate, ulRaiseX, ulRaiseY}, "a raise button",
     "raise buttons", false, nullptr, nullptr},
    {&ulNrGuards, ulGuardX, ulGuardY,
     {ulGuardX, ulGuardY, ulGuardDir, ulGuardHP, ulGuardA, ulGuardB, ulGuardC, ulGuardD, ulGuardE,
      ulGuardF},
     "a guard", "guards", false, nullptr, nullptr},
    {&ulNrPotions, ulPotionX, ulPotionY, {ulPotionType, ulPotionX, ulPotionY}, "a potion",
     "potions", true, "Cannot remove: each level must have 1+ potions.", "potion"},
    {&ulNrLoose, ulLooseX, ulLooseY, {ulLooseX, ulLooseY, ulLooseRight}, "a loose floor",
     "loose floors", false, nullptr, nullptr},
    {nullptr, &ulPrinceX, &ulPrinceY, {}, "the prince", nullptr, false, nullptr, nullptr},
    {nullptr, &ulExitTriggerX, &ulExitTriggerY, {}, "the exit trigger", nullptr, false, nullptr,
     nullptr},
    {nullptr, &ulSaveTriggerX, &ulSaveTriggerY, {}, "the save trigger", nullptr, false, nullptr,
     nullptr},
    {nullptr, &ulEntranceImageX, &ulEntranceImageY, {}, "the entrance picture", nullptr, false,
     nullptr, nullptr},
    {nullptr, &ulExitImageX, &ulExitImageY, {}, "the exit picture", nullptr, false, nullptr,
     nullptr},
};
