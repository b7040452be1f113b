#pragma once
#include "framework/base/Exception.h"

// An index, count or capacity outside a list's range.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// A string list asked to do what it cannot: a bad index, a duplicate it refuses, an insert into
// a sorted list.
class EStringListError : public Exception {
public:
    using Exception::Exception;
};

// "リストのインデックスが範囲を超えています (%d)"
constexpr const char* SListIndexError =
    "\x83\x8a\x83\x58\x83\x67\x82\xcc\x83\x43\x83\x93\x83\x66\x83\x62\x83\x4e\x83\x58\x82\xaa\x94\xcd\x88\xcd\x82\xf0"
    "\x92\xb4\x82\xa6\x82\xc4\x82\xa2\x82\xdc\x82\xb7 (%d)";
constexpr const char* SListCapacityError = "List capacity out of bounds (%d)";
constexpr const char* SListCountError = "List count out of bounds (%d)";
constexpr const char* SDuplicateString = "String list does not allow duplicates";
constexpr const char* SSortedListError = "Operation not allowed on sorted string list";
constexpr const char* SDuplicateItem = "List does not allow duplicates ($0%x)";
constexpr const char* SBitsIndexError = "Bits index out of range";

// A bit index outside a bit set, or a negative size.
class EBitsError : public Exception {
public:
    using Exception::Exception;
};
