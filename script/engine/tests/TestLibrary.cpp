// A small library the library-cache and native-call tests load by name.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" int TessTestLibraryAdd(int a, int b) { return a + b; }

// Routines the native-call tests call as scripts declare them, one per argument or result kind.
extern "C" std::int64_t TessTestLibraryWeighted(int a, int b, int c, int d, int e, int f, int g, int h) {
    return a + 2LL * b + 3LL * c + 4LL * d + 5LL * e + 6LL * f + 7LL * g + 8LL * h;
}

extern "C" double TessTestLibraryMixed(int a, double b, float c, std::int64_t d, double e, float f, int g) {
    return a + b + static_cast<double>(c) + static_cast<double>(d) + e * 10 + static_cast<double>(f) * 100 + g * 1000;
}

extern "C" float TessTestLibraryHalf(float a) { return a / 2; }

extern "C" std::int64_t TessTestLibraryShift(std::int64_t a, int by) { return a << by; }

struct TessSmallRecord {
    std::int32_t X;
    std::int32_t Y;
};
struct TessLargeRecord {
    std::int32_t Items[6];
};

extern "C" int TessTestLibrarySmallProduct(TessSmallRecord r) { return r.X * r.Y; }

// Changes its own copy: the caller's record must stay as it was.
extern "C" int TessTestLibraryLargeSum(TessLargeRecord r) {
    int sum = 0;
    for (std::int32_t& item : r.Items) {
        sum += item;
        item = -1;
    }
    return sum;
}

extern "C" TessSmallRecord TessTestLibraryMakeSmall(int n) { return {n, n + 1}; }

extern "C" TessLargeRecord TessTestLibraryMakeLarge(int n) {
    TessLargeRecord r{};
    for (int i = 0; i < 6; ++i) r.Items[i] = n * (i + 1);
    return r;
}

extern "C" int TessTestLibrarySumOpen(const int* items, std::int64_t high) {
    int sum = 0;
    for (std::int64_t i = 0; i <= high; ++i) sum += items[i];
    return sum;
}

// A COM-layout object: its first word points at a table of methods that take the object first.
namespace {
struct TessCounter;
struct TessCounterTable {
    long (*QueryInterface)(TessCounter*, const void*, void**);
    unsigned long (*AddRef)(TessCounter*);
    unsigned long (*Release)(TessCounter*);
    int (*Add)(TessCounter*, int);
};
struct TessCounter {
    const TessCounterTable* Table;
    int Total;
};
long CounterQuery(TessCounter*, const void*, void** out) {
    *out = nullptr;
    return static_cast<long>(0x80004002L);
}
unsigned long CounterAddRef(TessCounter*) { return 1; }
unsigned long CounterRelease(TessCounter*) { return 1; }
int CounterAdd(TessCounter* self, int n) { return self->Total += n; }
const TessCounterTable kCounterTable = {CounterQuery, CounterAddRef, CounterRelease, CounterAdd};
TessCounter TheCounter = {&kCounterTable, 0};
}  // namespace

extern "C" void* TessTestLibraryCounter() { return &TheCounter; }

// Safecall: an HRESULT comes back, the result through the last pointer.
extern "C" std::int32_t TessTestLibrarySafeDivide(int a, int b, int* result) {
    if (b == 0) return static_cast<std::int32_t>(0x80070057u);
    *result = a / b;
    return 0;
}

extern "C" void TessTestLibraryThrows(int code) { throw std::runtime_error("thrown in the library " + std::to_string(code)); }

// Texts in the engine's native layout (an 8-byte header of reference count and length before the
// characters, allocated from the C heap): the routine returns one through the result pointer.
extern "C" void TessTestLibraryRepeat(char** result, const char* text, int times) {
    const std::size_t length = std::strlen(text) * static_cast<std::size_t>(times);
    auto* header = static_cast<std::int32_t*>(std::calloc(1, 8 + length + 1));
    header[0] = 1;
    header[1] = static_cast<std::int32_t>(length);
    char* chars = reinterpret_cast<char*>(header + 2);
    for (int i = 0; i < times; ++i) std::memcpy(chars + std::strlen(text) * static_cast<std::size_t>(i), text, std::strlen(text));
    *result = chars;
}

// A variant holding a double: the type code 5 in the first two bytes, the value at offset 8.
extern "C" void TessTestLibraryVariantHalf(unsigned char* result, double value) {
    const std::uint16_t code = 5;
    const double half = value / 2;
    std::memcpy(result, &code, sizeof code);
    std::memcpy(result + 8, &half, sizeof half);
}
