#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "theme/data/SkinSettings.h"

// The theme manager's decisions, made over what it learnt of a window, so that they read and test
// apart from the hook that gathers it.

// What the manager asks of a window before theming it.
struct TSkinWindowInfo {
    std::string ClassName;
    std::uint32_t Style = 0;
    std::uint32_t ExStyle = 0;
    std::string ParentClassName;   // empty without a parent
    bool HasArea = true;           // the window rectangle is not empty
    bool AnswersSkinned = false;   // answered the "already themed?" message with 1
    bool HasSkinner = false;       // the manager holds a form skinner for it
    bool OwnModule = false;        // created by this module
    bool HasForm = false;          // a framework form (or control) owns the window
    std::int64_t FormTag = 0;
};

inline constexpr std::uint32_t SkinWsChild = 0x40000000;
inline constexpr std::uint32_t SkinWsExMdiChild = 0x00000040;
inline constexpr std::uint32_t SkinDsSetForeground = 0x200;

// The filter of a new window's theming that refused it, in the order they are asked.
enum class TSkinRefusal {
    None, Skinned, Nested, ForeignWindow, NoArea, TaggedOut, PopupEditWindow, ApplicationWindow
};

// A child window that is not an MDI child (a form placed inside another).
bool NestedForm(const TSkinWindowInfo& window);

// The fixed filters of theming a window (the component's and the application's say come after);
// `force` skips the nested-window test.
TSkinRefusal AddFormFilter(const TSkinWindowInfo& window, bool force);

// The manager's own say before a window is themed, while there is a main component with these
// options: preview windows only with xoPreview, never a system dialog that forces itself forward.
bool BeforeSkinAllows(const TSkinWindowInfo& window, TSkinOptions mainOptions);

// The component's say when the application gives none: the month calendar never, the report
// designer's windows not while xcFastReport is chosen.
bool FormSkinAllows(const std::string& className, TSkinControlTypes controls);

// One registered theme component, as the choice of a window's component needs it.
struct TSkinDataChoice {
    TSkinFormType FormType = TSkinFormType::sfMainform;
    std::uintptr_t OwnerWindow = 0;  // the owner form's window, 0 without one
};

// The index of the component that themes the window, -1 when none is registered.
int ChooseSkinData(std::span<const TSkinDataChoice> components, std::uintptr_t window,
                   const std::string& className);

// Popup menus of the kind being opened (0 context, 1 drop-down of a menu bar, 2 system menu) are
// themed only when the component themes that kind.
bool MenuKindAllows(int menuKind, TSkinControlTypes controls);

// The lower-case copy of a class name (ASCII letters only, as window classes are compared).
std::string LowerClassName(const std::string& name);
