// The object editor's tiles: 1 to 7 the kinds of front, 8 to 12 the single
// positions (prince, triggers, pictures), 13 to 19 the object lists.
//
// Layer rule: as editors/editors.h (above dialogs/, below main_screen/).
#pragma once

constexpr int kObjectTiles = 19;
