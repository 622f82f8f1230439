#!/usr/bin/env python3
"""pinyin_font.py SOURCE.ttc TARGET.ttf

Writes the first face of WenQuanYi Micro Hei as a font of its own, "WenQuanYi Micro Hei Pinyin",
whose vowels with a caron, and ü with a tone mark, are drawn.

The original maps ǎ ǐ ǒ ǔ ǘ ǚ ǜ to empty glyphs and ǖ to a lone macron. Its character map claims
them all, so Wine never looks for them in a linked face, and pinyin shows gaps where its tones
should be. Here each of them becomes a composite of glyphs that the font has (a ı o u, the
diaeresis and the four marks), placed as its own ă ĭ ŏ ŭ and ü place theirs. Every advance stays
as it was, so text is measured as before.
"""

import struct
import sys

FAMILY = "WenQuanYi Micro Hei Pinyin"
POSTSCRIPT_NAME = "WenQuanYiMicroHeiPinyin"

# Composite flags.
ARGS_ARE_WORDS = 0x0001
ARGS_ARE_XY_VALUES = 0x0002
ROUND_XY_TO_GRID = 0x0004
MORE_COMPONENTS = 0x0020

# Over ü the diaeresis comes down a little and the tone mark goes above it, with a gap that still
# shows at small sizes and without rising past the font's ascent. In font units.
DIAERESIS_DROP = 80
MARK_ABOVE_DIAERESIS = 140

DOTLESS_I = "\u0131"
MACRON, ACUTE, CARON, GRAVE, DIAERESIS = "\u00af", "\u00b4", "\u02c7", "`", "\u00a8"
# Code point: the base letter and the mark above it; a ü carries the diaeresis in between.
REBUILT = {
    0x01CE: ("a", CARON, False),
    0x01D0: (DOTLESS_I, CARON, False),
    0x01D2: ("o", CARON, False),
    0x01D4: ("u", CARON, False),
    0x01D6: ("u", MACRON, True),
    0x01D8: ("u", ACUTE, True),
    0x01DA: ("u", CARON, True),
    0x01DC: ("u", GRAVE, True),
}


class Font:
    def __init__(self, data, offset):
        count = struct.unpack_from(">H", data, offset + 4)[0]
        self.tables = {}
        for index in range(count):
            tag, _, start, length = struct.unpack_from(">4sIII", data, offset + 12 + 16 * index)
            self.tables[tag.decode("latin-1")] = data[start:start + length]
        self.long_loca = struct.unpack_from(">h", self.tables["head"], 50)[0] == 1
        self.glyph_count = struct.unpack_from(">H", self.tables["maxp"], 4)[0]
        self.metric_count = struct.unpack_from(">H", self.tables["hhea"], 34)[0]
        self.cmap = self.read_cmap()

    def read_cmap(self):
        cmap = self.tables["cmap"]
        mapping = {}
        for index in range(struct.unpack_from(">H", cmap, 2)[0]):
            platform, encoding, start = struct.unpack_from(">HHI", cmap, 4 + 8 * index)
            if (platform, encoding) != (3, 1) or struct.unpack_from(">H", cmap, start)[0] != 4:
                continue
            segments = struct.unpack_from(">H", cmap, start + 6)[0] // 2
            ends = struct.unpack_from(">%dH" % segments, cmap, start + 14)
            starts = struct.unpack_from(">%dH" % segments, cmap, start + 16 + 2 * segments)
            deltas = struct.unpack_from(">%dh" % segments, cmap, start + 16 + 4 * segments)
            range_at = start + 16 + 6 * segments
            ranges = struct.unpack_from(">%dH" % segments, cmap, range_at)
            for segment in range(segments):
                for code in range(starts[segment], ends[segment] + 1):
                    if ranges[segment] == 0:
                        glyph = (code + deltas[segment]) & 0xFFFF
                    else:
                        at = range_at + 2 * segment + ranges[segment] + 2 * (code - starts[segment])
                        glyph = struct.unpack_from(">H", cmap, at)[0]
                        glyph = (glyph + deltas[segment]) & 0xFFFF if glyph else 0
                    mapping[code] = glyph
            return mapping
        raise ValueError("the font has no Unicode character map")

    def glyph_span(self, glyph):
        loca = self.tables["loca"]
        if self.long_loca:
            return struct.unpack_from(">II", loca, 4 * glyph)
        start, end = struct.unpack_from(">HH", loca, 2 * glyph)
        return 2 * start, 2 * end

    def glyph_data(self, glyph):
        start, end = self.glyph_span(glyph)
        return self.tables["glyf"][start:end]

    def bounds(self, glyph):
        data = self.glyph_data(glyph)
        if not data:
            raise ValueError("glyph %d is empty" % glyph)
        return struct.unpack_from(">4h", data, 2)

    def glyph_of(self, character):
        glyph = self.cmap.get(ord(character), 0)
        if not glyph:
            raise ValueError("the font has no %r" % character)
        return glyph


def centre(bounds):
    return (bounds[0] + bounds[2]) // 2


