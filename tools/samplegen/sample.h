// The sample game package and the level fixtures made from it. Everything
// here is deterministic: the same call always gives the same bytes.
//
// The fill functions overwrite the level tables (level/tables.h) and the
// editor values of the fronts; callers that need their own level back must
// load or fill it again afterwards.
#pragma once

#include <string>

#include "app/app.h"

// The sample holds every level of the game.
constexpr int kSampleLevels = kLevels;
// F.class: its size and the three option bytes with the values it holds.
constexpr int kSampleClassSize = 23400;
constexpr int kMenuSelectionOffset = 20182;
constexpr int kFontEmphasisOffset = 23290;
constexpr int kTextLinesOffset = 23270;
constexpr int kSampleMenuSelection = 3;
constexpr int kSampleFontEmphasis = 4;
constexpr int kSampleTextLines = 3;

// Fills the level tables with sample level n (0 to 6). Each level holds
// objects of every kind, all seven front kinds and a few text lines, and
// loads and saves to the same bytes.
void FillSampleLevel(int level);
// Fills every list to capacity: 1001 fronts, chompers, spikes, gates, raise
// buttons, guards, potions and loose floors, 101 unknown records and 101
// front types, on a small back grid.
void FillLevelToCapacity();
// Fills the largest level the editor makes: 255 by 255 cells and 1001
// entries in every list, each where the object editor would put it and
// with values it allows, so that the level check finds nothing.
void FillLargestCleanLevel();

// The level file of the tables as they are now, as the level writer makes it.
// Empty when it could not be written.
std::string LevelFileBytes();
// The level file of sample level n (fills the tables with it).
std::string SampleLevelBytes(int level);

// Parts of the sample package.
std::string SampleManifest();   // the nine manifest lines, 311 bytes
std::string SampleClassFile();  // F.class
std::string SampleIcon();       // popicon.png, drawn by code; empty on failure

// Writes the sample game package to path; true when it was written whole.
// Overwrites the level tables (it fills each sample level in turn).
bool WriteSampleJar(const std::string& path);
// The same package without 0.lvl: a JAR of a build the editor refuses.
bool WriteSampleJarWithoutStartLevel(const std::string& path);
