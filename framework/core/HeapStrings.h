#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Texts and blocks on the heap that their owner frees by hand.
using PString = std::string*;

// A text of its own on the heap; DisposeStr frees it (nullptr is allowed and ignored).
PString NewStr(std::string_view text);
void DisposeStr(PString text);
// Frees what `target` held and gives it a new text.
void AssignStr(PString& target, std::string_view text);
void AppendStr(std::string& dest, std::string_view text);

// A zeroed block of `size` bytes; FreeMem frees it.
void* AllocMem(std::size_t size);
void FreeMem(void* block);
