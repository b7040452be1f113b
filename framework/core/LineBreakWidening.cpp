#include "framework/core/LineBreakWidening.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace textscan {

void WidenLoneBreaks(char* text, std::size_t length, std::size_t widened, char lone) {
    std::size_t from = length;
    std::size_t to = widened;
#if defined(__SSE2__)
    // Sixteen bytes are stored at once, the bytes before a step's last break included. Those land
    // where later steps write again, and while the text has moved by sixteen or more they land
    // above every byte still to be read.
    const __m128i wanted = _mm_set1_epi8(lone);
    while (from >= 16 && to - from >= 16) {
        const __m128i step = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + from - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(text + to - 16), step);
        const auto breaks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(step, wanted)));
        if (breaks == 0) {
            from -= 16;
            to -= 16;
            continue;
        }
        const std::size_t after = static_cast<std::size_t>(__builtin_clz(breaks)) - 16;  // bytes after the last break
        from -= after + 1;
        to -= after + 2;
        text[to] = '\r';
        text[to + 1] = '\n';
    }
#endif
    while (to != from) {
        const char c = text[--from];
        if (c == lone) {
            text[--to] = '\n';
            text[--to] = '\r';
        } else {
            text[--to] = c;
        }
    }
}

}  // namespace textscan
