#!/usr/bin/env python3
"""A second decoder of theme files, kept apart from the program's coder on purpose.

A theme file is a 4-byte little-endian size S followed by an adaptive-Huffman LZ bit stream.
This decoder is written from the format's parameters alone (ring of 4096 bytes, look-ahead 60,
threshold 2, 314 symbols, tree of 627 nodes rebuilt when the root reaches 0x8000 with halved
frequencies rounded up, 12-bit positions whose upper 6 bits have a prefix code of 3 to 8 bits,
bits most significant first, the ring's first 4036 bytes blanks), so that a fault shared by the
coder and its own decoder still shows when the two disagree with this one.

    second_decoder.py SAMPLES_DIR   decodes every NAME.packed there and compares it with NAME.raw
    second_decoder.py --archive THEME.skn FILE...
                                    decodes a theme file, splits its archive and compares the
                                    entries with the files, in their order
"""
import os
import struct
import sys

RING = 4096
LOOK_AHEAD = 60
THRESHOLD = 2
SYMBOLS = 256 - THRESHOLD + LOOK_AHEAD      # 314
TABLE = 2 * SYMBOLS - 1                     # 627 nodes; leaves are stored as TABLE + symbol
ROOT = TABLE - 1
MAX_FREQ = 0x8000


def position_prefix_codes():
    """The upper 6 bits of a position by (code length, code): 3 to 8 bits, assigned in order."""
    lengths = [3] * 1 + [4] * 3 + [5] * 8 + [6] * 12 + [7] * 24 + [8] * 16
    codes = {}
    code = 0
    for upper, length in enumerate(lengths):
        codes[(length, code)] = upper
        code += 1
        if upper + 1 < len(lengths):
            code <<= lengths[upper + 1] - length
    assert code == 256 and len(codes) == 64
    return codes


PREFIX = position_prefix_codes()


class Bits:
    def __init__(self, data):
        self.data = data
        self.at = 0
        self.value = 0      # pending bits, most significant first
        self.count = 0

    def bit(self):
        if self.count == 0:
            self.value = self.data[self.at] if self.at < len(self.data) else 0
            self.at += 1
            self.count = 8
        self.count -= 1
        return (self.value >> self.count) & 1

    def bits(self, n):
        v = 0
        for _ in range(n):
            v = (v << 1) | self.bit()
        return v


