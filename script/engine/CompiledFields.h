#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/engine/CompiledStretch.h"
#include "framework/core/Variant.h"

class TVOVCode;
class TVOVSymbolTable;

// Whether rows n and n + 1 are a field read the rows make in one step, its words in `read` (all
// but its registers); the read's value cell is found as a run would find it.
bool FieldReadAt(const TVOVCode& code, TVOVSymbolTable& table, std::int32_t n, TStretchField& read);
// The value cell of a field read as the rows would find it now: null when the holder does not
// hold a live object of the remembered class with the field at its place, or the reference
// symbol is not as the rows' last read of it left it.
const Variant* FieldValueCell(const TStretchField& read, TVOVSymbolTable& table);
// At a run's entry: each read's value cell into its Held register, once the registers' cells
// are loaded (`at`, `count` of them). False when a read cannot be made in one step now, or a
// value cell is a register's cell.
bool FindFieldCells(const std::vector<TStretchField>& reads, TVOVSymbolTable& table, Variant* const* at, std::size_t count,
                    TNativeSlot* slots);
