#pragma once

// The start-up step of host definitions: makes the process-wide definition list, the type
// aliases and the declaration name lists, and registers what every script can use without a
// binding: the aliases, HRESULT, the records TGUID, TPoint and TRect with their fields, the
// interface IUnknown with its three methods, and the constants. (The root class's methods, the
// built-in routines, the engine's own classes and the natively called routines join this step
// when their typed adaptors exist.) FinishHostDefinitions frees all of it.
void InitHostDefinitions();
void FinishHostDefinitions();
