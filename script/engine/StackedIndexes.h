#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Variant.h"

class TVOVClassEngine;

// Index values a member read or write finds on the machine's argument stack, pushed first to
// last, so the last index lies on top.

// Pops `count` indexes as integers, in source order.
std::vector<std::int32_t> PopStackedIndexes(TVOVClassEngine& engine, int count);
// Pops one value (aliases followed).
Variant PopStackedValue(TVOVClassEngine& engine);
// Takes `count` values nobody reads off the stack, so it stays as the caller left it.
void DropStackedValues(TVOVClassEngine& engine, int count);
// The 0-based position one popped 1-based index names in `text`; a text takes one index only.
std::size_t PopTextPosition(TVOVClassEngine& engine, int indexCount, const std::string& text);

// Reads what `indexCount` (at least 1) stacked indexes select in `value`: a character of a text,
// an element of a script or variant array (`value` is the array's own cell), or, of an object
// without default property, the property the first index names. False, with nothing popped, for
// any other value (an object with a default property among them).
bool ReadStackedElement(TVOVClassEngine& engine, Variant& value, int indexCount, Variant& result);

// Hands the stacked indexes of a read to the value `result` the member `name` gave without them:
// an object's default property takes them, texts and arrays are indexed, an object without
// default property takes the first as a property name. A value that takes no indexes fails with
// "Property "name" not found".
void ApplyStackedIndexes(TVOVClassEngine& engine, const std::string& name, int indexCount, Variant& result);

// Writes `value` where `indexCount` (at least 1) stacked indexes select in `target`: a character of
// a text (the text is replaced by a changed copy, so other holders keep theirs), an element of a
// script or variant array, or, of an object without default property, the property the first
// index names. False, with nothing popped, for any other target.
bool WriteStackedElement(TVOVClassEngine& engine, Variant& target, int indexCount, const Variant& value);

// The store counterpart of ApplyStackedIndexes: `target`, the whole value of the member `name`,
// takes the value at the stacked indexes.
void PutStackedIndexes(TVOVClassEngine& engine, const std::string& name, int indexCount, Variant& target,
                       const Variant& value);
