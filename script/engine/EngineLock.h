#pragma once

class TMultiReadExclusiveWriteSynchronizer;

// The engine-wide lock over the list of engines and the global definition list (with the host
// variables registered in it): compiling reads under the read side; adding or removing an engine,
// adding a dynamic-array type, writing a registered host variable and setting the current-object
// variables of a host accessor call take the write side.
void InitEngineLock();
void FinishEngineLock();
TMultiReadExclusiveWriteSynchronizer& EngineLock();

void _BeginRead();
void _EndRead();
void _BeginWrite();
void _EndWrite();
