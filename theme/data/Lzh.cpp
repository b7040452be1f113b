/*
 * Packs and unpacks byte streams with LZ77 matching over a 4096-byte ring and adaptive Huffman
 * coding. Packing looks up the longest earlier match in binary search trees, then writes a literal
 * or a match length through the Huffman tree, and a match position through a fixed prefix code.
 * Unpacking needs no search trees but must repeat the same ring contents and the same Huffman
 * updates, so a change to one side has to be made to the other. The stream holds no length or end
 * mark: the caller keeps the size that packing reports and hands it to unpacking. Working state
 * lives in members, so one object does one run at a time.
 */
#include "theme/data/Lzh.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "framework/core/Stream.h"

namespace {

constexpr int N = 4096;          // size of the ring buffer
constexpr int F = 60;            // longest match
constexpr int THRESHOLD = 2;     // a match must be longer than this to be coded as one
constexpr int NIL = N;           // no node of the search trees
// 256 - 2 + 60 = 314 symbols: 0 to 255 are the bytes, 256 stands for length 3 and 313 for length
// 60. The tree then has 627 nodes with its root at 626.
constexpr int N_CHAR = 256 - THRESHOLD + F;  // symbols: the bytes, then the match lengths 3 … 60
constexpr int T = N_CHAR * 2 - 1;            // nodes of the Huffman tree
constexpr int R = T - 1;                     // its root
constexpr unsigned MAX_FREQ = 0x8000;        // the tree is rebuilt when the root reaches this

// The upper 6 bits of a match position get a prefix code of 3 to 8 bits: one code of 3 bits,
// 3 of 4, 8 of 5, 12 of 6, 24 of 7 and 16 of 8, assigned in order.
struct TPositionTables {
    std::array<std::uint8_t, 64> p_len{};
    std::array<std::uint8_t, 64> p_code{};   // the code, left-aligned in a byte
    std::array<std::uint8_t, 256> d_code{};  // by the next 8 bits of the stream: the upper 6 bits
    std::array<std::uint8_t, 256> d_len{};   // and the length of their code
};

constexpr TPositionTables MakePositionTables() {
    constexpr std::array<int, 6> codesOfLength{1, 3, 8, 12, 24, 16};
    TPositionTables tables;
    int upper = 0;
    int next = 0;  // the next code as a byte value
    for (int length = 3; length <= 8; ++length) {
        for (int k = 0; k < codesOfLength[length - 3]; ++k, ++upper) {
            tables.p_len[upper] = static_cast<std::uint8_t>(length);
            tables.p_code[upper] = static_cast<std::uint8_t>(next);
            // A code of `length` bits leaves 8 - length free bits, and all bytes beginning with it
            // map back to it. The 3-bit code covers 0x00 to 0x1F, the first 4-bit code 0x20 to
            // 0x2F; together the codes fill all 256 entries.
            const int span = 1 << (8 - length);
            for (int b = next; b < next + span; ++b) {
                tables.d_code[b] = static_cast<std::uint8_t>(upper);
                tables.d_len[b] = static_cast<std::uint8_t>(length);
            }
            next += span;
        }
    }
    return tables;
}

constexpr TPositionTables Positions = MakePositionTables();
constexpr auto& p_len = Positions.p_len;
constexpr auto& p_code = Positions.p_code;
constexpr auto& d_code = Positions.d_code;
constexpr auto& d_len = Positions.d_len;
// These are the first codes of lengths 4 to 8 and the very last code. They are part of the stream
// format, so a changed table could not read data packed before.
static_assert(p_code[1] == 0x20 && p_code[4] == 0x50 && p_code[12] == 0x90 && p_code[24] == 0xC0 &&
              p_code[48] == 0xF0 && p_code[63] == 0xFF);

}  // namespace

// Tables are released with std::free, so whatever FAllocator is set to must return memory that
// std::free accepts.
void TLZH::TFree::operator()(void* p) const { std::free(p); }

