#!/usr/bin/env python3
"""Checks the files that the end-to-end session left, byte by byte.

  check_jars.py ORIGINAL_JAR SAVED_JAR BACKUP UNCOMP_FOLDER

The level files are built here from what the sample level 0 is known to hold
(its generator lists it) and from the edits that the session made, with a
reader and writer of the level layout of this script's own, so that a fault
shared by the editor's reader and writer cannot hide itself.
"""
import sys
import zipfile

TEXT_LINES_OFFSET = 23270  # the option byte that the session stepped
LISTS = [  # name, field widths, in file order after the five positions
    ("chompers", (2, 2, 1)),
    ("spikes", (2, 2, 1)),
    ("gates", (2, 2, 2)),
    ("raise", (2, 2, 2)),
    ("guards", (2, 2, 1, 1, 1, 1, 1, 1, 1, 1)),
    ("potions", (1, 2, 2)),
    ("loose", (2, 2, 1)),
]


def parse(data):
    at = 0

    def take(width):
        nonlocal at
        value = int.from_bytes(data[at:at + width], "little")
        at += width
        return value

    def records(widths):
        return [tuple(take(w) for w in widths) for _ in range(take(2))]

    level = {"width": take(1), "height": take(1)}
    level["back"] = [[take(1) for _ in range(level["width"])] for _ in range(level["height"])]
    level["unknown"] = records((1, 1, 1, 1))
    level["ignored1"] = take(2)
    level["front_types"] = records((1, 1, 1))
    level["fronts"] = records((2, 2, 1, 1, 1))
    level["positions"] = [take(2) for _ in range(10)]
    for name, widths in LISTS:
        level[name] = records(widths)
    level["ignored2"] = take(2)
    text = data[at + 2:at + 2 + take(2)]
    level["text"] = text.decode("latin-1").split("\\")[:-1]
    return level


def serialize(level):
    out = bytearray()

    def put(value, width):
        out.extend((value & (256 ** width - 1)).to_bytes(width, "little"))

    def records(items, widths):
        put(len(items), 2)
        for item in items:
            for value, width in zip(item, widths):
                put(value, width)

    put(level["width"], 1)
    put(level["height"], 1)
    for row in level["back"]:
        for value in row:
            put(value, 1)
    records(level["unknown"], (1, 1, 1, 1))
    put(0, 2)
    records(level["front_types"], (1, 1, 1))
    records(level["fronts"], (2, 2, 1, 1, 1))
    for value in level["positions"]:
        put(value, 2)
    for name, widths in LISTS:
        records(level[name], widths)
    put(0, 2)
    text = "".join(line + "\\" for line in level["text"] if line).encode("latin-1")
    put(len(text), 2)
    out.extend(text)
    return bytes(out)


