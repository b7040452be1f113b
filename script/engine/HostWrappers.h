#pragma once
#include "framework/core/Object.h"

class IInterface;
class TVOVClassEngine;
class TZOVOrovuzObject;

// The script object of a host instance: the engine's existing wrapper when the instance's own
// class has a record, else a new wrapper of the record of its class or nearest registered
// ancestor (RunStage 1). Without a record: null, or with `create` the failure
// "Class "%s" not imported". The host instance is never owned (script arrays excepted: their
// wrapper frees them).
TZOVOrovuzObject* DelphiInstanceToScriptObject(TObject* instance, TVOVClassEngine& engine, bool create);
// A new wrapper of an instance made just now, which no wrapper can hold yet (a wrapper is found
// only while its instance keeps the serial it had when wrapped): the searches for one are skipped.
TZOVOrovuzObject* WrapNewInstance(TObject* instance, TVOVClassEngine& engine);
// A new wrapper of a host class (its record found by name); "Class "%s" not imported" without one.
TZOVOrovuzObject* DelphiClassToScriptObject(TClass cls, TVOVClassEngine& engine);
// A new wrapper holding a counted reference to the interface, of the record named like the
// implementing object's class with "I" for its first letter; null when there is none.
TZOVOrovuzObject* InterfaceToScriptObject(IInterface* intf, TVOVClassEngine& engine);
