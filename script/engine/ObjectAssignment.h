#pragma once
#include "framework/core/Variant.h"

class TZOVOrovuzObject;

// Whether putting the object `source` holds over what `target` holds is one copy from cell to
// cell, as an assignment's in-place way makes it: a live object the run made (no structure, which
// is copied, nor interface, which is handed over) over nothing or over another object the run
// made. When it is, the replaced object and the one put over it are counted up as the rows count
// them (both are kept for the run); otherwise nothing is counted and the rows' general way must
// assign.
bool CountPlainObjectAssignment(const Variant& source, const Variant& target);
// The same for the live object put and the live object it replaces (null for none).
bool CountPlainObjectAssignment(TZOVOrovuzObject& object, TZOVOrovuzObject* replaced);
