#!/usr/bin/env python3
"""Renders the game's pictures from the SVG drawings next to this script
with rsvg-convert (Debian package librsvg2-bin) and writes them as PNG files
here. The build embeds the PNG files, so it needs neither this script nor
rsvg-convert: run it again after changing a drawing and commit the results.

Each picture is written at the pixel size the windows place it by, and at
twice that size ("@2x") for screens scaled by two or more. Pictures on a
plain background are stored without an alpha channel, as before.
"""

import os
import shutil
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# (drawing, picture, width, height, opaque)
PICTURES = [
    ("icon-16.svg", "icon-16.png", 16, 16, False),
    ("icon.svg", "icon-32.png", 32, 32, False),
    ("icon.svg", "icon.png", 48, 48, False),
    ("icon.svg", "icon-64.png", 64, 64, False),
    ("icon.svg", "icon@2x.png", 96, 96, False),
    ("icon.svg", "icon-128.png", 128, 128, False),
    ("icon.svg", "icon-256.png", 256, 256, False),
]
for name, width, height in [
    ("speaker-on", 20, 16),
    ("speaker-off", 20, 16),
    ("emblem", 233, 217),
    ("gear-normal", 73, 73),
    ("gear-hover", 73, 73),
    ("other", 45, 37),
    ("go", 33, 33),
    ("refresh", 33, 33),
    ("check-off", 33, 33),
    ("check-on", 33, 33),
]:
    PICTURES.append((name + ".svg", name + ".png", width, height, True))
    PICTURES.append((name + ".svg", name + "@2x.png", 2 * width, 2 * height, True))


def read_rgba_png(data):
    """Decodes an 8-bit RGBA or RGB PNG (rsvg-convert writes either) into
    rows of RGBA bytes."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos : pos + 4])
        kind = data[pos + 4 : pos + 8]
        body = data[pos + 8 : pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        raise ValueError("expected 8-bit RGB or RGBA without interlacing")
    raw = zlib.decompress(idat)
    bpp = 4 if color == 6 else 3
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1 : (y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            corner = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 0xFF
        prev = line
        if bpp == 3:
            line = b"".join(bytes(line[i : i + 3]) + b"\xff" for i in range(0, stride, 3))
        rows.append(bytes(line))
    return width, height, rows


def write_png(path, width, height, rows, opaque):
    """Writes rows of RGBA bytes; opaque pictures lose their alpha channel."""
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type: none
        if opaque:
            if any(row[i] != 255 for i in range(3, len(row), 4)):
                raise ValueError(f"{os.path.basename(path)} should be opaque but is not")
            raw += bytes(b for i, b in enumerate(row) if i % 4 != 3)
        else:
            raw += row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2 if opaque else 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


def main():
    rsvg = shutil.which("rsvg-convert")
    if not rsvg:
        sys.exit("rsvg-convert is missing: apt-get install librsvg2-bin")
    for drawing, picture, width, height, opaque in PICTURES:
        png = subprocess.run(
            [rsvg, "-w", str(width), "-h", str(height), os.path.join(HERE, drawing)],
            check=True,
            capture_output=True,
        ).stdout
        w, h, rows = read_rgba_png(png)
        if (w, h) != (width, height):
            sys.exit(f"{drawing} rendered at {w} x {h}, not {width} x {height}")
        write_png(os.path.join(HERE, picture), w, h, rows, opaque)


if __name__ == "__main__":
    main()