TLZH::TLZH() : FAllocator(&std::malloc) {}

TLZH::~TLZH() = default;

template <class T>
TLZH::TTable<T> TLZH::AllocateTable(std::size_t Count) {
    void* memory = FAllocator(Count * sizeof(T));
    if (!memory) throw ElzhException(SLzhNoMemory);
    std::memset(memory, 0, Count * sizeof(T));
    return TTable<T>(static_cast<T*>(memory));
}

void TLZH::InitLZH() {
    // The extra F - 1 bytes repeat the start of the ring, so a comparison of F bytes can run past
    // the end without wrapping.
    text_buf = AllocateTable<std::uint8_t>(N + F - 1);
    // The child and parent tables have an entry for NIL too, because the tree code writes dad[NIL]
    // when a child is absent instead of testing for it.
    lson = AllocateTable<std::int16_t>(N + 1);
    dad = AllocateTable<std::int16_t>(N + 1);
    // Entries N + 1 to N + 256 are the roots of 256 trees, one for each first byte.
    rson = AllocateTable<std::int16_t>(N + 257);
    freq = AllocateTable<std::uint16_t>(T + 1);
    // The entries from T on lead from a symbol to its leaf: prnt[T + c] is the leaf node of symbol
    // c.
    prnt = AllocateTable<std::int16_t>(T + N_CHAR);
    son = AllocateTable<std::int16_t>(T);
    getbuf = 0;
    getlen = 0;
    putbuf = 0;
    putlen = 0;
    textsize = 0;
    codesize = 0;
    match_position = 0;
    match_length = 0;
}

// Releasing memory cannot fail here, so SLzhFreeError has no path of its own.
void TLZH::EndLZH() {
    text_buf.reset();
    lson.reset();
    dad.reset();
    rson.reset();
    freq.reset();
    prnt.reset();
    son.reset();
}

// --- streams --------------------------------------------------------------------------------

void TLZH::GetBlockStream(void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Got) {
    Bytes_Got = static_cast<std::uint16_t>(InputStream->Read(DTA, NBytes));
}

void TLZH::PutBlockStream(const void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Put) {
    OutputStream->WriteBuffer(DTA, NBytes);
    Bytes_Put = NBytes;
}

TLZH::TReadProc TLZH::StreamReader() {
    return [this](void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Got) { GetBlockStream(DTA, NBytes, Bytes_Got); };
}

TLZH::TWriteProc TLZH::StreamWriter() {
    return [this](const void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Put) {
        PutBlockStream(DTA, NBytes, Bytes_Put);
    };
}

std::uint8_t TLZH::ReadByte(bool& got) {
    std::uint8_t b = 0;
    std::uint16_t n = 0;
    (*FRead)(&b, 1, n);
    // Any count other than 1 is taken as the end of the input.
    got = n == 1;
    return got ? b : 0;
}

void TLZH::WriteByte(std::uint8_t b) {
    std::uint16_t n = 0;
    (*FWrite)(&b, 1, n);
}

// --- dictionary -----------------------------------------------------------------------------

void TLZH::InitTree() {
    for (int i = N + 1; i <= N + 256; i++) rson[i] = NIL;
    // A parent of NIL marks a position as not in a tree, which DeleteNode relies on. The child
    // links need no setting here, as InsertNode sets them for the node it enters.
    for (int i = 0; i < N; i++) dad[i] = NIL;
}

