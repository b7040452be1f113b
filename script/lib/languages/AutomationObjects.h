#pragma once
#include <vector>

#include "framework/core/Variant.h"

class TVOVMethodBody;

// The script class ActiveXObject: a script constructs one from a ProgID and then reads, writes
// and calls the server's members by name, each access a late-bound call made when it runs.
//
// InitAutomationObjects readies COM on the start-up thread (the script thread) and registers the
// class with its two member hooks and its constructor under "New", "Create" and "ActiveXObject";
// it registers once however often it runs, and FinishAutomationObjects only counts back.
void InitAutomationObjects();
void FinishAutomationObjects();

// The constructor: a holder joins the engine's list (which releases it at the run-stage reset),
// becomes the constructed object's instance, and gets the server made from argument 0's ProgID.
void Create_ActiveXObject(TVOVMethodBody& body);
// Every member read or method call of an automation object.
void ActiveXObject_Invoke(TVOVMethodBody& body);
// Every member write of an automation object; the value is the last argument.
void ActiveXObject_PutProperty(TVOVMethodBody& body);

// The call's arguments as the server receives them, in call order: a Boolean as the Integer 1
// or 0, an automation object as its dispatch interface, anything else unchanged. A script object
// of another class raises EOleError before anything is sent.
std::vector<Variant> AutomationArguments(const TVOVMethodBody& body);