class Tree:
    """The adaptive Huffman tree: nodes kept in order of frequency, siblings side by side."""

    def __init__(self):
        self.freq = [0] * (TABLE + 1)
        self.son = [0] * TABLE
        self.parent = [0] * (TABLE + SYMBOLS)
        for c in range(SYMBOLS):
            self.freq[c] = 1
            self.son[c] = c + TABLE
            self.parent[c + TABLE] = c
        i, j = 0, SYMBOLS
        while j <= ROOT:
            self.freq[j] = self.freq[i] + self.freq[i + 1]
            self.son[j] = i
            self.parent[i] = self.parent[i + 1] = j
            i += 2
            j += 1
        self.freq[TABLE] = 0xFFFF     # sentinel above every node
        self.parent[ROOT] = 0

    def rebuild(self):
        freq, son, parent = self.freq, self.son, self.parent
        leaves = [((freq[i] + 1) // 2, son[i]) for i in range(TABLE) if son[i] >= TABLE]
        for k, (f, s) in enumerate(leaves):
            freq[k], son[k] = f, s
        i = 0
        for j in range(SYMBOLS, TABLE):
            f = freq[i] + freq[i + 1]
            k = j - 1
            while f < freq[k]:
                k -= 1
            k += 1
            freq[k + 1:j + 1] = freq[k:j]
            son[k + 1:j + 1] = son[k:j]
            freq[k] = f
            son[k] = i
            i += 2
        for i in range(TABLE):
            k = son[i]
            if k >= TABLE:
                parent[k] = i
            else:
                parent[k] = parent[k + 1] = i

    def count(self, symbol):
        freq, son, parent = self.freq, self.son, self.parent
        if freq[ROOT] == MAX_FREQ:
            self.rebuild()
        c = parent[symbol + TABLE]
        while True:
            freq[c] += 1
            k = freq[c]
            if k > freq[c + 1]:
                l = c + 1
                while k > freq[l + 1]:
                    l += 1
                freq[c] = freq[l]
                freq[l] = k
                i = son[c]
                parent[i] = l
                if i < TABLE:
                    parent[i + 1] = l
                j = son[l]
                son[l] = i
                parent[j] = c
                if j < TABLE:
                    parent[j + 1] = c
                son[c] = j
                c = l
            c = parent[c]
            if c == 0:
                break

    def symbol(self, bits):
        node = self.son[ROOT]
        while node < TABLE:
            node = self.son[node + bits.bit()]
        symbol = node - TABLE
        self.count(symbol)
        return symbol


def decode(packed):
    if len(packed) < 4:
        return b""
    size = struct.unpack_from("<i", packed)[0]
    bits = Bits(packed[4:])
    tree = Tree()
    ring = bytearray(b" " * (RING - LOOK_AHEAD) + b"\0" * LOOK_AHEAD)
    r = RING - LOOK_AHEAD
    out = bytearray()
    while len(out) < size:
        c = tree.symbol(bits)
        if c < 256:
            out.append(c)
            ring[r] = c
            r = (r + 1) % RING
            continue
        position = (position_upper(bits) << 6) | bits.bits(6)
        start = (r - position - 1) % RING
        for k in range(c - 255 + THRESHOLD):
            if len(out) == size:
                break
            byte = ring[(start + k) % RING]
            out.append(byte)
            ring[r] = byte
            r = (r + 1) % RING
    return bytes(out)


def position_upper(bits):
    code = 0
    for length in range(1, 9):
        code = (code << 1) | bits.bit()
        if (length, code) in PREFIX:
            return PREFIX[(length, code)]
    raise AssertionError("the position codes are complete")


HEADER_LENGTH = {20000: 16, 30000: 272, 40000: 96}


def archive_entries(archive):
    """(name, bytes) of each entry of a skin archive."""
    version, name_length = struct.unpack_from("<ii", archive)
    start = HEADER_LENGTH[version]
    names = archive[start:start + name_length].splitlines()
    at = start + name_length
    sizes = struct.unpack_from("<%di" % len(names), archive, at)
    at += 4 * len(names)
    entries = []
    for name, size in zip(names, sizes):
        entries.append((name.decode("latin-1"), archive[at:at + size]))
        at += size
    return entries


def check_archive(skn, files):
    with open(skn, "rb") as f:
        entries = archive_entries(decode(f.read()))
    expected = []
    for path in files:
        with open(path, "rb") as f:
            expected.append((os.path.basename(path), f.read()))
    if [(n.lower(), b) for n, b in entries] != [(n.lower(), b) for n, b in expected]:
        print(f"{skn}: entries {[n for n, _ in entries]} differ from {[n for n, _ in expected]}")
        return 1
    print(f"second decoder: {skn} holds the {len(files)} files")
    return 0


def main():
    if sys.argv[1] == "--archive":
        return check_archive(sys.argv[2], sys.argv[3:])
    folder = sys.argv[1]
    names = sorted(n[:-len(".packed")] for n in os.listdir(folder) if n.endswith(".packed"))
    if not names:
        print("no samples in", folder)
        return 1
    failed = 0
    for name in names:
        with open(os.path.join(folder, name + ".packed"), "rb") as f:
            packed = f.read()
        with open(os.path.join(folder, name + ".raw"), "rb") as f:
            raw = f.read()
        got = decode(packed)
        if got != raw:
            failed += 1
            first = next((i for i, (a, b) in enumerate(zip(got, raw)) if a != b), min(len(got), len(raw)))
            print(f"{name}: differs at byte {first} (decoded {len(got)} bytes, expected {len(raw)})")
    print(f"second decoder: {len(names) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