// Enters the string at r into its tree and leaves the longest earlier match in match_length and
// match_position (the nearest of equally long ones).
void TLZH::InsertNode(int r) {
    // A root has only a right child, so the search starts as if the key were greater. For a first
    // byte of 65 the root is node 4162.
    int cmp = 1;
    const std::uint8_t* key = &text_buf[r];
    int p = N + 1 + key[0];
    rson[r] = lson[r] = NIL;
    match_length = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson[p] != NIL) {
                p = rson[p];
            } else {
                rson[p] = static_cast<std::int16_t>(r);
                dad[r] = static_cast<std::int16_t>(p);
                return;
            }
        } else {
            if (lson[p] != NIL) {
                p = lson[p];
            } else {
                lson[p] = static_cast<std::int16_t>(r);
                dad[r] = static_cast<std::int16_t>(p);
                return;
            }
        }
        // Strings in one tree share their first byte, so comparing starts at the second.
        int i = 1;
        for (; i < F; i++) {
            cmp = key[i] - text_buf[p + i];
            if (cmp != 0) break;
        }
        if (i > THRESHOLD) {
            // The distance is stored less one and wraps with the ring: r = 10 and p = 4090 give 16
            // - 1 = 15.
            const int distance = ((r - p) & (N - 1)) - 1;
            if (i > match_length) {
                match_position = static_cast<std::int16_t>(distance);
                match_length = static_cast<std::int16_t>(i);
                if (i >= F) break;
            } else if (i == match_length && distance < match_position) {
                match_position = static_cast<std::int16_t>(distance);
            }
        }
    }
    // A full match: r takes p's place in the tree.
    dad[r] = dad[p];
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = static_cast<std::int16_t>(r);
    dad[rson[p]] = static_cast<std::int16_t>(r);
    if (rson[dad[p]] == p)
        rson[dad[p]] = static_cast<std::int16_t>(r);
    else
        lson[dad[p]] = static_cast<std::int16_t>(r);
    // The older, identical string is now out of the tree, so a later DeleteNode on it returns at
    // once.
    dad[p] = NIL;
}

// Takes the string at p out of its tree and puts q in its place: the only child, NIL for a leaf,
// or, with two children, the greatest node of the left subtree, which keeps the search order.
void TLZH::DeleteNode(int p) {
    if (dad[p] == NIL) return;
    int q;
    if (rson[p] == NIL) {
        q = lson[p];
    } else if (lson[p] == NIL) {
        q = rson[p];
    } else {
        q = lson[p];
        // A left child without a right child is itself the greatest node there and moves up with
        // its own left subtree.
        if (rson[q] != NIL) {
            do {
                q = rson[q];
            } while (rson[q] != NIL);
            rson[dad[q]] = lson[q];
            dad[lson[q]] = dad[q];
            lson[q] = lson[p];
            dad[lson[p]] = static_cast<std::int16_t>(q);
        }
        rson[q] = rson[p];
        dad[rson[p]] = static_cast<std::int16_t>(q);
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p)
        rson[dad[p]] = static_cast<std::int16_t>(q);
    else
        lson[dad[p]] = static_cast<std::int16_t>(q);
    dad[p] = NIL;
}

// --- Huffman tree ---------------------------------------------------------------------------

// Nodes are kept in order of frequency with siblings side by side; leaves are son values of T
// and above (T + symbol).
void TLZH::StartHuff() {
    // Leaves take nodes 0 to 313 with a frequency of 1, and the inner nodes follow. An inner
    // node's son is the first of two neighbouring children.
    for (int i = 0; i < N_CHAR; i++) {
        freq[i] = 1;
        son[i] = static_cast<std::int16_t>(i + T);
        prnt[i + T] = static_cast<std::int16_t>(i);
    }
    for (int i = 0, j = N_CHAR; j <= R; i += 2, j++) {
        freq[j] = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        son[j] = static_cast<std::int16_t>(i);
        prnt[i] = prnt[i + 1] = static_cast<std::int16_t>(j);
    }
    freq[T] = 0xFFFF;  // above every node: ends the searches in update
    // Parent 0 ends the climb in update. Node 0 has the lowest frequency and is a leaf, so it is
    // never a real parent.
    prnt[R] = 0;
}

