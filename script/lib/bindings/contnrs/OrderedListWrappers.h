#pragma once
#include "script/host/DefinitionKinds.h"

// The ordered lists' members that read the engine's argument block: the Self cell's host
// instance, the arguments and the result.
namespace contnrs_wrappers {

void Create(TVOVMethodBody& body);
void Count(TVOVMethodBody& body);
void AtLeast(TVOVMethodBody& body);
void Push(TVOVMethodBody& body);
void Pop(TVOVMethodBody& body);
void Peek(TVOVMethodBody& body);

}  // namespace contnrs_wrappers
