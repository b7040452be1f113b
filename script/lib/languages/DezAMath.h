#pragma once

class TVOVMethodBody;

// The mathematics of the dezA run-time library, as wrapper routines: each reads its argument with
// the run-time library's value-to-real conversion (empty is 0, a text is read with the user's
// decimal separator, null fails), computes with the C library's double routine and leaves a Double.
namespace dezalib {

void Sqrt(TVOVMethodBody& body);
void Log(TVOVMethodBody& body);
void Exp(TVOVMethodBody& body);
void Tanh(TVOVMethodBody& body);
void Cosh(TVOVMethodBody& body);
void Sinh(TVOVMethodBody& body);
void Atan(TVOVMethodBody& body);
void Acos(TVOVMethodBody& body);
void Asin(TVOVMethodBody& body);
// The angle of the point (x = second argument, y = first argument).
void Atan2(TVOVMethodBody& body);
void Tan(TVOVMethodBody& body);
void Cos(TVOVMethodBody& body);
void Sin(TVOVMethodBody& body);
// Declares the routines above pure (script/host/PureRealRoutines.h), so that compiled loops
// compute them in place.
void RegisterPureMaths();

}  // namespace dezalib
