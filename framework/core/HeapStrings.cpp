/*
 * Pairs new with delete for texts and calloc with free for blocks.
 */
#include "framework/core/HeapStrings.h"

#include <cstdlib>
#include <new>

PString NewStr(std::string_view text) { return new std::string(text); }

void DisposeStr(PString text) { delete text; }

void AssignStr(PString& target, std::string_view text) {
    // The old text is freed last, so `text` may be a view into it.
    PString old = target;
    target = NewStr(text);
    DisposeStr(old);
}

void AppendStr(std::string& dest, std::string_view text) { dest += text; }

void* AllocMem(std::size_t size) {
    void* block = std::calloc(1, size ? size : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

void FreeMem(void* block) { std::free(block); }
