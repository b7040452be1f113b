/*
 * Declares numeric functions that share one signature, so that each can be held as a plain
 * function pointer and called without knowing how many arguments it takes. List functions use
 * LastIndex to find the end of Values; the others ignore it and read fixed positions, so too short
 * an array would be read past its end. Failures leave as exceptions, not as special return values.
 */
#pragma once

// The arithmetic and logic add-ins. Each takes the argument values and the index of the last one;
// the calculator has checked their number against the add-in's bounds.
namespace calcaddins {

double Not(const double* Values, int LastIndex);
double Div(const double* Values, int LastIndex);
double Abs(const double* Values, int LastIndex);
// Reads neither parameter, so it needs no argument values.
double Pi(const double* Values, int LastIndex);
double Sqrt(const double* Values, int LastIndex);
double Ceil(const double* Values, int LastIndex);
double Trunc(const double* Values, int LastIndex);
double Floor(const double* Values, int LastIndex);
double Sin(const double* Values, int LastIndex);
double Cos(const double* Values, int LastIndex);
double Tan(const double* Values, int LastIndex);
double ArcSin(const double* Values, int LastIndex);
double ArcCos(const double* Values, int LastIndex);
double ArcTan(const double* Values, int LastIndex);
double Sinh(const double* Values, int LastIndex);
double Cosh(const double* Values, int LastIndex);
double Tanh(const double* Values, int LastIndex);
double Sum(const double* Values, int LastIndex);
double Min(const double* Values, int LastIndex);
double Max(const double* Values, int LastIndex);
double Average(const double* Values, int LastIndex);
// Needs two values or more; a single one passes the add-in's minimum of 1 and is refused here with
// EInvalidOp.
double StdDev(const double* Values, int LastIndex);
double If(const double* Values, int LastIndex);
double Compare(const double* Values, int LastIndex);
double Sign(const double* Values, int LastIndex);
double IsOdd(const double* Values, int LastIndex);
double IsEven(const double* Values, int LastIndex);
double IsNot(const double* Values, int LastIndex);
double IsMinus(const double* Values, int LastIndex);
double IsPlus(const double* Values, int LastIndex);
double And(const double* Values, int LastIndex);
double Or(const double* Values, int LastIndex);

}  // namespace calcaddins
