// What the tests read of the editors' state in the words of the screens:
// the text editor's refusal as a message or none.
#pragma once

// The text editor's last refusal of this visit ("The game's font has no
// '1'."), nullptr for nothing refused.
const char* TextMessage();
