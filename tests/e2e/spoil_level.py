#!/usr/bin/env python3
"""Gives a level of a game package a problem for the level check.

  spoil_level.py JAR LEVEL

The first raise button of the level comes to open gate 9, which the sample's
levels do not have. The JAR is written again with its entries in the same
order and compression; the level layout is check_jars.py's own.
"""
import os
import sys
import zipfile

from check_jars import parse, serialize

SPOILT_GATE = 9


def main(argv):
    path, number = argv[1], int(argv[2])
    name = "%d.lvl" % number
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
        contents = [archive.read(info) for info in infos]
    for k, info in enumerate(infos):
        if info.filename == name:
            level = parse(contents[k])
            assert level["raise"], "level %d has no raise button" % number
            level["raise"][0] = (SPOILT_GATE,) + level["raise"][0][1:]
            contents[k] = serialize(level)
    spoilt = path + ".spoilt"
    with zipfile.ZipFile(spoilt, "w") as archive:
        for info, content in zip(infos, contents):
            archive.writestr(info, content)
    os.replace(spoilt, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
