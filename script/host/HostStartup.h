#pragma once

// The start-up step of host definitions: makes the process-wide definition list, the type
// aliases and the declaration name lists, and registers what every script can use without a
// binding, in this order: the aliases, HRESULT, the records TGUID, TPoint and TRect with their
// fields, the root class TObject with its methods, the interface IUnknown with its three methods,
// the built-in routines, the engine's classes (TVOVArray with its methods), the constants, and
// the routines Format and IntfRefCount; then the operation-code copies of the registration unit.
// FinishHostDefinitions frees all of it.
void InitHostDefinitions();
void FinishHostDefinitions();
