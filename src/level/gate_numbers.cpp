// Keeping raise buttons tied to their gate when gates are removed. A raise
// button names the gate it opens by that gate's 0-based position in the gate
// list, and removing a gate closes the gap in the list: without this, every
// button of a later gate would open the gate after its own.
#include "level/lists.h"
#include "level/tables.h"

void GateRemoved(Level& level, uint32_t gate, uint32_t gates) {
  // A button whose own gate was removed keeps its number: it then opens
  // whatever gate holds that number now (the one that followed, or none when
  // its gate was the last), as a level file allows. Nothing is removed for it.
  // A button whose number lies past the list opened no gate and keeps its
  // number too, so that it does not come to open one.
  for (uint32_t i = 1; i <= level.ulNrRaise; i++) {
    if (level.ulRaiseGate[i] > gate && level.ulRaiseGate[i] < gates) level.ulRaiseGate[i]--;
  }
}