// Halves the leaf frequencies (rounding up) and builds the tree again from them.
void TLZH::reconst() {
    int j = 0;
    // Gathers the leaves at the front in their old order. Writing in place is possible because j
    // never passes i. Rounding up keeps a frequency of 1 from becoming 0.
    for (int i = 0; i < T; i++) {
        if (son[i] >= T) {
            freq[j] = static_cast<std::uint16_t>((freq[i] + 1) / 2);
            son[j] = son[i];
            j++;
        }
    }
    for (int i = 0, j2 = N_CHAR; j2 < T; i += 2, j2++) {
        const std::uint16_t f = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        freq[j2] = f;
        // Finds the place behind the last node whose frequency is not above f. The scan stops by
        // itself, since f is never below freq[i].
        int k = j2 - 1;
        while (f < freq[k]) k--;
        k++;
        const std::size_t moved = static_cast<std::size_t>(j2 - k);
        std::memmove(&freq[k + 1], &freq[k], moved * sizeof(freq[0]));
        freq[k] = f;
        std::memmove(&son[k + 1], &son[k], moved * sizeof(son[0]));
        son[k] = static_cast<std::int16_t>(i);
    }
    // The moves changed node numbers, so the parent links are derived afresh from son; an inner
    // node sets them for both children.
    for (int i = 0; i < T; i++) {
        const int k = son[i];
        if (k >= T)
            prnt[k] = static_cast<std::int16_t>(i);
        else
            prnt[k] = prnt[k + 1] = static_cast<std::int16_t>(i);
    }
}

// Counts one more use of symbol c, swapping nodes to keep the frequency order.
void TLZH::update(int c) {
    // Rebuilding before the count keeps frequencies within 0x8000, below the 0xFFFF sentinel and
    // inside 16 bits.
    if (freq[R] == MAX_FREQ) reconst();
    c = prnt[c + T];
    do {
        const unsigned k = ++freq[c];
        int l = c + 1;
        // The order is broken, so the node changes places with the last one of lower frequency.
        // With 1, 1, 1, 2 and node 0 raised to 2, l stops at 3, steps back to 2, and nodes 0 and 2
        // are swapped.
        if (k > freq[l]) {
            while (k > freq[++l]) {
            }
            l--;
            freq[c] = freq[l];
            freq[l] = static_cast<std::uint16_t>(k);

            const int i = son[c];
            prnt[i] = static_cast<std::int16_t>(l);
            // An inner node has two children to redirect, a leaf just its one symbol entry.
            if (i < T) prnt[i + 1] = static_cast<std::int16_t>(l);

            const int j = son[l];
            son[l] = static_cast<std::int16_t>(i);
            prnt[j] = static_cast<std::int16_t>(c);
            if (j < T) prnt[j + 1] = static_cast<std::int16_t>(c);
            son[c] = static_cast<std::int16_t>(j);
            // The climb goes on from the node's new place, since its parent there is the one to be
            // counted.
            c = l;
        }
    } while ((c = prnt[c]) != 0);
}

// --- bits -----------------------------------------------------------------------------------

// Keeps at least nine bits in the buffer; past the end of the input the bytes read are zero.
void TLZH::FillBits() {
    while (getlen <= 8) {
        bool got = false;
        const unsigned b = ReadByte(got);
        // Valid bits sit at the top of getbuf and the new byte goes right below them: with 3 bits
        // held it is shifted left by 5.
        getbuf = static_cast<std::uint16_t>(getbuf | (b << (8 - getlen)));
        getlen = static_cast<std::uint8_t>(getlen + 8);
    }
}

int TLZH::GetBit() {
    FillBits();
    const unsigned i = getbuf;
    getbuf = static_cast<std::uint16_t>(getbuf << 1);
    getlen--;
    return static_cast<int>((i & 0x8000) >> 15);
}

int TLZH::GetByte() {
    FillBits();
    const unsigned i = getbuf;
    getbuf = static_cast<std::uint16_t>(getbuf << 8);
    getlen = static_cast<std::uint8_t>(getlen - 8);
    return static_cast<int>((i & 0xFF00) >> 8);
}

