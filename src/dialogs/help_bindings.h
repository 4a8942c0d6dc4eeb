// The bindings the help screen lists, by device: tools/artgen draws them
// into the help picture (png/various/help.png) and tools/mangen writes them
// into the manual page (kelvora.1), so that the two say the same. A new
// binding goes into its table here.
#pragma once

// Pairs the name of an input with a short phrase for what it does, in one constant table each for
// mouse, keyboard and controller. The rows are text for display and hold no key codes, so a
// changed row alters the words shown and not what an input does.
struct Binding {
  const char* keys;
  const char* what;
};

// Row order matters: "paint a stroke of it" means the tile named in the row above, and "stamp it
// along the drag" the copy above it. Where a row joins two inputs, the phrase answers them in
// turn: click puts the held object down, right click puts it back.
constexpr Binding kMouse[] = {
    {"Left click", "choose the cell's back tile"},
    {"Shift + left click", "paste the last tile chosen"},
    {"Shift + left drag", "paint a stroke of it"},
    {"Ctrl + left click", "fill the area of one tile"},
    {"Ctrl + Shift + drag", "paint a rectangle"},
    {"Right click", "add an object here"},
    {"Click, right click", "put a held object down, back"},
    {"Ctrl + right drag", "select cells"},
    {"Ctrl + right click", "clear the selection"},
    {"Shift + click, floating", "stamp the copy, keep it"},
    {"Shift + drag, floating", "stamp it along the drag"},
    {"Middle click", "mark, then delete, an object"},
    {"Drag", "move the map"},
    {"Wheel", "zoom in and out"},
};

// "redo it" leans on the undo row before it, so these two stay together. A comma may join two
// inputs with an action each, as in "Ctrl+C, Ctrl+X" for copy and cut, or two ways to one action,
// as in "Enter, Space".
constexpr Binding kKeys[] = {
    {"1 to 7", "map zoom"},
    {"-  =", "previous, next level"},
    {"Enter, Space", "choose the cell's back tile"},
    {"'", "paste the last tile chosen"},
    {"P", "pick the cell's tile to paste"},
    {"Insert", "add an object"},
    {"Delete", "mark, then delete, an object"},
    {"M", "move the nearest object"},
    {"V", "edit the nearest object"},
    {"/", "clear the level at once"},
    {"? or F1", "this help"},
    {"E or F2", "game options"},
    {"T", "level text"},
    {"D", "check the levels, play-test"},
    {"K", "the level's problems"},
    {"S", "save the level"},
    {"Shift+S", "save every unsaved level"},
    {"F, Alt+Enter", "full screen on, off"},
    {"Z", "window size"},
    {"Ctrl+Z", "undo the last edit"},
    {"Ctrl+Y, Ctrl+Shift+Z", "redo it"},
    {"Ctrl+C, Ctrl+X", "copy, cut the selection"},
    {"Ctrl+V", "float the copy at the pointer"},
    {"Ctrl+E, Ctrl+I", "export, import the level"},
    {"L", "straight lines on, off"},
    {"Ctrl+R", "replace the tile everywhere"},
    {"Ctrl+Delete", "mark, remove selected objects"},
    {"Tab", "overview of the level"},
    {"Home", "the whole level in view"},
    {"R", "level size"},
    {"Q, Esc", "quit"},
};

// Back differs in the start-up pop-up, which takes it itself and opens the help screen.
constexpr Binding kPad[] = {
    {"A", "choose the cell's tile"}, {"Right stick + A", "stamp the floating copy"},
    {"B", "quit"},
    {"X", "level text"},             {"Y", "game options"},
    {"Back", "the overview"},        {"Left stick", "this help"},
    {"Guide", "save the level"},
    {"Start", "play-test"},          {"LB, RB", "previous, next level"},
    {"Triggers", "zoom out, in"},
};
