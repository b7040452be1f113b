#pragma once

class TVOVMethodBody;

// The conversions and the mathematics of the zodOvavo run-time library, as wrapper routines.
// Conversions follow the engine's script rules (an empty value is NaN, halves round to even);
// the trigonometry, Abs, Log and Sqr read their argument with the run-time library's
// value-to-real conversion (empty is 0, a text is read with the user's decimal separator).
namespace zodovavolib {

void CBool(TVOVMethodBody& body);
// The integer's remainder of 256 with the sign of the value: -255 to 255.
void CByte(TVOVMethodBody& body);
// CCurr, CDate and CDbl give the plain number.
void CNumber(TVOVMethodBody& body);
// CInt and CLng: a 32-bit integer, halves to the even neighbour.
void CInteger(TVOVMethodBody& body);

void Abs(TVOVMethodBody& body);
void Exp(TVOVMethodBody& body);
// The largest integer not above the number, and the number cut toward zero, as Integers.
void Int(TVOVMethodBody& body);
void Fix(TVOVMethodBody& body);
// The sign of the value as a rounded integer: 0.4 gives 0.
void Sgn(TVOVMethodBody& body);
// Rnd(a) draws from 0 to a - 1, Rnd(a, b) from a to b - 1, from the process's one generator.
void Rnd(TVOVMethodBody& body);
// Round(x) rounds halves to even; Round(x, d) keeps d decimals of x's 15-digit text, cutting.
void Round(TVOVMethodBody& body);

}  // namespace zodovavolib
