#pragma once
#include <initializer_list>
#include <string_view>

#include "framework/core/Object.h"

// More of the class registry by name (RegisterClass and FindClass are with the class records).

// Registers the class under a second name too; stored descriptions naming the alias make the class.
void RegisterClassAlias(TClass cls, std::string_view alias);
// Takes each class out of the registry, under its own name and every alias.
void UnRegisterClasses(std::initializer_list<TClass> classes);
// Takes out every registered class whose record lies in the module (the program itself when the
// module is null).
void UnRegisterModuleClasses(void* module);
