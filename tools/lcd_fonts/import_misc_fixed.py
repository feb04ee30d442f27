#!/usr/bin/env python3
"""One-off import of the starting glyph grids from the misc-fixed fonts of xfonts-base (public domain).

The grids in resources/fonts/ began as this script's output and were then edited by hand; the build
reads only those grids (see lcd_fonts_gen.cpp). Run it again only to start a font afresh:

    python3 import_misc_fixed.py /usr/share/fonts/X11/misc OUTDIR

The small font comes from 5x7 (ascent 6, descent 1, the device's small font geometry); the large one
from 7x13 without its top row and its last descender row (10 rows above the base line, 1 below).
The marks font that goes with the large font (font 4) comes from 4x6: capitals stand high as medium
marks, small letters, "1", "2" and the subscript H and L (0xC8, 0xCC) hang low as subscripts.
Glyphs are trimmed to their ink, digits to the common box of all digits so that numbers line up.
"""
import os
import sys

import pcf

COMMON = {0xA5: '‰', 0xAA: '×', 0xB2: '²', 0xB3: '³', 0xC4: 'Δ', 0xCD: 'Σ', 0xE4: 'ρ', 0xF4: '°',
          0xFC: '∧'}
CENTRAL = {0xC1: 'Ą', 0xC3: 'Ć', 0xC5: 'Ę', 0xCC: 'Ł', 0xCE: 'Ń', 0xCF: 'Ó', 0xD3: 'Ś', 0xD8: 'Ź',
           0xDA: 'Ż', 0xE1: 'ą', 0xE3: 'ć', 0xE5: 'ę', 0xEC: 'ł', 0xEE: 'ń', 0xEF: 'ó', 0xF3: 'ś',
           0xF8: 'ź', 0xFA: 'ż', 0xD1: '√', 0xD2: 'Ω'}
WESTERN = {0xBF: '¿', 0xC2: 'Ä', 0xC3: 'Ç', 0xCE: 'Ö', 0xD5: 'Ü', 0xD9: 'Ñ', 0xE0: 'á', 0xE1: 'à',
           0xE2: 'ä', 0xE3: 'ç', 0xE5: 'é', 0xE6: 'ê', 0xE7: 'è', 0xE9: 'î', 0xEA: 'í', 0xEB: 'ß',
           0xEC: 'õ', 0xED: 'ó', 0xEE: 'ö', 0xEF: 'ô', 0xF5: 'ü', 0xF6: 'ú', 0xF7: 'ã', 0xF8: 'â',
           0xF9: 'ñ'}


def crop_rows(rows, first, last):
    """Rows first..last; ink outside is folded in so that nothing is lost silently."""
    out = rows[first:last + 1]
    notes = []
    if first > 0 and any('#' in r for r in rows[:first]):
        notes.append('ink above')
    if last + 1 < len(rows) and any('#' in r for r in rows[last + 1:]):
        # Keep the lowest descender row in place of the one above it.
        out = rows[first:last] + [rows[-1]]
        notes.append('descender folded')
    return out, notes


def columns(rows):
    cols = [i for i in range(len(rows[0])) if any(r[i] == '#' for r in rows)]
    return (cols[0], cols[-1]) if cols else None


def emit(font, code_names, first, last, above, blank, out):
    digit_box = None
    for d in '0123456789':
        g = font.glyph(ord(d))
        c = columns(crop_rows(g[1], first, last)[0])
        digit_box = c if digit_box is None else (min(digit_box[0], c[0]), max(digit_box[1], c[1]))
    for code, name in code_names:
        g = font.glyph(ord(name))
        if g is None:
            out.write('// 0x%02X %s: missing in the source font\n\n' % (code, name))
            continue
        rows, notes = crop_rows(g[1], first, last)
        box = digit_box if name.isdigit() else columns(rows)
        if box is None:
            out.write('0x%02X %s blank=%d\n\n' % (code, 'space' if name == ' ' else name, blank))
            continue
        note = ('  // ' + ', '.join(notes)) if notes else ''
        out.write('0x%02X %s%s\n' % (code, name, note))
        for r in rows:
            out.write(r[box[0]:box[1] + 1] + '\n')
        out.write('\n')


def emit_marks(font, out):
    out.write('font // subscripts and medium marks of the large font\n\n')
    out.write('0x20 space blank=3\n\n')
    entries = [(ord(c), c, 3) for c in '12'] + [(0xC8, 'H', 3), (0xCC, 'L', 3)]
    entries += [(c, chr(c), 10) for c in range(ord('A'), ord('Z') + 1)]
    entries += [(c, chr(c), 3) for c in range(ord('a'), ord('z') + 1)]
    for code, name, above in sorted(entries):
        rows = font.glyph(ord(name))[1]
        if name.isupper():
            rows = rows[:5]
        first = 0
        while '#' not in rows[first]:
            first += 1
        while '#' not in rows[-1]:
            rows = rows[:-1]
        box = columns(rows)
        out.write('0x%02X %s above=%d\n' % (code, name, above - first))
        for r in rows[first:]:
            out.write(r[box[0]:box[1] + 1] + '\n')
        out.write('\n')


def main():
    src, dst = sys.argv[1], sys.argv[2]
    os.makedirs(dst, exist_ok=True)
    ascii_names = [(c, chr(c)) for c in range(0x20, 0x7F)]
    for stem, pcf_name, first, last, above, blank, header in (
            ('small', '5x7', 0, 6, 6, 3, 'font rows=7 above=6'),
            ('large', '7x13', 1, 11, 10, 4, 'font rows=11 above=10')):
        font = pcf.PcfFont(os.path.join(src, pcf_name + '.pcf.gz'))
        for suffix, names in (('', ascii_names + sorted(COMMON.items())),
                              ('_central', sorted(CENTRAL.items())),
                              ('_western', sorted(WESTERN.items()))):
            with open(os.path.join(dst, stem + suffix + '.txt'), 'w', encoding='utf-8') as out:
                out.write(header + '\n\n')
                emit(font, names, first, last, above, blank, out)
    with open(os.path.join(dst, 'large_marks.txt'), 'w', encoding='utf-8') as out:
        emit_marks(pcf.PcfFont(os.path.join(src, '4x6.pcf.gz')), out)


if __name__ == '__main__':
    main()