// Writes the l (at most 16) leading bits of c.
void TLZH::Putcode(int l, std::uint16_t c) {
    // The bits of c after the first l must be zero, because they are ORed in and would spoil the
    // next code.
    putbuf = static_cast<std::uint16_t>(putbuf | (c >> putlen));
    putlen = static_cast<std::uint8_t>(putlen + l);
    if (putlen >= 8) {
        WriteByte(static_cast<std::uint8_t>(putbuf >> 8));
        putlen = static_cast<std::uint8_t>(putlen - 8);
        if (putlen >= 8) {
            WriteByte(static_cast<std::uint8_t>(putbuf));
            codesize += 2;
            putlen = static_cast<std::uint8_t>(putlen - 8);
            // Keeps the part of c that did not fit. With 7 bits pending and l = 16, two bytes go
            // out, 9 bits of c are used, and c << 9 leaves its last 7 at the top.
            putbuf = static_cast<std::uint16_t>(c << (l - putlen));
        } else {
            putbuf = static_cast<std::uint16_t>(putbuf << 8);
            codesize++;
        }
    }
}

// The code of c is its path from the root. A much skewed text can make a path longer than 16
// bits; it is written in two pieces rather than cut, so the decoder still finds the leaf.
void TLZH::EncodeChar(unsigned c) {
    std::uint32_t bits = 0;
    int length = 0;
    int k = prnt[c + T];
    do {
        bits >>= 1;
        // Siblings start at an even node, so an odd number means bit 1; DecodeChar adds the bit to
        // son in the same way. Walking up from the leaf and shifting right puts the bit nearest
        // the root first.
        if (k & 1) bits |= 0x80000000u;
        length++;
    } while ((k = prnt[k]) != R);
    if (length > 16) {
        Putcode(16, static_cast<std::uint16_t>(bits >> 16));
        Putcode(length - 16, static_cast<std::uint16_t>(bits & 0xFFFF));
    } else {
        Putcode(length, static_cast<std::uint16_t>(bits >> 16));
    }
    code = bits;
    len = static_cast<std::uint16_t>(length);
    // The tree changes only after the code is written, just as DecodeChar updates after reading;
    // otherwise the two trees would drift apart.
    update(static_cast<int>(c));
}

void TLZH::EncodePosition(unsigned c) {
    // Position 1000 splits into upper part 15, sent as the 6-bit code 100111, and lower part 40,
    // sent as 101000.
    const unsigned i = c >> 6;
    Putcode(p_len[i], static_cast<std::uint16_t>(p_code[i] << 8));
    Putcode(6, static_cast<std::uint16_t>((c & 0x3F) << 10));
}

void TLZH::EncodeEnd() {
    // Sends the last unfinished byte, its unused low bits zero. Without pending bits nothing is
    // written.
    if (putlen) {
        WriteByte(static_cast<std::uint8_t>(putbuf >> 8));
        codesize++;
    }
}

int TLZH::DecodeChar() {
    unsigned c = static_cast<unsigned>(son[R]);
    while (c < static_cast<unsigned>(T)) {
        c += static_cast<unsigned>(GetBit());
        c = static_cast<unsigned>(son[c]);
    }
    c -= T;
    update(static_cast<int>(c));
    return static_cast<int>(c);
}

int TLZH::DecodePosition() {
    // The 8 bits read hold the code and the first 8 - length low bits, so length - 2 are still to
    // come. For position 1000 the byte is 0x9E: upper part 15, length 6, and four more bits
    // complete the 40.
    unsigned i = static_cast<unsigned>(GetByte());
    const unsigned c = static_cast<unsigned>(d_code[i]) << 6;
    int j = d_len[i] - 2;
    while (j--) i = (i << 1) + static_cast<unsigned>(GetBit());
    return static_cast<int>(c | (i & 0x3F));
}

// --- pack and unpack ------------------------------------------------------------------------

