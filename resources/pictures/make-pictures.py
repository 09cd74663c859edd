#!/usr/bin/env python3
"""Draws the game's own pictures (window icon, loudspeakers, splash emblem,
menu gears, the phrase dialogs' redraw button, the options' check boxes) and writes them as PNG files
next to this script.

Only the standard library is used: shapes are signed distance functions,
which give smooth anti-aliased edges without supersampling, and the PNG
files are written with zlib. Run it again after changing a drawing; the
build embeds the PNG files, not this script.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

BLUE = (0, 80, 230)
GREEN = (20, 180, 30)
RED = (230, 40, 40)
WHITE = (255, 255, 255)


# ---------------------------------------------------------------- PNG output


def write_png(path, width, height, pixels, alpha):
    """pixels: rows of (r, g, b, a) tuples with 0..255 channels."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a) if alpha else (r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


# -------------------------------------------------------------- the canvas


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


class Canvas:
    """Premultiplied RGBA floats, painted with shapes given as distance
    functions d(x, y) (negative inside, in pixels)."""

    def __init__(self, width, height, background=None):
        self.w, self.h = width, height
        if background is None:
            fill = (0.0, 0.0, 0.0, 0.0)
        else:
            fill = tuple(c / 255.0 for c in background) + (1.0,)
        self.px = [[list(fill) for _ in range(width)] for _ in range(height)]

    def fill(self, sdf, color, opacity=1.0, soft=0.5, box=None):
        """Paints colour (an RGB tuple or a function of x, y) where sdf < 0.
        soft is half the width of the edge ramp; 0.5 is plain anti-aliasing,
        larger values give blurred shadows."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        for y in range(y0, y1):
            row = self.px[y]
            for x in range(x0, x1):
                cx, cy = x + 0.5, y + 0.5
                cov = clamp01(0.5 - sdf(cx, cy) / (2.0 * soft))
                if cov <= 0.0:
                    continue
                a = cov * opacity
                r, g, b = color(cx, cy) if callable(color) else color
                p = row[x]
                k = 1.0 - a
                p[0] = r / 255.0 * a + p[0] * k
                p[1] = g / 255.0 * a + p[1] * k
                p[2] = b / 255.0 * a + p[2] * k
                p[3] = a + p[3] * k

    def rows(self):
        out = []
        for row in self.px:
            line = []
            for r, g, b, a in row:
                if a <= 0.0:
                    line.append((0, 0, 0, 0))
                    continue
                line.append(tuple(int(round(clamp01(c / a) * 255)) for c in (r, g, b)) + (int(round(a * 255)),))
            out.append(line)
        return out

    def save(self, name, alpha):
        write_png(os.path.join(HERE, name), self.w, self.h, self.rows(), alpha)


# ---------------------------------------------------------- distance shapes


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    # Not exact, but close enough for soft shadows and flat ovals.
    k = min(rx, ry)
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1.0) * k


def rounded_box(x0, y0, x1, y1, r=0.0):
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r

    return d


def segment(ax, ay, bx, by, half_width):
    """A stroke with round ends."""
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = clamp01(((x - ax) * dx + (y - ay) * dy) / length2)
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - half_width

    return d


def polygon(points, rounding=0.0):
    pts = list(points)
    n = len(pts)

    def d(x, y):
        best = float("inf")
        sign = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9))
            best = min(best, (wx - ex * t) ** 2 + (wy - ey * t) ** 2)
            c1, c2, c3 = y >= yi, y < yj, ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                sign = -sign
            j = i
        return sign * math.sqrt(best) - rounding

    return d


def arc(cx, cy, radius, half_angle, half_width, direction=0.0):
    """A stroke along a circle, centred on the given direction (radians,
    0 = to the right), with round ends."""
    ends = [
        (cx + radius * math.cos(direction + s * half_angle), cy + radius * math.sin(direction + s * half_angle))
        for s in (-1, 1)
    ]

    def d(x, y):
        ang = math.atan2(y - cy, x - cx) - direction
        ang = (ang + math.pi) % (2 * math.pi) - math.pi
        if abs(ang) <= half_angle:
            return abs(math.hypot(x - cx, y - cy) - radius) - half_width
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - half_width

    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def subtract(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def offset(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def grown(shape, r):
    return lambda x, y: shape(x, y) - r


def bounds(x0, y0, x1, y1, pad=2):
    return (x0 - pad, y0 - pad, x1 + pad, y1 + pad)


def mix(a, b, t):
    t = clamp01(t)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ------------------------------------------------------------------ gear


def gear(cx, cy, tip, root, hole, teeth, tooth_top, tooth_base, rotation=0.0):
    """A toothed wheel: trapezoid teeth (widths as fractions of the pitch
    angle) on a disc, with a round hole."""
    pitch = 2 * math.pi / teeth

    def tooth_poly(k):
        a = rotation + k * pitch
        base_half = tooth_base * pitch / 2
        top_half = tooth_top * pitch / 2
        r0 = root - 2.0
        return [
            (cx + r0 * math.cos(a - base_half), cy + r0 * math.sin(a - base_half)),
            (cx + tip * math.cos(a - top_half), cy + tip * math.sin(a - top_half)),
            (cx + tip * math.cos(a + top_half), cy + tip * math.sin(a + top_half)),
            (cx + r0 * math.cos(a + base_half), cy + r0 * math.sin(a + base_half)),
        ]

    polys = [polygon(tooth_poly(k), rounding=0.8) for k in range(teeth)]
    body = circle(cx, cy, root)

    def d(x, y):
        # Only the nearest tooth matters: pick it by angle.
        ang = math.atan2(y - cy, x - cx) - rotation
        k = int(round(ang / pitch)) % teeth
        v = min(body(x, y), polys[k](x, y), polys[(k + 1) % teeth](x, y), polys[(k - 1) % teeth](x, y))
        return max(v, -circle(cx, cy, hole)(x, y))

    return d


def draw_gear_tile(name, tile):
    c = Canvas(73, 73, tile)
    cx = cy = 36.5
    # A faint darker halo keeps the white gear crisp on the bright green.
    shade = mix(tile, (0, 0, 0), 0.25)
    g = gear(cx, cy, tip=30.0, root=23.5, hole=8.5, teeth=8, tooth_top=0.36, tooth_base=0.52, rotation=math.pi / 8)
    c.fill(offset(g, 0.0, 1.2), shade, opacity=0.55, soft=1.4)
    c.fill(g, WHITE)
    # A groove between hub and rim gives the wheel some depth.
    c.fill(subtract(circle(cx, cy, 16.0), circle(cx, cy, 14.2)), tile)
    c.save(name, alpha=False)


# -------------------------------------------------------------- the icon


def draw_icon(size, name, with_figure=True):
    k = size / 48.0
    c = Canvas(size, size)

    def s(v):
        return v * k

    def w(v, least):
        return max(v * k, least)

    c.fill(rounded_box(0, 0, size, size, s(9)), (0, 50, 165))
    top, bottom = (30, 110, 245), (0, 72, 215)
    c.fill(rounded_box(s(1.5), s(1.5), size - s(1.5), size - s(1.5), s(7.8)),
           lambda x, y: mix(top, bottom, y / size))

    lw = w(1.9, 0.62)  # half width of the timber
    if size <= 16:
        wood = union(
            segment(2.5, 13.5, 9.5, 13.5, 0.55),
            segment(4.5, 13.5, 4.5, 3.5, 0.6),
            segment(4.5, 3.5, 12.5, 3.5, 0.6),
            segment(4.5, 6.5, 7.5, 3.5, 0.45),
        )
    else:
        wood = union(
            segment(s(8), s(41), s(30), s(41), lw),  # base
            segment(s(13), s(41), s(13), s(9), lw),  # post
            segment(s(13), s(9), s(36), s(9), lw),  # top beam
            segment(s(13), s(19), s(22), s(9), w(1.3, 0.5)),  # brace
        )
    c.fill(offset(wood, s(0.8), s(1.0)), (0, 30, 110), opacity=0.45, soft=w(0.9, 0.5))
    c.fill(wood, WHITE)

    rope = (255, 205, 90)
    if with_figure:
        c.fill(segment(s(34), s(9), s(34), s(16.5), w(1.1, 0.5)), rope)
        figure = union(
            circle(s(34), s(20.5), w(3.6, 1.6)),
            segment(s(34), s(22), s(34), s(31), w(1.5, 0.55)),  # body
            segment(s(34), s(25.5), s(29.5), s(29.5), w(1.3, 0.5)),  # arms
            segment(s(34), s(25.5), s(38.5), s(29.5), w(1.3, 0.5)),
            segment(s(34), s(31), s(30.5), s(37), w(1.3, 0.5)),  # legs
            segment(s(34), s(31), s(37.5), s(37), w(1.3, 0.5)),
        )
        c.fill(offset(figure, s(0.8), s(1.0)), (0, 30, 110), opacity=0.45, soft=w(0.9, 0.5))
        c.fill(figure, WHITE)
        # The noose knot sits on the neck.
        c.fill(segment(s(32.2), s(24.2), s(35.8), s(24.2), w(0.9, 0.45)), rope)
    else:
        # At the smallest size a rope and a head read better than limbs, and
        # the strokes sit on whole pixels so they stay sharp.
        c.fill(segment(11.5, 4.0, 11.5, 6.0, 0.5), rope)
        c.fill(union(circle(11.5, 7.6, 1.9), segment(11.5, 9.0, 11.5, 11.5, 0.55)), WHITE)
    c.save(name, alpha=True)


# --------------------------------------------------------- the loudspeaker

SPEAKER_BODY = (45, 45, 50)


def speaker_shape():
    magnet = rounded_box(1.5, 5.2, 5.6, 10.8, 0.8)
    cone = polygon([(5.0, 5.4), (9.8, 1.6), (9.8, 14.4), (5.0, 10.6)], rounding=0.35)
    return union(magnet, cone)


def draw_speaker(name, sounds_on):
    c = Canvas(20, 16, WHITE)
    body = speaker_shape()
    c.fill(body, SPEAKER_BODY)
    # A light edge on the cone makes it read as a funnel, not a blob.
    c.fill(intersect(segment(6.2, 6.6, 9.0, 4.3, 0.45), body), (150, 150, 160))
    if sounds_on:
        wave = (0, 165, 40)
        for radius, half_angle in ((4.0, 0.72), (6.8, 0.78), (9.6, 0.74)):
            c.fill(arc(8.6, 8.0, radius, half_angle, 0.72), wave)
    else:
        # Ghosted waves show what is switched off; the red bar says so.
        for radius, half_angle in ((4.0, 0.72), (6.8, 0.78), (9.6, 0.74)):
            c.fill(arc(8.6, 8.0, radius, half_angle, 0.6), (185, 185, 185))
        bar = segment(2.2, 1.6, 17.8, 14.4, 1.15)
        c.fill(grown(bar, 0.9), WHITE)
        c.fill(bar, (220, 20, 20))
    c.save(name, alpha=False)


# ------------------------------------------------------------ the emblem


def letter_t(x, y, w, h, stroke):
    return polygon([
        (x, y), (x + w, y), (x + w, y + stroke), (x + (w + stroke) / 2, y + stroke),
        (x + (w + stroke) / 2, y + h), (x + (w - stroke) / 2, y + h),
        (x + (w - stroke) / 2, y + stroke), (x, y + stroke),
    ], rounding=1.0)


def letter_z(x, y, w, h, stroke):
    diag = stroke * 1.15
    return polygon([
        (x, y), (x + w, y), (x + w, y + stroke), (x + diag + 1, y + h - stroke),
        (x + w, y + h - stroke), (x + w, y + h), (x, y + h), (x, y + h - stroke),
        (x + w - diag - 1, y + stroke), (x, y + stroke),
    ], rounding=1.0)


def draw_emblem():
    W, H = 233, 217
    c = Canvas(W, H, WHITE)
    cx, cy, R = 116.5, 98.0, 90.0

    # Soft shadow under the badge.
    c.fill(ellipse(cx + 3, cy + 7, R - 2, R - 6), (0, 30, 90), opacity=0.28, soft=6.0)

    # Badge: dark rim, white ring, sky.
    c.fill(circle(cx, cy, R), (0, 45, 150))
    c.fill(circle(cx, cy, R - 4), WHITE)
    sky = circle(cx, cy, R - 8)
    light, deep = (70, 150, 255), (0, 62, 200)

    def sky_color(x, y):
        t = math.hypot(x - (cx - 30), y - (cy - 45)) / (2 * R)
        return mix(light, deep, t * 1.5)

    c.fill(sky, sky_color)

    # A few stars in the evening sky.
    for sx, sy, sr in ((70, 42, 1.6), (92, 30, 1.1), (150, 34, 1.3), (176, 58, 1.6), (58, 72, 1.0), (166, 88, 1.1)):
        c.fill(circle(sx, sy, sr), (255, 250, 210), opacity=0.85)
    # Pale moon behind the beam.
    c.fill(subtract(circle(160, 56, 13), circle(166, 51, 11.5)), (255, 244, 190), opacity=0.9)

    # Green hill, clipped to the sky.
    hill = intersect(sky, circle(cx, cy + 188, 150))
    c.fill(hill, lambda x, y: mix((70, 210, 80), (10, 130, 25), (y - 136) / 40))

    # Gallows timber with a darker edge so it stands out from the sky.
    wood_light, wood_dark = (196, 138, 78), (120, 76, 36)
    post = rounded_box(62, 34, 73, 146, 1.5)
    beam = rounded_box(56, 30, 162, 41, 1.5)
    brace = segment(70, 72, 104, 39, 4.2)
    base = rounded_box(44, 142, 104, 151, 2.0)
    timber = union(post, beam, brace, base)
    c.fill(offset(timber, 3, 3), (0, 30, 90), opacity=0.35, soft=2.0, box=bounds(40, 28, 170, 158))

    def wood_color(x, y):
        grain = 0.06 * math.sin(x * 0.9 + math.sin(y * 0.25) * 2.0) + 0.05 * math.sin(y * 1.3 + x * 0.2)
        return mix(wood_light, wood_dark, 0.25 + grain)

    c.fill(grown(timber, 1.3), wood_dark, box=bounds(40, 28, 170, 158))
    c.fill(timber, wood_color, box=bounds(40, 28, 170, 158))
    # Highlights along the top of the beam and the left of the post.
    c.fill(intersect(rounded_box(56, 30, 162, 33, 1.0), beam), (230, 185, 130))
    c.fill(intersect(rounded_box(62, 41, 65, 146, 1.0), post), (225, 175, 115))
    # Iron bolts.
    for bx, by in ((67.5, 35.5), (67.5, 146.5), (88, 146.5)):
        c.fill(circle(bx, by, 1.7), (70, 50, 30))

    # Rope from the end of the beam down to the noose.
    rope_light, rope_dark = (245, 222, 160), (170, 130, 70)
    rx = 138.0
    rope = segment(rx, 40, rx, 80, 2.0)
    c.fill(grown(rope, 0.9), rope_dark)
    c.fill(rope, rope_light)
    # Twist marks on the rope.
    for ty in range(44, 80, 5):
        c.fill(segment(rx - 1.6, ty, rx + 1.6, ty + 2.2, 0.45), rope_dark)
    # The coiled knot.
    coil = rounded_box(rx - 4.2, 78, rx + 4.2, 96, 3.5)
    c.fill(grown(coil, 0.9), rope_dark)
    c.fill(coil, rope_light)
    for ty in range(81, 95, 3):
        c.fill(segment(rx - 3.8, ty, rx + 3.8, ty, 0.5), rope_dark)
    # The loop of the noose.
    loop = subtract(ellipse(rx, 111, 12.5, 15.5), ellipse(rx, 111, 8.7, 11.8))
    c.fill(grown(loop, 0.9), rope_dark)
    c.fill(loop, rope_light)
    c.fill(subtract(ellipse(rx - 1, 110, 11.5, 14.5), ellipse(rx + 1.5, 111, 10.8, 14.0)), (255, 240, 200))

    # Red ribbon with the initials.
    ribbon_red, ribbon_dark, ribbon_fold = RED, (170, 20, 25), (110, 10, 15)
    ry0, ry1 = 158.0, 190.0
    for side in (-1, 1):
        tail_in, tail_out = cx + side * 86, cx + side * 113
        notch = cx + side * 103
        tail = polygon([(tail_in, ry0 + 9), (tail_out, ry0 + 9), (notch, (ry0 + ry1) / 2 + 9),
                        (tail_out, ry1 + 9), (tail_in, ry1 + 9)])
        c.fill(offset(tail, 2, 3), (0, 0, 0), opacity=0.18, soft=2.0)
        c.fill(tail, ribbon_dark)
        fold = polygon([(cx + side * 86, ry1), (cx + side * 86, ry1 + 9), (cx + side * 74, ry1)])
        c.fill(fold, ribbon_fold)
    band = rounded_box(cx - 88, ry0, cx + 88, ry1, 1.0)
    c.fill(offset(band, 2, 3), (0, 0, 0), opacity=0.22, soft=2.0)
    c.fill(band, lambda x, y: mix((245, 70, 65), (205, 25, 30), (y - ry0) / (ry1 - ry0)))
    c.fill(rounded_box(cx - 88, ry0 + 2.5, cx + 88, ry0 + 3.6, 0.5), (255, 140, 130), opacity=0.8)
    c.fill(rounded_box(cx - 88, ry1 - 3.6, cx + 88, ry1 - 2.5, 0.5), (150, 15, 20), opacity=0.8)

    lh, stroke, lw = 24.0, 7.0, 25.0
    gap = 8.0
    lx = cx - (2 * lw + gap) / 2
    ly = (ry0 + ry1) / 2 - lh / 2
    letters = union(letter_t(lx, ly, lw, lh, stroke), letter_z(lx + lw + gap, ly, lw, lh, stroke))
    c.fill(offset(letters, 1.2, 1.6), (110, 10, 15), opacity=0.8, soft=0.8)
    c.fill(letters, WHITE)

    c.save("emblem.png", alpha=False)


# ------------------------------------------------------- the redraw button


def chasing_arrow(cx, cy, radius, half_width, head_half_width, start, sweep, head_sweep):
    """A clockwise arc from the angle start over sweep radians, ending in an
    arrowhead whose tip lies head_sweep further along the circle."""
    end = start + sweep
    body = arc(cx, cy, radius, sweep / 2, half_width, direction=start + sweep / 2)

    def at(angle, r):
        return (cx + r * math.cos(angle), cy + r * math.sin(angle))

    # The head's base sits a little behind the end of the stroke, so the
    # round end of the arc stays hidden under it.
    base = end - 0.12
    tip = at(base + head_sweep, radius)
    head = polygon([at(base, radius - head_half_width), at(base, radius + head_half_width), tip],
                   rounding=0.35)
    return union(body, head)


def draw_other(name):
    """Two arrows chasing each other round a circle: draw another phrase.
    The button is smaller than the picture and shows only its middle, so
    the symbol keeps to the centre."""
    c = Canvas(45, 37, WHITE)
    cx, cy = 22.5, 18.5
    radius, half_width, head = 7.4, 1.55, 4.1
    sweep, head_sweep = 1.75, 0.72
    arrows = [chasing_arrow(cx, cy, radius, half_width, head, start, sweep, head_sweep)
              for start in (math.pi + 0.25, 0.25)]
    # The game's button blue and hover green tell the two arrows apart.
    colors = (BLUE, GREEN)
    for arrow in arrows:
        c.fill(offset(arrow, 0.5, 0.7), (0, 0, 0), opacity=0.18, soft=0.9)
    for arrow, color in zip(arrows, colors):
        c.fill(arrow, color)
    c.save(name, alpha=False)


# ------------------------------------------------------ the check boxes


def draw_check(name, ticked):
    """A white square outline on the button blue, with a white tick when the
    option is on. The options window shows it at its own size."""
    c = Canvas(33, 33, BLUE)
    shade = mix(BLUE, (0, 0, 0), 0.3)
    frame = subtract(rounded_box(6.5, 6.5, 26.5, 26.5, 2.5), rounded_box(9.0, 9.0, 24.0, 24.0, 1.0))
    marks = [frame]
    if ticked:
        marks.append(union(segment(11.0, 16.8, 15.0, 21.0, 1.6), segment(15.0, 21.0, 22.6, 11.6, 1.6)))
    for mark in marks:
        c.fill(offset(mark, 0.0, 0.9), shade, opacity=0.5, soft=1.0)
    for mark in marks:
        c.fill(mark, WHITE)
    c.save(name, alpha=False)


# ------------------------------------------------- the design window's address bar


def draw_go(name):
    """A dark triangle pointing right: go to the folder typed in the bar."""
    c = Canvas(33, 33, WHITE)
    tip = polygon([(11.0, 8.0), (11.0, 25.0), (24.5, 16.5)], rounding=0.8)
    c.fill(offset(tip, 0.6, 0.8), (0, 0, 0), opacity=0.2, soft=0.9)
    c.fill(tip, (40, 40, 40))
    c.save(name, alpha=False)


def draw_refresh(name):
    """Two arrows chasing each other round a circle: read the folder again."""
    c = Canvas(33, 33, WHITE)
    cx, cy = 16.5, 16.5
    radius, half_width, head = 9.0, 1.8, 4.8
    sweep, head_sweep = 1.75, 0.72
    arrows = [chasing_arrow(cx, cy, radius, half_width, head, start, sweep, head_sweep)
              for start in (math.pi + 0.25, 0.25)]
    for arrow in arrows:
        c.fill(offset(arrow, 0.5, 0.7), (0, 0, 0), opacity=0.18, soft=0.9)
    for arrow, color in zip(arrows, (BLUE, GREEN)):
        c.fill(arrow, color)
    c.save(name, alpha=False)


def main():
    draw_icon(48, "icon.png")
    draw_icon(32, "icon-32.png")
    draw_icon(16, "icon-16.png", with_figure=False)
    draw_speaker("speaker-on.png", sounds_on=True)
    draw_speaker("speaker-off.png", sounds_on=False)
    draw_emblem()
    draw_gear_tile("gear-normal.png", BLUE)
    draw_gear_tile("gear-hover.png", GREEN)
    draw_other("other.png")
    draw_go("go.png")
    draw_refresh("refresh.png")
    draw_check("check-off.png", ticked=False)
    draw_check("check-on.png", ticked=True)


if __name__ == "__main__":
    main()
