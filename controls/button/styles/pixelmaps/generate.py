#!/usr/bin/env python3
"""Writes PixelMaps.cpp, the three fixed pixel maps of the capsule button (ButtonStyle 14).

The face colours, the 35 column and 23 row profiles, the run starts and sizes of the corner
patches and the two example corner rows below are fixed. The other corner pixels are worked out
here once and stored as data: each corner continues its side (column) and edge (row) profiles
around a rounded outline, blending from one profile to the other by the angle around the corner,
and fades to near white outside the outline.

Run:  python3 generate.py > ../PixelMaps.cpp
      python3 generate.py --preview out.png   (the three maps on a 60 x 30 button, zoomed)
"""
import math
import sys

NEAR_WHITE = 0xFEFEFE

MAPS = {
    "Normal": {
        "face": 0xE8E7EA,
        "columns": [  # columns 0..17, then W-17..W-1
            0xF7F7F7, 0xA0A0A0, 0x999999, 0xC3C3C3, 0xC9C9C9, 0xD5D5D5, 0xD7D7D7, 0xDFDFDF, 0xE0E0E0,
            0xE0E0E0, 0xE4E4E4, 0xE6E8E6, 0xE7E7E8, 0xE8E7EA, 0xE8E7EA, 0xE8E7EA, 0xE8E7EA, 0xE8E7EA,
            0xE8E7EA, 0xE8E7EA, 0xE8E7EA, 0xE8E7EA, 0xE7E7E7, 0xE6E6E6, 0xE4E4E4, 0xE0E0E0, 0xE0E0E0,
            0xDEDEDE, 0xD9D9D9, 0xD3D3D3, 0xCCCCCC, 0xC3C3C3, 0xA3A3A3, 0x9C9C9C, 0xF6F6F6],
        "rows": [  # rows 0..11, then H-11..H-1
            0x6A6967, 0xF6F4F5, 0xF4F2F3, 0xEEEEEE, 0xEBEBEB, 0xEAE8EB, 0xEAE8EB, 0xEAEAEA, 0xE1E1E1,
            0xE3E2E5, 0xE8E7EA, 0xE9EBE8,
            0xE9EBE8, 0xEFF1EE, 0xF2F2F2, 0xF5F5F5, 0xFEFEFF, 0xFFFFFF, 0xFDFDFD, 0xFEFEFE, 0xFBFBFB,
            0x545454, 0xC5C5C5],
        "sizes": {"TL": (13, 212), "BL": (11, 172), "TR": (13, 210), "BR": (11, 155)},
        "examples": {("TL", 0): (6, [0xFEFEFE, 0xE6E6E6, 0xACACAC, 0x7A7A7A, 0x6C6C6C, 0x6B6B6B,
                                     0x6F6F6F, 0x6F6F71, 0x707072, 0x666867, 0x6B6D6C, 0x6A6967])},
    },
    "Hot": {
        "face": 0x6AA6E2,
        "columns": [
            0xF7F7F7, 0x9EA0B0, 0x132E71, 0x145FBD, 0x2773D1, 0x317FD4, 0x3D8CD9, 0x4B94D9, 0x4F94D7,
            0x559CDC, 0x579BDC, 0x62A3E3, 0x65A2E3, 0x67A3E2, 0x65A1E0, 0x6AA6E3, 0x6AA6E3, 0x6AA6E2,
            0x6AA6E2, 0x6AA6E2, 0x64A4E1, 0x63A3E0, 0x63A3E0, 0x61A1E1, 0x5B9FE0, 0x5598DE, 0x5297DC,
            0x4B93DB, 0x398DD6, 0x2D7FD1, 0x2674D6, 0x135DC0, 0x14357C, 0x989BAB, 0xF6F6F6],
        "rows": [
            0x080645, 0xC9D4F1, 0xBDC8E5, 0xA1C0E8, 0x98B8E0, 0x8EB4E3, 0x8BB1E0, 0x7FB4E9, 0x6399CE,
            0x64A0DD, 0x6AA6E2, 0x76ACE6,
            0x76ACE6, 0x81B6F1, 0x8ABDF3, 0x92C5FC, 0x97CEF8, 0x9ED5FE, 0xA3DDF7, 0xADE6FF, 0xC5E2E9,
            0x405D63, 0xC5C5C5],
        "sizes": {"TL": (11, 176), "BL": (13, 213), "TR": (11, 174), "BR": (13, 197)},
        "examples": {("TL", 5): (1, [0xFEFEFE, 0xC9C9CD, 0x172588, 0x002192, 0x003AA1, 0x3373D5,
                                     0x6FA3DF, 0x76A8DD, 0x73A5D8, 0x80AEDF, 0x7DADDB, 0x84B0DF,
                                     0x86B2DF, 0x88B1DF, 0x8DB5E1, 0x8EB5E3, 0x8EB4E3])},
    },
    "Down": {
        "face": 0x6A9BCC,
        "columns": [
            0xF7F7F7, 0x9B9DA9, 0x172D63, 0x1D5AA6, 0x2E6CB9, 0x3877BC, 0x4282C1, 0x4E89C2, 0x528AC1,
            0x5791C5, 0x5991C5, 0x6398CC, 0x6596CC, 0x6797CB, 0x6595C9, 0x6A9ACC, 0x6A9ACC, 0x6A9BCC,
            0x6A9BCC, 0x6A9BCC, 0x6498CA, 0x6397C9, 0x6397C9, 0x6295CA, 0x5D94C9, 0x578EC6, 0x558CC4,
            0x4E88C3, 0x3E82BE, 0x3476B9, 0x2D6DBD, 0x1C58A8, 0x19336D, 0x9497A4, 0xF6F6F6],
        "rows": [
            0x0A093C, 0xBEC7DE, 0xB2BCD3, 0x9AB3D4, 0x92ACCC, 0x8AA8CF, 0x87A5CC, 0x7DA7D2, 0x628EB9,
            0x6494C6, 0x6A9BCC, 0x75A1D0,
            0x75A1D0, 0x7FAADA, 0x87B0DC, 0x8EB8E4, 0x93BFE1, 0x99C6E7, 0x9DCCE2, 0xA6D5E9, 0xBAD2D7,
            0x3E565A, 0xC5C5C5],
        "sizes": {"TL": (11, 176), "BL": (13, 213), "TR": (11, 174), "BR": (13, 197)},
        "examples": {},
    },
}

