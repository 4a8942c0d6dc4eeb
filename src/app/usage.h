// The command line's help text, kept here alone: --help prints these lines,
// and tools/mangen writes the manual page (kelvora.1) from the same lines,
// so that the two cannot differ. An option line gives its forms, then, after
// the last run of two spaces or more, what it does (which has no such run); a
// line indented past the forms' two spaces goes on with the line before it.
#pragma once

constexpr const char* kUsageLines[] = {
    "  -h, -?,    --help           display this help and exit",
    "  -v,        --version        output version information and exit",
    "  -d,        --debug          also show levels on the console",
    "  -n,        --noaudio        do not play sound effects",
    "  -z,        --zoom           double the interface size",
    "  -f,        --fullscreen     start in fullscreen mode",
    "  -l=NR,     --level=NR       start in level NR",
    "  -s,        --static         do not display animations",
    "  -k,        --keyboard       do not use a game controller",
    "  -c,        --check          check every level, list its problems and exit",
    "                              (status 1 when there are any)",
    "             --export=FILE    write level NR (--level) to FILE and exit: its text",
    "                              for .json, its picture for .png (zoom 2 with",
    "                              --zoom); FOLDER/ takes every level as both",
    "             --import=FILE    put the level that the text FILE describes into",
    "                              level NR (--level) of the JAR and exit",
    "                              (status 1 when the level check refuses it)",
};

// Where the editor works, as --help tells it after the options: one
// paragraph, which the manual page fills anew.
constexpr const char* kWorkFolderLines[] = {
    "Started in a folder that holds jar/, the editor works there: the game's",
    "JAR in jar/, its unpacked copy in uncomp/, crash recovery in recovery/.",
    "Started anywhere else, it works in $XDG_DATA_HOME/kelvora/",
    "(~/.local/share/kelvora/ by default): put the game's JAR into its jar/;",
    "until a JAR is there, it works on a sample game in its sample/.",
};
