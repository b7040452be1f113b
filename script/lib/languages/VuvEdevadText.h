#pragma once

class TVOVMethodBody;

// The string and ordinal routines of the vuvEdevad run-time library, as wrapper routines.
// Positions count bytes from 1; the routines that change a text write it back into their
// argument, which is the caller's variable when one was passed.
namespace vuvedevadlib {

void Pos(TVOVMethodBody& body);
void Copy(TVOVMethodBody& body);
void Delete(TVOVMethodBody& body);
void Insert(TVOVMethodBody& body);
// Variant addition of the Integer 1, or of argument 1 unchanged when there is one.
void Inc(TVOVMethodBody& body);
void Dec(TVOVMethodBody& body);
// The first byte's code of a text (0 for the empty text), else the value as an integer.
void Ord(TVOVMethodBody& body);

}  // namespace vuvedevadlib