# Where each row's run begins, counted from the rounded outer end: rows 0..7 from the top
# (top patches) and rows H..H-6 from the bottom (bottom patches); later rows begin at 0.
TOP_STARTS = [6, 5, 3, 3, 2, 1, 1, 1]
BOTTOM_STARTS = [7, 5, 3, 2, 2, 1, 1]

# The drawn outline follows a larger rounding than the window region, so the corner reads as
# round although the profiles put the outline one or two pixels in from the edge.
RADIUS = 10.0
SIDE_OUTLINE = 2.0  # depth of the outline in the column profiles (columns 1 and 2)
TOP_OUTLINE = 0.5  # row 0
BOTTOM_OUTLINE = 1.5
BEND_WIDENING = 0.6
BEND_DEPTH = 4.0  # how deep below the outline the widening reaches  # row H-2; row H-1 is the shadow below it


def channels(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)


def mix(a, b, f):
    ca, cb = channels(a), channels(b)
    r = [round(x + (y - x) * f) for x, y in zip(ca, cb)]
    return (r[0] << 16) | (r[1] << 8) | r[2]


def sample(profile, depth, face):
    """Colour of a profile at a depth measured from the outer edge; entry k sits at k + 0.5.
    Outside the edge the profile fades into near white, past its inner end into the face."""
    pos = depth - 0.5
    if pos <= -1.0:
        return NEAR_WHITE
    if pos < 0.0:
        return mix(NEAR_WHITE, profile[0], pos + 1.0)
    k = int(math.floor(pos))
    nxt = profile[k + 1] if k + 1 < len(profile) else face
    cur = profile[k] if k < len(profile) else face
    return mix(cur, nxt, pos - k)


def smooth(f):
    f = min(1.0, max(0.0, f))
    return f * f * (3.0 - 2.0 * f)


def corner_colour(u, v, side, edge, edge_outline, face):
    """u, v: distances of the pixel centre from the side and the edge of the button."""
    cu, cv = SIDE_OUTLINE + RADIUS, edge_outline + RADIUS
    if u >= cu and v >= cv:
        w = smooth(0.5 + ((u - SIDE_OUTLINE) - (v - edge_outline)) / 2.0)
        return mix(sample(side, u, face), sample(edge, v, face), w)
    if u >= cu:
        return sample(edge, v, face)
    if v >= cv:
        return sample(side, u, face)
    du, dv = cu - u, cv - v
    angle = math.atan2(dv, du)
    # The outline and its shading run wider around the bend than along the straight sides.
    depth = RADIUS - math.hypot(du, dv)
    narrowing = 1.0 - 1.0 / (1.0 + BEND_WIDENING * math.sin(2.0 * angle) ** 4)
    depth -= narrowing * min(max(depth, -1.0), BEND_DEPTH)
    w = math.sin(angle) ** 2  # 0 along the side, 1 along the edge
    return mix(sample(side, SIDE_OUTLINE + depth, face), sample(edge, edge_outline + depth, face), w)


