#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/core/Object.h"

enum TActiveXRegType { axrComponentOnly, axrIncludeDescendants };

// What a package declares about its component classes: the palette page each sits on, the
// classes shown without an icon and those kept from being offered as system controls. The
// framework only keeps the record; nothing in the program reads it.
struct TComponentRegistration {
    std::string Page;
    TClass Class;
};
void RegisterComponents(const std::string& page, std::initializer_list<TClass> componentClasses);
void RegisterNoIcon(std::initializer_list<TClass> componentClasses);
void RegisterNonActiveX(std::initializer_list<TClass> componentClasses, TActiveXRegType axRegType);

std::vector<TComponentRegistration> RegisteredComponents();
std::vector<TClass> RegisteredNoIcon();
std::vector<std::pair<TClass, TActiveXRegType>> RegisteredNonActiveX();

// The designer that edits a component's root; there is no designer in this program, so none.
class TComponent;
inline void* FindRootDesigner(TComponent*) { return nullptr; }

// The group the classes registered next belong to; a number the program may set and read.
extern int CurrentGroup;
