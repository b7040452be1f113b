#pragma once

// Puts the standard and common control classes into the class registry, so stored descriptions
// can name them.
void RegisterControlClasses();