def profiles(m):
    cols, rows = m["columns"], m["rows"]
    left = cols[:18]
    right = list(reversed(cols[18:]))  # W-1 first: depth order
    top = rows[:12]
    bottom = list(reversed(rows[12:]))  # H-1 first
    return left, right, top, bottom


def full_runs(corner, nrows):
    """(dy, first dx, last dx) of each row before the drop, in patch-local coordinates:
    dx 0..17 is x 0..17 on the left and W-17..W on the right; dy counts from row 0 or row H."""
    runs = []
    for i in range(nrows):
        starts = TOP_STARTS if corner[0] == "T" else BOTTOM_STARTS
        s = starts[i] if i < len(starts) else 0
        dy = i if corner[0] == "T" else -i
        if corner[1] == "L":
            runs.append((dy, s, 17))
        else:
            runs.append((dy, 0, 17 - s))
    return sorted(runs)


def pixel_depths(corner, dx, dy):
    """Distances (u, v) of the pixel centre from the side and edge of the visible button, in the
    profiles' own terms: the right patch's dx 16 is column W-1, its dx 17 lies at x = W."""
    u = dx + 0.5 if corner[1] == "L" else (16 - dx) + 0.5
    v = dy + 0.5 if corner[0] == "T" else (-dy - 1) + 0.5
    return u, v


def invisible(corner, dx, dy):
    return (corner[1] == "R" and dx == 17) or (corner[0] == "B" and dy == 0)


def build_corner(m, corner, shadow_rows=None):
    left, right, top, bottom = profiles(m)
    side = left if corner[1] == "L" else right
    edge, outline = (top, TOP_OUTLINE) if corner[0] == "T" else (bottom, BOTTOM_OUTLINE)
    nrows, size = m["sizes"][corner]
    pixels = {}
    for dy, a, b in full_runs(corner, nrows):
        for dx in range(a, b + 1):
            u, v = pixel_depths(corner, dx, dy)
            pixels[(dx, dy)] = corner_colour(u, v, side, edge, outline, m["face"])
    blend_examples(pixels, m["examples"], corner)
    if shadow_rows:
        pixels.update({p: c for p, c in shadow_rows.get(corner, {}).items() if p in pixels})
    drop(pixels, len(pixels) - size, corner, m["face"])
    return pixels


def blend_examples(pixels, examples, corner):
    """Puts the fixed example rows in place and carries part of their difference from the
    computed colours into the rows next to them, so that they join without a seam."""
    for (c, row), (first, colours) in examples.items():
        if c != corner:
            continue
        for i, colour in enumerate(colours):
            x = first + i
            change = [e - p for e, p in zip(channels(colour), channels(pixels[(x, row)]))]
            for dy, weight in ((row - 2, 0.15), (row - 1, 0.4), (row + 1, 0.4), (row + 2, 0.15)):
                if (x, dy) in pixels:
                    pixels[(x, dy)] = shifted(pixels[(x, dy)], change, weight)
            pixels[(x, row)] = colour


def shifted(colour, change, weight):
    r = [min(255, max(0, round(ch + d * weight))) for ch, d in zip(channels(colour), change)]
    return (r[0] << 16) | (r[1] << 8) | r[2]


def drop(pixels, count, corner, face):
    """Leaves out `count` pixels: first those outside the control (x = W or y = H), then those
    closest to the face fill that lies under them."""
    if count <= 0:
        return
    def score(item):
        (dx, dy), c = item
        if invisible(corner, dx, dy):
            return (0, 0, -abs(dy), -dx)
        inside_fill = (dx >= 4) if corner[1] == "L" else (dx <= 12)  # the face fill ends at W - 5
        inside_fill = inside_fill and (dy >= 4 if corner[0] == "T" else dy <= -5)
        dist = sum(abs(a - b) for a, b in zip(channels(c), channels(face))) if inside_fill else 10**6
        return (1, dist, -abs(dy), -dx)
    for key, _ in sorted(pixels.items(), key=score)[:count]:
        del pixels[key]


def runs_of(pixels):
    """Consecutive pixels of one row form one run: (dy, dx, colours)."""
    out = []
    for (dx, dy) in sorted(pixels, key=lambda p: (p[1], p[0])):
        if out and out[-1][0] == dy and out[-1][1] + len(out[-1][2]) == dx:
            out[-1][2].append(pixels[(dx, dy)])
        else:
            out.append((dy, dx, [pixels[(dx, dy)]]))
    return out


CORNERS = ["TL", "BL", "TR", "BR"]
CORNER_NAMES = {"TL": "top-left", "BL": "bottom-left", "TR": "top-right", "BR": "bottom-right"}


SHADOW_INSIDE, SHADOW_OUTSIDE = 0xC5, 0xFC


