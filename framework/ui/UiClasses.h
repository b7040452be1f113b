#pragma once

// Puts the framework's control, form and graphics classes into the class registry, so stored
// descriptions can name them.
void RegisterUserInterfaceClasses();
// Menus, actions, tool bars and status bars.
void RegisterCommandClasses();
