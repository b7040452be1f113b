#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class TComponent;
class TPersistent;
class TStrings;
struct TPropInfo;

// References between roots. A stored description may name a component of another root
// ("Form2.Button1"); when that root is not there while the description is read, the reference
// waits here until GlobalFixupReferences finds the root through the registered finders.

// Finds a root (a form, a data module) by name; null when it knows none.
using TFindGlobalComponent = TComponent* (*)(std::string_view name);
void RegisterFindGlobalComponent(TFindGlobalComponent finder);
void UnregisterFindGlobalComponent(TFindGlobalComponent finder);
TComponent* FindGlobalComponent(std::string_view name);

// Keeps a reference made in the description of `root`: the property `prop` of `instance` is to
// name `reference` (a path below the root named `rootName`).
void AddGlobalFixup(TComponent* root, TPersistent* instance, const TPropInfo* prop, std::string rootName,
                    std::string reference);
// Sets every waiting reference whose root can now be found, and forgets it.
void GlobalFixupReferences();
// The names of the roots the references from `root`'s description wait for.
void GetFixupReferenceNames(TComponent* root, TStrings* names);
// The names of the objects under `root` whose references wait for the root `referenceRootName`.
void GetFixupInstanceNames(TComponent* root, const std::string& referenceRootName, TStrings* names);
// Makes the references from `root` (every root when null) that wait for `oldRootName` wait for
// `newRootName` instead.
void RedirectFixupReferences(TComponent* root, const std::string& oldRootName, const std::string& newRootName);
// Forgets the references from `root` (every root when null) that wait for `rootName` (for any
// root when it is empty).
void RemoveFixupReferences(TComponent* root, const std::string& rootName);
// Forgets the references of one object (of every object when null).
void RemoveFixups(TPersistent* instance);
// The waiting references, for checking.
std::size_t GlobalFixupCount();

// The component a dotted path names below `root` ("Panel1.Button1"); null when a part names none.
TComponent* FindNestedComponent(TComponent* root, std::string_view namePath);

// Between Begin and End, the reader leaves the components it reads waiting for Loaded, so
// several descriptions that refer to each other can be read first; NotifyGlobalLoading then calls
// Loaded on all of them. The spans nest.
void BeginGlobalLoading();
void NotifyGlobalLoading();
void EndGlobalLoading();
// True inside such a span; the reader then hands its components over with AddGlobalLoaded.
bool GlobalLoadingActive();
void AddGlobalLoaded(TComponent* component);
