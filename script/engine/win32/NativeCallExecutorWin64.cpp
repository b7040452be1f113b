// The x64 call of a host routine from a word list. The routine is a few instructions of assembly
// with full unwind information (a frame pointer, its saved registers), so that an exception the
// called routine throws unwinds through it to the engine instead of ending the process.
#include <array>
#include <vector>

#include "script/engine/NativeCallExecutor.h"

extern "C" std::uint64_t TessCallNativeX64(void* code, const std::uint64_t* words, std::uint64_t count,
                                           std::uint64_t* xmm0);

// rcx = code, rdx = words (at least four), r8 = word count, r9 = where XMM0 goes afterwards.
// The first four words go into both their integer and their floating register (the callee reads
// the one its parameter type names); the others into the stack slots above the 32-byte home area.
__asm__(R"(
    .text
    .p2align 4
    .globl TessCallNativeX64
    .def TessCallNativeX64; .scl 2; .type 32; .endef
    .seh_proc TessCallNativeX64
TessCallNativeX64:
    pushq %rbp
    .seh_pushreg %rbp
    pushq %rsi
    .seh_pushreg %rsi
    pushq %rdi
    .seh_pushreg %rdi
    pushq %rbx
    .seh_pushreg %rbx
    subq $8, %rsp
    .seh_stackalloc 8
    movq %rsp, %rbp
    .seh_setframe %rbp, 0
    .seh_endprologue
    movq %rcx, %r10
    movq %rdx, %rsi
    movq %r8, %rdi
    movq %r9, %rbx
    movq %rdi, %rax
    cmpq $4, %rax
    jae 1f
    movq $4, %rax
1:
    addq $1, %rax
    andq $-2, %rax
    shlq $3, %rax
    subq %rax, %rsp
    movq $4, %rcx
2:
    cmpq %rdi, %rcx
    jae 3f
    movq (%rsi,%rcx,8), %rax
    movq %rax, (%rsp,%rcx,8)
    incq %rcx
    jmp 2b
3:
    movq 0(%rsi), %rcx
    movq 8(%rsi), %rdx
    movq 16(%rsi), %r8
    movq 24(%rsi), %r9
    movq %rcx, %xmm0
    movq %rdx, %xmm1
    movq %r8, %xmm2
    movq %r9, %xmm3
    callq *%r10
    movq %xmm0, (%rbx)
    leaq 8(%rbp), %rsp
    popq %rbx
    popq %rdi
    popq %rsi
    popq %rbp
    retq
    .seh_endproc
)");

TVOVNativeReturn ExecuteNativeCall(void* code, std::span<const TVOVNativeWord> words, TVOVResultSource) {
    std::array<std::uint64_t, kInlineNativeWords> inlineBits{};
    std::vector<std::uint64_t> heapBits;
    std::uint64_t* bits = inlineBits.data();
    if (words.size() > inlineBits.size()) {
        heapBits.resize(words.size());
        bits = heapBits.data();
    }
    for (std::size_t i = 0; i < words.size(); ++i) bits[i] = words[i].Bits;
    TVOVNativeReturn result;
    result.Integer = TessCallNativeX64(code, bits, words.size(), &result.Float);
    return result;
}