def composite(parts, bounds):
    """Parts are (glyph, dx, dy); the bounds are those of the whole."""
    data = struct.pack(">h4h", -1, *bounds)
    for index, (glyph, dx, dy) in enumerate(parts):
        flags = ARGS_ARE_WORDS | ARGS_ARE_XY_VALUES | ROUND_XY_TO_GRID
        if index + 1 < len(parts):
            flags |= MORE_COMPONENTS
        data += struct.pack(">HHhh", flags, glyph, dx, dy)
    return data


def rebuild(font, base_letter, mark, over_diaeresis):
    base = font.glyph_of(base_letter)
    base_bounds = font.bounds(base)
    parts = [(base, 0, 0)]
    mark_glyph = font.glyph_of(mark)
    mark_bounds = font.bounds(mark_glyph)
    # A mark over a plain letter stands where the font's own ă ĭ ŏ ŭ have theirs.
    dy = 0
    if over_diaeresis:
        diaeresis = font.glyph_of(DIAERESIS)
        diaeresis_bounds = font.bounds(diaeresis)
        parts.append((diaeresis, centre(base_bounds) - centre(diaeresis_bounds), -DIAERESIS_DROP))
        dy = diaeresis_bounds[3] - DIAERESIS_DROP + MARK_ABOVE_DIAERESIS - mark_bounds[1]
    parts.append((mark_glyph, centre(base_bounds) - centre(mark_bounds), dy))

    boxes = [font.bounds(glyph) for glyph, _, _ in parts]
    bounds = (
        min(box[0] + x for box, (_, x, _) in zip(boxes, parts)),
        min(box[1] + y for box, (_, _, y) in zip(boxes, parts)),
        max(box[2] + x for box, (_, x, _) in zip(boxes, parts)),
        max(box[3] + y for box, (_, _, y) in zip(boxes, parts)),
    )
    return composite(parts, bounds), bounds[0]


def name_table(original):
    """English names only, so that the face is not taken for the original under another language."""
    count, strings_at = struct.unpack_from(">2xHH", original, 0)
    kept = {}
    for index in range(count):
        platform, encoding, language, name_id, length, offset = struct.unpack_from(
            ">6H", original, 6 + 12 * index)
        if (platform, encoding, language) == (3, 1, 0x409) and name_id in (0, 5, 13, 14):
            kept[name_id] = original[strings_at + offset:strings_at + offset + length]
    kept.update({
        1: FAMILY.encode("utf-16-be"),
        2: "Regular".encode("utf-16-be"),
        3: (FAMILY + " Regular").encode("utf-16-be"),
        4: FAMILY.encode("utf-16-be"),
        6: POSTSCRIPT_NAME.encode("utf-16-be"),
    })
    records, strings = b"", b""
    for name_id in sorted(kept):
        records += struct.pack(">6H", 3, 1, 0x409, name_id, len(kept[name_id]), len(strings))
        strings += kept[name_id]
    return struct.pack(">3H", 0, len(kept), 6 + len(records)) + records + strings


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def write_font(tables, path):
    tags = sorted(tables)
    power = 1
    while power * 2 <= len(tags):
        power *= 2
    header = struct.pack(">IHHHH", 0x00010000, len(tags), 16 * power, power.bit_length() - 1,
                         16 * (len(tags) - power))
    offset = len(header) + 16 * len(tags)
    directory, body, head_at = b"", b"", 0
    for tag in tags:
        data = tables[tag]
        if tag == "head":
            head_at = offset + len(body)
        directory += struct.pack(">4sIII", tag.encode("latin-1"), checksum(data),
                                 offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(header + directory + body)
    adjustment = (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF
    struct.pack_into(">I", whole, head_at + 8, adjustment)
    with open(path, "wb") as file:
        file.write(whole)


def main(source, target):
    with open(source, "rb") as file:
        data = file.read()
    first_face = struct.unpack_from(">I", data, 12)[0] if data[:4] == b"ttcf" else 0
    font = Font(data, first_face)

    rebuilt = {}
    for code, (base, mark, over_diaeresis) in REBUILT.items():
        glyph = font.cmap.get(code)
        if glyph:
            rebuilt[glyph] = rebuild(font, base, mark, over_diaeresis)

    glyf, loca = bytearray(), []
    for glyph in range(font.glyph_count):
        loca.append(len(glyf))
        glyf += rebuilt[glyph][0] if glyph in rebuilt else font.glyph_data(glyph)
        glyf += b"\0" * (-len(glyf) % 4)
    loca.append(len(glyf))

    hmtx = bytearray(font.tables["hmtx"])
    for glyph, (_, left) in rebuilt.items():
        if glyph < font.metric_count:
            at = 4 * glyph + 2
        else:
            at = 4 * font.metric_count + 2 * (glyph - font.metric_count)
        struct.pack_into(">h", hmtx, at, left)

    head = bytearray(font.tables["head"])
    struct.pack_into(">I", head, 8, 0)
    struct.pack_into(">h", head, 50, 1)

    tables = dict(font.tables)
    tables.update({
        "glyf": bytes(glyf),
        "loca": struct.pack(">%dI" % len(loca), *loca),
        "hmtx": bytes(hmtx),
        "head": bytes(head),
        "name": name_table(font.tables["name"]),
    })
    write_font(tables, target)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[0])
    main(*sys.argv[1:])
