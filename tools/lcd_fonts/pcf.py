"""Minimal reader of X11 PCF bitmap fonts (the misc-fixed fonts of xfonts-base).

Reads the metrics, bitmaps and encodings tables and answers, per Unicode code point, the glyph's
ink as rows of '#' and '.' in a box of the font's ascent + descent rows and the glyph's advance.
"""
import gzip
import struct

PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_ACCELERATORS = 1 << 1
PCF_COMPRESSED_METRICS = 0x100


class PcfFont:
    def __init__(self, path):
        data = gzip.open(path).read() if path.endswith('.gz') else open(path, 'rb').read()
        if data[:4] != b'\x01fcp':
            raise ValueError(path + ': not a PCF font')
        count = struct.unpack_from('<I', data, 4)[0]
        self.tables = {}
        for i in range(count):
            t, fmt, size, off = struct.unpack_from('<IIII', data, 8 + 16 * i)
            self.tables[t] = (fmt, off, size)
        self.data = data
        self._read_metrics()
        self._read_bitmaps()
        self._read_encodings()
        self._read_accelerators()

    def _fmt(self, t):
        fmt, off, _ = self.tables[t]
        fmt2 = struct.unpack_from('<I', self.data, off)[0]
        big = bool(fmt2 & 4)
        return fmt2, off + 4, '>' if big else '<'

    def _read_metrics(self):
        fmt, p, e = self._fmt(PCF_METRICS)
        self.metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            n = struct.unpack_from(e + 'H', self.data, p)[0]
            p += 2
            for i in range(n):
                l, r, w, a, d = (b - 0x80 for b in self.data[p:p + 5])
                self.metrics.append((l, r, w, a, d))
                p += 5
        else:
            n = struct.unpack_from(e + 'I', self.data, p)[0]
            p += 4
            for i in range(n):
                self.metrics.append(struct.unpack_from(e + 'hhhhh', self.data, p))
                p += 12

    def _read_bitmaps(self):
        fmt, p, e = self._fmt(PCF_BITMAPS)
        n = struct.unpack_from(e + 'I', self.data, p)[0]
        p += 4
        self.offsets = struct.unpack_from(e + '%dI' % n, self.data, p)
        p += 4 * n
        sizes = struct.unpack_from(e + '4I', self.data, p)
        p += 16
        self.pad = 1 << (fmt & 3)
        self.msb_bit = bool(fmt & 8)
        self.bitmap_data = self.data[p:p + sizes[fmt & 3]]

    def _read_encodings(self):
        fmt, p, e = self._fmt(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, default = struct.unpack_from(e + '5H', self.data, p)
        p += 10
        self.encoding = {}
        cols = max2 - min2 + 1
        for b1 in range(min1, max1 + 1):
            for b2 in range(min2, max2 + 1):
                idx = struct.unpack_from(e + 'H', self.data, p + 2 * ((b1 - min1) * cols + (b2 - min2)))[0]
                if idx != 0xFFFF:
                    self.encoding[(b1 << 8) | b2] = idx

    def _read_accelerators(self):
        t = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        fmt, p, e = self._fmt(t)
        self.ascent, self.descent = struct.unpack_from(e + 'ii', self.data, p + 8)

    def glyph(self, code):
        """(advance, rows) for a code point, rows as strings over the full cell height, or None."""
        idx = self.encoding.get(code)
        if idx is None:
            return None
        l, r, w, a, d = self.metrics[idx]
        width = max(w, r)
        height = self.ascent + self.descent
        grid = [['.'] * width for _ in range(height)]
        stride = ((r - l + 7) // 8 + self.pad - 1) // self.pad * self.pad
        base = self.offsets[idx]
        for row in range(a + d):
            y = self.ascent - a + row
            for col in range(r - l):
                byte = self.bitmap_data[base + row * stride + col // 8]
                bit = (byte >> (7 - col % 8)) & 1 if self.msb_bit else (byte >> (col % 8)) & 1
                if bit and 0 <= y < height and 0 <= l + col < width:
                    grid[y][l + col] = '#'
        return w, [''.join(g) for g in grid]