def neutral_shadow(colour):
    """A grey between the straight edge's shadow (#C5C5C5) and #FCFCFC at the outside."""
    level = sum(channels(colour)) / 3.0
    f = min(1.0, max(0.0, (level - SHADOW_INSIDE) / (0xFE - SHADOW_INSIDE)))
    g = round(SHADOW_INSIDE + (SHADOW_OUTSIDE - SHADOW_INSIDE) * f)
    return (g << 16) | (g << 8) | g


def build_all():
    # The bottom patches' last two rows (the shadow under the outline and the row below the
    # button) are neutral and the same in every map: they come from the grey map.
    normal = MAPS["Normal"]
    shadow = {}
    for c in ("BL", "BR"):
        undropped = build_corner(dict(normal, sizes=dict(normal["sizes"], **{c: (2, 10**6)})), c)
        shadow[c] = {(dx, dy): neutral_shadow(colour) for (dx, dy), colour in undropped.items() if dy >= -1}
    return {name: {c: build_corner(m, c, shadow) for c in CORNERS} for name, m in MAPS.items()}


def hexes(colours, indent):
    items = [f"0x{c:06X}" for c in colours]
    lines, per = [], 8
    for i in range(0, len(items), per):
        lines.append(indent + ", ".join(items[i:i + per]) + ",")
    return "\n".join(lines)


def emit(maps, out):
    w = out.write
    w("// The three fixed pixel maps of the capsule button: normal, hot and down.\n")
    w("// Written by pixelmaps/generate.py; change the script's tables and run it again.\n")
    w("// clang-format off\n")
    w('#include "controls/button/styles/PixelMaps.h"\n\n')
    w("namespace kestrin {\nnamespace {\n\n")
    for name, m in MAPS.items():
        corners = maps[name]
        pool, runs = [], {}
        for c in CORNERS:
            runs[c] = []
            for dy, dx, colours in runs_of(corners[c]):
                runs[c].append((dy, dx, len(colours), len(pool)))
                pool.extend(colours)
        w(f"constexpr std::uint32_t k{name}Colours[] = {{\n{hexes(pool, '    ')}\n}};\n\n")
        for c in CORNERS:
            total = sum(r[2] for r in runs[c])
            w(f"// {CORNER_NAMES[c]}: {total} pixels\n")
            w(f"constexpr PixelRun k{name}{c}[] = {{\n")
            for dy, dx, n, first in runs[c]:
                w(f"    {{{dx}, {dy}, {n}, {first}}},\n")
            w("};\n\n")
    w("} // namespace\n\n")
    for name, m in MAPS.items():
        w(f"const PixelMap kPixelMap{name} = {{\n")
        w(f"    0x{m['face']:06X},\n")
        w("    {" + ", ".join(f"k{name}{c}" for c in CORNERS) + "},\n")
        w(f"    k{name}Colours,\n")
        w(f"    {{\n{hexes(m['columns'], '        ')}\n    }},\n")
        w(f"    {{\n{hexes(m['rows'], '        ')}\n    }},\n")
        w("};\n\n")
    w("} // namespace kestrin\n")


def preview(maps, path, W=60, H=30, zoom=8):
    """A zoomed PNG of each map on a W x H button (background white), for looking at the joins."""
    import struct, zlib
    imgs = []
    for name, m in MAPS.items():
        img = [[0xFFFFFF] * W for _ in range(H)]
        for y in range(4, H - 4):
            for x in range(4, W - 4):
                img[y][x] = m["face"]
        for c in CORNERS:
            for (dx, dy), col in maps[name][c].items():
                x = dx if c[1] == "L" else W - 17 + dx
                y = dy if c[0] == "T" else H + dy
                if 0 <= x < W and 0 <= y < H:
                    img[y][x] = col
        cols = list(range(18)) + list(range(W - 17, W))
        for i, x in enumerate(cols):
            for y in range(11, H - 10):
                img[y][x] = m["columns"][i]
        rws = list(range(12)) + list(range(H - 11, H))
        for i, y in enumerate(rws):
            for x in range(17, W - 17):
                img[y][x] = m["rows"][i]
        imgs.append(img)
    gap = 4
    tw, th = (W * 3 + gap * 2) * zoom, H * zoom
    raw = bytearray()
    for py in range(th):
        raw.append(0)
        for px in range(tw):
            k, x = divmod(px // zoom, W + gap)
            c = imgs[k][py // zoom][x] if k < 3 and x < W else 0x808080
            raw += bytes(channels(c))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", tw, th, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    maps = build_all()
    if len(sys.argv) > 1 and sys.argv[1] == "--preview":
        preview(maps, sys.argv[2])
    else:
        emit(maps, sys.stdout)
