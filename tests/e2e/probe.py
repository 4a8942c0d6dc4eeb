#!/usr/bin/env python3
"""Waits until a picture shows in the editor's window, or until it is gone.

Reads the live frame buffer that Xvfb keeps with -fbdir (an XWD file) and
compares it with a PNG of the editor's own art, drawn at an offset inside the
window. Only the opaque pixels of the PNG are compared, on a sparse grid, and
a share of them may differ, since buttons, text and highlights are drawn over
the full-screen pictures.

  probe.py FRAMEBUFFER WINX WINY TIMEOUT [!]PNG OFFX OFFY [SCALE [LEFT TOP RIGHT BOTTOM]]

The picture is taken as shown when at least 90 % of the compared pixels
match; SCALE (default 1) is the size of one picture pixel on screen, so a
back tile of the map can be checked at the map's zoom. With a ! before the
PNG's path the wait is for the picture to be gone. LEFT TOP RIGHT BOTTOM, in
the picture's pixels, compare only that part of it (a part that nothing is
drawn over). Exits 0 when the wait is
over, 1 when TIMEOUT seconds passed first.
"""
import struct
import sys
import time
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(path + ": not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 6 or interlace != 0:
                raise ValueError(path + ": only 8-bit RGBA without interlace is read")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride, bpp = width * 4, 4
    rows, prev, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, rows


class FrameBuffer:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        fields = struct.unpack(">25I", self.data[:100])
        if fields[1] != 7:
            fields = struct.unpack("<25I", self.data[:100])
        header, ncolors = fields[0], fields[19]
        self.width, self.height = fields[4], fields[5]
        self.little = fields[7] == 0
        self.bpp, self.stride = fields[11], fields[12]
        self.start = header + 12 * ncolors
        if self.bpp != 32:
            raise ValueError("frame buffer of %d bits per pixel" % self.bpp)

    def rgb(self, x, y):
        at = self.start + y * self.stride + 4 * x
        (value,) = struct.unpack("<I" if self.little else ">I", self.data[at:at + 4])
        return (value >> 16) & 255, (value >> 8) & 255, value & 255


def shows(fb_path, wx, wy, samples, scale):
    fb = FrameBuffer(fb_path)
    matched = 0
    for x, y, colour in samples:
        sx, sy = wx + x * scale, wy + y * scale
        if 0 <= sx < fb.width and 0 <= sy < fb.height:
            sr, sg, sb = fb.rgb(sx, sy)
            if max(abs(sr - colour[0]), abs(sg - colour[1]), abs(sb - colour[2])) <= 8:
                matched += 1
    return matched >= 0.9 * len(samples)


def main(argv):
    fb_path, wx, wy, timeout = argv[1], int(argv[2]), int(argv[3]), float(argv[4])
    png, ox, oy = argv[5], int(argv[6]), int(argv[7])
    scale = int(argv[8]) if len(argv) > 8 else 1
    wanted = not png.startswith("!")
    width, height, rows = read_png(png.lstrip("!"))
    left, top, right, bottom = (int(v) for v in argv[9:13]) if len(argv) > 12 else (0, 0, width, height)
    # A sparse grid of the opaque pixels; a step of 7 crosses every part of
    # the picture without comparing every pixel.
    step = 7 if width > 40 else 3
    samples = []
    for y in range(top + 1, min(bottom, height), step):
        for x in range(left + 1, min(right, width), step):
            r, g, b, a = rows[y][4 * x:4 * x + 4]
            if a == 255:
                samples.append((x, y, (r, g, b)))
    if not samples:
        raise ValueError(png + ": no opaque pixel to compare")
    end = time.monotonic() + timeout
    while True:
        try:
            # Each sample is read at the middle of the screen pixels it covers.
            if shows(fb_path, wx + ox + scale // 2, wy + oy + scale // 2, samples, scale) == wanted:
                return 0
        except (OSError, struct.error):
            pass  # the server may be rewriting the file's header
        if time.monotonic() > end:
            return 1
        time.sleep(0.05)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
