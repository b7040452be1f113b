#pragma once

// A host routine's work when it computes a double from double arguments and nothing else: no
// cell, object or host state is read or written. It gives false where the routine would fail
// (the routine itself then runs and raises its error), and otherwise the very double the routine
// leaves. A compiled loop calls it on its registers instead of making the host call.
using TPureRealRoutine = bool (*)(const double* arguments, double& result);