void TLZH::LZHPack(std::int32_t& Bytes_Read, const TReadProc& ReadProc, const TWriteProc& WriteProc) {
    // The callbacks are kept by address, so they are good only until this call returns.
    FRead = &ReadProc;
    FWrite = &WriteProc;
    InitLZH();
    try {
        StartHuff();
        InitTree();
        int s = 0;
        int r = N - F;
        // Matches may reach into these spaces, so LZHUnpack must fill its ring the same way.
        std::memset(&text_buf[0], ' ', static_cast<std::size_t>(r));
        bool more = true;
        int length = 0;
        for (; length < F; length++) {
            const std::uint8_t c = ReadByte(more);
            if (!more) break;
            text_buf[r + length] = c;
        }
        textsize = length;
        if (length > 0) {
            // Enters the strings that begin in the spaces first, so that leading blanks find a
            // match. The string at r comes last because its match is the one coded next.
            for (int i = 1; i <= F; i++) InsertNode(r - i);
            InsertNode(r);
        }
        while (length > 0) {
            // A match may run on into bytes beyond the end of the input and is cut to what is
            // left.
            if (match_length > length) match_length = static_cast<std::int16_t>(length);
            if (match_length <= THRESHOLD) {
                match_length = 1;
                EncodeChar(text_buf[r]);
            } else {
                EncodeChar(static_cast<unsigned>(255 - THRESHOLD + match_length));
                EncodePosition(static_cast<unsigned>(match_position));
            }
            // InsertNode overwrites match_length below, so the number of bytes just coded is saved
            // first.
            const int last_match_length = match_length;
            int i = 0;
            for (; i < last_match_length && more; i++) {
                const std::uint8_t c = ReadByte(more);
                if (!more) break;
                // The string at s must leave its tree before its bytes are overwritten, or later
                // searches would compare against the wrong text.
                DeleteNode(s);
                text_buf[s] = c;
                // Keeps the copy behind the ring's end equal to its first F - 1 bytes.
                if (s < F - 1) text_buf[s + N] = c;
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                InsertNode(r);
            }
            textsize += i;
            // Once the input has ended, the window still moves on for the coded bytes without a
            // new one, and length shrinks to 0, which ends the outer loop.
            while (i++ < last_match_length) {
                DeleteNode(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--length) InsertNode(r);
            }
        }
        EncodeEnd();
    } catch (...) {
        // The tables are released on failure too, before the exception goes on to the caller.
        EndLZH();
        throw;
    }
    EndLZH();
    Bytes_Read = textsize;
}

void TLZH::LZHUnpack(std::int32_t TextSize, const TReadProc& ReadProc, const TWriteProc& WriteProc) {
    FRead = &ReadProc;
    FWrite = &WriteProc;
    InitLZH();
    try {
        StartHuff();
        std::memset(&text_buf[0], ' ', N - F);
        int r = N - F;
        // The loop ends by count alone. A TextSize of 0 or less writes nothing, and a match that
        // would pass TextSize is cut short.
        for (std::int32_t count = 0; count < TextSize;) {
            const int c = DecodeChar();
            if (c < 256) {
                WriteByte(static_cast<std::uint8_t>(c));
                text_buf[r++] = static_cast<std::uint8_t>(c);
                r &= N - 1;
                count++;
                continue;
            }
            // Undoes the stored distance: r = 10 and a position of 15 give 4090.
            const int i = (r - DecodePosition() - 1) & (N - 1);
            const int j = c - 255 + THRESHOLD;
            for (int k = 0; k < j && count < TextSize; k++) {
                // Copying byte by byte lets a match overlap its own output: position 0 with length
                // 5 repeats the last byte five times.
                const std::uint8_t b = text_buf[(i + k) & (N - 1)];
                WriteByte(b);
                text_buf[r++] = b;
                r &= N - 1;
                count++;
            }
        }
    } catch (...) {
        EndLZH();
        throw;
    }
    EndLZH();
}
