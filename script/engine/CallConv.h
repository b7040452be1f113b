#pragma once
#include <cstdint>

// The calling conventions a routine heading may name. In this 64-bit program they all call with
// the one x64 convention; they stay as data in headings, definitions and streams, and safecall
// keeps its meaning (an HRESULT returned, the real result through a last pointer argument).
enum TVOVCallConv : std::int32_t { ccRegister = 0, ccPascal = 1, ccCDecl = 2, ccStdCall = 3, ccSafeCall = 4 };
