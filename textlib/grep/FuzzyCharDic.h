#pragma once
#include <string>
#include <vector>

// A character dictionary: groups whose members count as equal. A member may be several
// characters long.
using RECharGroup = std::vector<std::string>;
using RECharDic = std::vector<RECharGroup>;

// The built-in dictionary of 145 groups: full-width and half-width forms, hiragana and katakana,
// voiced forms written with a separate sound mark, kanji numerals. Built once, on first use.
const RECharDic& RE_FuzzyCharDic();
