#!/usr/bin/env python3
"""Checks the JAR saved after E2EPasteSaveQuit (tests/e2e/session.sh).

  pasted_cell.py ORIGINAL_JAR SAVED_JAR

Level 0 of the sample is 24 by 10 cells, its back grid row by row after the
two bytes of its size: the saved level differs from the original in cell
(8, 7) alone, which holds 0x01 instead of 0x04.
"""
import sys
import zipfile

before = zipfile.ZipFile(sys.argv[1]).read("0.lvl")
after = zipfile.ZipFile(sys.argv[2]).read("0.lvl")
cell = 2 + (8 - 1) * 24 + (7 - 1)
expected = bytearray(before)
assert before[0] == 24 and before[1] == 10 and before[cell] == 0x04, "not the sample's level 0"
expected[cell] = 0x01
if after != bytes(expected):
    changed = [i for i in range(min(len(after), len(before))) if after[i] != before[i]]
    sys.exit("0.lvl: %d bytes, %d before; changed at %s" % (len(after), len(before), changed[:10]))
