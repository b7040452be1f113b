#pragma once

class TVOVMethodBody;

// The Math functions of vezAderAzarir scripts, static members over Doubles. The engine's NaN and
// infinities are ordinary large Doubles: they pass through as numbers, and a result IEEE arithmetic
// would make NaN or infinite raises the framework's floating-point error instead.
namespace vezAderAzarir {

void MathAbs(TVOVMethodBody& body);
void MathAcos(TVOVMethodBody& body);
void MathAsin(TVOVMethodBody& body);
void MathAtan(TVOVMethodBody& body);
void MathAtan2(TVOVMethodBody& body);
void MathCeil(TVOVMethodBody& body);
void MathCos(TVOVMethodBody& body);
void MathExp(TVOVMethodBody& body);
void MathFloor(TVOVMethodBody& body);
void MathLog(TVOVMethodBody& body);
void MathMax(TVOVMethodBody& body);
void MathMin(TVOVMethodBody& body);
void MathPow(TVOVMethodBody& body);
void MathRandom(TVOVMethodBody& body);
void MathRound(TVOVMethodBody& body);
void MathSin(TVOVMethodBody& body);
void MathSqrt(TVOVMethodBody& body);
void MathTan(TVOVMethodBody& body);

// x rounded to the nearest integer, a tie to the even neighbour.
double RoundHalfEven(double x);

}  // namespace vezAderAzarir