def sample_level0():
    """Level 0 of the sample package, from what its generator says it holds."""
    width, height = 24, 10
    back = []
    for row in range(1, height + 1):
        cells = []
        for column in range(1, width + 1):
            value = 0x04
            if row == height or row % 3 == 0:
                value = 0x01
            if column in (1, width):
                value = 0x14
            if (row * 31 + column * 17) % 11 == 0:
                value = (row * 7 + column * 13) % 56
            cells.append(value)
        back.append(cells)
    offsets = [(5, 6), (4, 21), (7, 13), (9, 0), (9, 0), (11, 22), (3, 3)]
    fronts = [((2 + 2 * k) * 16 + dx, (2 + k // 3) * 24 + dy, k, k % 3, k % 2)
              for k, (dx, dy) in enumerate(offsets)]
    assert fronts[0][:2] == (37, 54) and fronts[6][:2] == (227, 99)

    def guard(x, y, direction, hp, seed):
        return (x, y, direction, hp) + tuple((seed + 3 * k) % 8 for k in range(6))

    return {
        "width": width, "height": height, "back": back,
        "unknown": [(1, 2, 3, 4), (0, 255, 16, 9)], "ignored1": 0,
        "front_types": [(1, 0, code) for code in range(48, 55)],
        "fronts": fronts,
        "positions": [192, 115, 344, 186, 55, 43, 16, 33, 336, 177],
        "chompers": [(96, 94, 0), (288, 166, 1)],
        "spikes": [(137, 144, 0)],
        "gates": [(150, 70, 24)],
        "raise": [(0, 255, 72)],
        "guards": [guard(240, 114, 0, 3, 1), guard(320, 162, 1, 4, 2)],
        "potions": [(1, 60, 114)],
        "loose": [(76, 145, 0)],
        "ignored2": 0,
        "text": ["The palace sleeps.", "Find the gate and", "mind the spikes!"],
    }


def edited_level0():
    level = sample_level0()
    level["back"][7][4] = 0x30   # picked in cell (8, 5)
    level["back"][7][6] = 0x30   # pasted with Shift+click into cell (8, 7)
    level["guards"].append((173, 114, 1, 13, 1, 5, 0, 6, 0, 8))
    level["gates"].append((214, 70, 132))
    level["guards"][0] = (250, 162) + level["guards"][0][2:]  # moved with M
    level["gates"][0] = (150, 70, 36)  # its time edited with V: 3 steps of 12
    del level["chompers"][0]     # removed with two Deletes
    level["text"].append("Mind the guards!")
    back = level["back"]
    for row, column in [(5, c) for c in range(5, 13)] + [(6, 13), (7, 14)]:
        back[row - 1][column - 1] = 0x30   # the Shift+drag stroke
    flood_fill(back, 2, 6, 0x30)          # the Ctrl+click fill
    for row in (7, 8):
        for column in range(9, 13):
            back[row - 1][column - 1] = 0x01   # the Ctrl+Shift+drag rectangle
    stamp_line_replace(back)
    return level


# The copy of cells (8, 5) to (9, 7), put down by a Shift+click at cell
# (4, 4), another at (4, 14), and a Shift+drag along row 2 at columns 4, 7,
# 10 and 13: each (row, column) of the level that holds it afterwards.
STAMPED = {
    (4, 4): 0x30, (4, 5): 0x04, (4, 6): 0x30, (5, 4): 0x01, (5, 5): 0x01, (5, 6): 0x01,
    (4, 14): 0x30, (4, 15): 0x04, (4, 16): 0x30, (5, 14): 0x01, (5, 15): 0x01, (5, 16): 0x01,
    (2, 4): 0x30, (2, 5): 0x04, (2, 6): 0x30, (2, 7): 0x30, (2, 8): 0x04, (2, 9): 0x30,
    (2, 10): 0x30, (2, 11): 0x04, (2, 12): 0x30, (2, 13): 0x30, (2, 14): 0x04, (2, 15): 0x30,
    (3, 4): 0x01, (3, 5): 0x01, (3, 6): 0x01, (3, 7): 0x01, (3, 8): 0x01, (3, 9): 0x01,
    (3, 10): 0x01, (3, 11): 0x01, (3, 12): 0x01, (3, 13): 0x01, (3, 14): 0x01, (3, 15): 0x01,
}
# The cells that the line from the centre of cell (9, 17) to that of (7, 10)
# passes: it crosses row edges at a quarter and three quarters of its length
# and column edges at 1/14, 3/14, ... 13/14, never both at once.
LINE = [(9, 17), (9, 16), (9, 15), (8, 15), (8, 14), (8, 13), (8, 12), (7, 12), (7, 11), (7, 10)]
# The cells of tile 0x31 that Ctrl+R over cell (10, 7) replaced.
REPLACED = [(10, 7), (8, 21)]


def stamp_line_replace(back):
    """The stamps, the line and the replace, in the session's order; each
    line and replaced cell held another tile before, so that a cell the
    editor left out shows."""
    for (row, column), value in STAMPED.items():
        back[row - 1][column - 1] = value
    for row, column in LINE:
        assert back[row - 1][column - 1] != 0x30, "the line's cell (%d, %d) held 0x30" % (row, column)
        back[row - 1][column - 1] = 0x30
    assert sum(cells.count(0x31) for cells in back) == len(REPLACED)
    for row, column in REPLACED:
        assert back[row - 1][column - 1] == 0x31, "cell (%d, %d) did not hold 0x31" % (row, column)
        back[row - 1][column - 1] = 0x30


def flood_fill(back, row, column, tile):
    """The 4-connected cells holding the tile of cell (row, column), 1-based."""
    old = back[row - 1][column - 1]
    todo = [(row - 1, column - 1)]
    while todo:
        r, c = todo.pop()
        if 0 <= r < len(back) and 0 <= c < len(back[0]) and back[r][c] == old != tile:
            back[r][c] = tile
            todo += [(r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)]


def edited_level1(original):
    level = parse(original)
    assert level["back"][0][1] != 0x30, "the sample's cell (1, 2) of level 1 already holds 0x30"
    level["back"][0][1] = 0x30   # pasted with the apostrophe
    return level


# The index of the y value in each list's records.
Y_FIELD = {"fronts": 1, "chompers": 1, "spikes": 1, "gates": 1, "raise": 2, "guards": 1,
           "potions": 2, "loose": 1}


def edited_level3(original):
    """Level 3 after the region of level 2 was pasted and the level grew."""
    level = parse(original)
    # The region of level 2's cells (7, 21) to (8, 22), at cell (11, 33).
    level["back"][10][32:34] = [0x04, 0x04]
    level["back"][11][32:34] = [0x31, 0x04]
    # Its chomper (336, 166) lies 16, 22 from the region's corner (320, 144).
    level["chompers"].append((32 * 16 + 16, 10 * 24 + 22, 1))
    # Two columns at the right, one row at the top: everything moves down.
    level["back"] = [[0x04] * (level["width"] + 2)] + [row + [0x04, 0x04] for row in level["back"]]
    level["width"] += 2
    level["height"] += 1
    for name, y in Y_FIELD.items():
        level[name] = [item[:y] + (item[y] + 24,) + item[y + 1:] for item in level[name]]
    level["positions"] = [value + 24 * (k % 2) for k, value in enumerate(level["positions"])]
    return level


def pasted_level4(original, saved):
    """Level 4 as saved, when it is the original with one cell pasted as 0x30
    (the cell under the pointer, wherever the view put it); None otherwise."""
    before, after = parse(original), parse(saved)
    changed = [(r, c) for r in range(before["height"]) for c in range(before["width"])
               if after["back"][r][c] != before["back"][r][c]] if (
        after["width"], after["height"]) == (before["width"], before["height"]) else []
    if len(changed) != 1 or after["back"][changed[0][0]][changed[0][1]] != 0x30:
        return None
    before["back"][changed[0][0]][changed[0][1]] = 0x30
    return before


def checked_level4(level):
    """Level 4 after the level check showed its spoilt raise button and one
    Delete removed it."""
    assert level["raise"][0][0] == 9, "level 4 of the session's package has no spoilt raise button"
    del level["raise"][0]
    return level


def entries(path):
    with zipfile.ZipFile(path) as archive:
        return {info.filename: archive.read(info) for info in archive.infolist()}


def describe(expected, actual):
    if len(expected) != len(actual):
        return "%d bytes where %d were expected" % (len(actual), len(expected))
    first = next(i for i in range(len(expected)) if expected[i] != actual[i])
    return "first difference at byte %d: %d where %d was expected" % (first, actual[first], expected[first])


def main(argv):
    original, saved, backup = (entries(path) for path in argv[1:4])
    uncomp = argv[4]
    faults = []

    def expect(where, name, wanted, actual):
        if actual is None:
            faults.append("%s: no %s" % (where, name))
        elif actual != wanted:
            faults.append("%s: %s differs, %s" % (where, name, describe(wanted, actual)))

    if serialize(sample_level0()) != original["0.lvl"]:
        faults.append("the sample's level 0 is not what its generator lists: " +
                      describe(serialize(sample_level0()), original["0.lvl"]))
    level0 = serialize(edited_level0())
    level1 = serialize(edited_level1(original["1.lvl"]))
    options = bytearray(original["F.class"])
    assert options[TEXT_LINES_OFFSET] == 3, "the sample's text lines option is not 3"
    options[TEXT_LINES_OFFSET] = 4
    options = bytes(options)

    level3 = serialize(edited_level3(original["3.lvl"]))
    pasted = pasted_level4(original["4.lvl"], backup.get("4.lvl", original["4.lvl"]))
    if pasted is None:
        faults.append("jar/backup.bak: 4.lvl is not level 4 with one cell pasted as 0x30")
        pasted = parse(original["4.lvl"])
    level4_pasted = serialize(pasted)
    level4 = serialize(checked_level4(pasted))
    wanted_saved = dict(original, **{"0.lvl": level0, "1.lvl": level1, "3.lvl": level3,
                                     "4.lvl": level4, "F.class": options})
    # The backup is the JAR before the last save, after Shift+S had saved
    # levels 3 and 4: level 4 with its paste but not yet checked.
    wanted_backup = dict(original, **{"0.lvl": level0, "1.lvl": level1, "3.lvl": level3,
                                      "4.lvl": level4_pasted, "F.class": options})
    for where, archive, wanted in (("rebuilt JAR", saved, wanted_saved),
                                   ("jar/backup.bak", backup, wanted_backup)):
        for name in sorted(set(wanted) | set(archive)):
            if name not in wanted:
                faults.append("%s: an entry %s that the sample does not have" % (where, name))
            else:
                expect(where, name, wanted[name], archive.get(name))
    for name in ("0.lvl", "1.lvl", "3.lvl", "4.lvl", "F.class"):
        try:
            with open("%s/%s" % (uncomp, name), "rb") as f:
                actual = f.read()
        except OSError:
            actual = None
        expect("uncomp/", name, wanted_saved[name], actual)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
