#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/base/Exception.h"

class TStream;

class ElzhException : public Exception {
public:
    using Exception::Exception;
};

inline const std::string SLzhNoMemory = "LZH : Cannot get memory for dictionary tables";
inline const std::string SLzhFreeError = "LZH : Error freeing memory for dictionary tables";

// The LZ coder of theme files: a sliding dictionary of 4096 bytes whose output symbols (literal
// bytes and match lengths) go through an adaptive Huffman tree, and whose match positions get a
// fixed prefix code. Every byte goes in and out through the callbacks, one byte per call; the
// size of the text is the caller's to store.
class TLZH {
public:
    // Fills up to NBytes bytes into DTA and reports how many it delivered.
    using TReadProc = std::function<void(void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Got)>;
    // Takes NBytes bytes from DTA and reports how many it took.
    using TWriteProc = std::function<void(const void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Put)>;
    // Where the coder's tables come from: null when there is no memory (std::malloc by default).
    using TTableAllocator = void* (*)(std::size_t Bytes);

    TLZH();
    ~TLZH();
    TLZH(const TLZH&) = delete;
    TLZH& operator=(const TLZH&) = delete;

    // Compresses everything ReadProc delivers up to the first call that delivers no byte, and
    // returns the number of bytes read in Bytes_Read.
    void LZHPack(std::int32_t& Bytes_Read, const TReadProc& ReadProc, const TWriteProc& WriteProc);
    // Decodes the stream ReadProc delivers until TextSize bytes are written; a stream that ends
    // early reads as zero bits.
    void LZHUnpack(std::int32_t TextSize, const TReadProc& ReadProc, const TWriteProc& WriteProc);

    // Callbacks bound to InputStream and OutputStream.
    void GetBlockStream(void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Got);
    void PutBlockStream(const void* DTA, std::uint16_t NBytes, std::uint16_t& Bytes_Put);
    TReadProc StreamReader();
    TWriteProc StreamWriter();

    TStream* InputStream = nullptr;
    TStream* OutputStream = nullptr;

    // Lets a test make the table allocation fail.
    void SetTableAllocator(TTableAllocator Allocator) { FAllocator = Allocator; }

private:
    struct TFree {
        void operator()(void* p) const;
    };
    template <class T>
    using TTable = std::unique_ptr<T[], TFree>;
    template <class T>
    TTable<T> AllocateTable(std::size_t Count);

    void InitLZH();
    void EndLZH();

    // The dictionary's binary search trees, one per first byte.
    void InitTree();
    void InsertNode(int r);
    void DeleteNode(int p);

    // The adaptive Huffman tree of the symbols.
    void StartHuff();
    void reconst();
    void update(int c);

    void FillBits();
    int GetBit();
    int GetByte();
    void Putcode(int l, std::uint16_t c);
    void EncodeChar(unsigned c);
    void EncodePosition(unsigned c);
    void EncodeEnd();
    int DecodeChar();
    int DecodePosition();

    std::uint8_t ReadByte(bool& got);
    void WriteByte(std::uint8_t b);

    TTable<std::uint8_t> text_buf;
    TTable<std::int16_t> lson, rson, dad;
    TTable<std::uint16_t> freq;
    TTable<std::int16_t> prnt, son;

    std::uint16_t getbuf = 0;
    std::uint8_t getlen = 0;
    std::uint16_t putbuf = 0;
    std::uint8_t putlen = 0;
    std::int32_t textsize = 0;
    std::int32_t codesize = 0;
    std::int16_t match_position = 0;
    std::int16_t match_length = 0;
    std::uint32_t code = 0;
    std::uint16_t len = 0;

    const TReadProc* FRead = nullptr;
    const TWriteProc* FWrite = nullptr;
    TTableAllocator FAllocator;
};
