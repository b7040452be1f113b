#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "framework/core/Set.h"
#include "framework/core/TypeInfo.h"

// What a theme component lets its manager theme, and how: the kinds of control, the options, the
// form type, the container kinds, and the built-in list of foreign control classes.

enum class TSkinControlType {
    xcMainMenu, xcPopupMenu, xcMenuItem, xcToolbar, xcControlbar, xcCombo, xcCheckBox, xcRadioButton, xcProgress,
    xcScrollbar, xcEdit, xcButton, xcBitBtn, xcSpeedButton, xcSpin, xcPanel, xcGroupBox, xcStatusBar, xcTab,
    xcTrackBar, xcSystemMenu, xcFastReport
};
using TSkinControlTypes = TSet<TSkinControlType>;

enum class TSkinOption {
    xoMDIScrollbar, xoMenuMerge, xoTransparent, xoPreview, xoParentBackGround, xoNoFocusRect, xoToolbarBK,
    xoMDIChildBorder, xoMenuBG, xoFormScrollbar
};
using TSkinOptions = TSet<TSkinOption>;

enum class TSkinFormType { sfMainform, sfOnlyThisForm, sfDialog, sfDLL };

enum class TWinContainer {
    xccForm, xccFrame, xccToolbar, xccCoolbar, xccControlbar, xccPanel, xccScrollBox, xccGroupBox, xccTabSheet,
    xccPageScroller
};
using TWinContainers = TSet<TWinContainer>;

// Every kind but the menu items and the report designer's controls.
TSkinControlTypes DefaultSkinControls();
inline constexpr TSkinOptions DefaultSkinOptions{TSkinOption::xoPreview, TSkinOption::xoToolbarBK};
TWinContainers AllWinContainers();

// The rows "class=kind" a new component's Skin3rd list starts with, in their order (three repeat).
std::span<const char* const> DefaultSkin3rdRows();

namespace TypeInfos {
extern const TTypeInfo SkinControlType;
extern const TTypeInfo SkinControlTypes;
extern const TTypeInfo SkinOption;
extern const TTypeInfo SkinOptions;
extern const TTypeInfo SkinFormType;
}  // namespace TypeInfos
