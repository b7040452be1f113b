#pragma once

class TVOVMethodBody;

// The member reader and writer of host dynamic-array types: the called object stands for the
// array (its ExtraPtr is element 0), the member name is the element index in decimal. The value
// is converted by the host-memory conversion with the type's element type. Failures: "Dynamic
// array is not initialized!" without storage, "Index out of range" outside the array's length.
void ReadDynamicArrayElement(TVOVMethodBody& body);
void WriteDynamicArrayElement(TVOVMethodBody& body);
