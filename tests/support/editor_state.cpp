// What the tests read of the editors' state (support/editor_state.h).
#include "support/editor_state.h"

#include "editors/editors.h"

const char* TextMessage() { return sTextRefusal[0] != '\0' ? sTextRefusal : nullptr; }
