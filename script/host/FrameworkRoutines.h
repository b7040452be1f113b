#pragma once

// The start-up registrations bound to our own framework's routines through typed adaptors: the
// root class TObject and its methods; the engine's classes TVOVDelegate, TVOVError and TVOVArray
// with the array's methods; and the routines Format and IntfRefCount.
void RegisterRootClass();
void RegisterEngineClasses();
void RegisterFormatRoutines();
