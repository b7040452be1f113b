#pragma once
// The catch-all readers of the library's classes, which an object of them may stand in for.
#include "script/host/DefinitionKinds.h"

class TZOVOrovuzObject;

// Whether a member the object's class does not know reaches `reader`, and that as a wrapper: the
// host call would hand the name to it and do nothing else.
bool ReadsUnknownMembersBy(const TZOVOrovuzObject& object, TVOVMethodImpl reader);
