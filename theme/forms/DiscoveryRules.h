#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "theme/data/SkinSettings.h"
#include "theme/data/SkinnerKinds.h"

// Which control skinner a control of a themed window gets, decided from what is known of the
// control (its class and ancestors, tag, window style, a few published properties) and of the
// theme (the kinds it covers, its disable tag, its list of foreign classes, whether it has tabs).
// Nothing here touches a window: the form skinner gathers the facts and carries the steps out.

// Window style bits the rules test.
inline constexpr std::uint32_t StyleVScroll = 0x00200000;
inline constexpr std::uint32_t StyleHScroll = 0x00100000;

// What discovery knows of one framework (or foreign) control.
struct TControlFacts {
    std::string ClassName;               // as the class spells it
    std::vector<std::string> Ancestry;   // the class and its ancestors, nearest first
    std::int64_t Tag = 0;
    bool IsWinControl = true;            // it has (or can have) a window of its own
    std::uint32_t Style = 0;             // the window's style
    bool HasBorder = false;              // its window rectangle is larger than its client rectangle
    // A published property as text (enumerations by name, integers in decimal), "" when the
    // control has none of that name.
    std::function<std::string(std::string_view)> Property;

    // The class or one of its ancestors has this name (exactly).
    bool Is(std::string_view className) const;
    std::string UpperClassName() const;
    std::string PropertyText(std::string_view name) const { return Property ? Property(name) : std::string(); }
};

// What discovery needs of the theme component and the form skinner.
struct TDiscoveryTheme {
    TSkinControlTypes SkinControls;
    std::int64_t DisableTag = 99;
    std::vector<std::string> Skin3rd;    // lines "class=kind"
    bool HasTabs = false;                // the theme has a Tabs object
    bool FrameSkinned = false;           // the form's frame (and menu bar) is themed

    bool Has(TSkinControlType type) const { return SkinControls.Contains(type); }
    bool TabTheme() const { return Has(TSkinControlType::xcTab) && HasTabs; }
};

// What discovery does to a control or window, in order.
enum class TDiscoveryAction {
    daAttach,            // Choice on the control (or window)
    daAttachEachChild,   // Choice on every child control
    daAttachFirstChild,  // Choice on the window's first child window
    daEmbedScrollbars,   // each child: a scroll bar its scroll-bar skinner, a scrolling control a scroll skinner
    daAddCompChildren,   // AddComp on every child control, with no container
    daInitChildCtrl,     // discovery over the child controls
    daInitControlA,      // discovery over what the control owns
    daInitHwndControls,  // discovery over the child windows
    daSetProperty,       // published Name := Value
    daToolButtonMenu,    // the tool button's menu item drawn by the theme
    daCoolBarColours,    // every band wears the face colour
    daToolBarDraw,       // the tool bar's custom-draw events, where not assigned
    daFaceColour,        // the framework control behind the window wears the face colour
    daDisableControl,    // the tag passes to the children of radio and check groups
};

struct TDiscoveryStep {
    TDiscoveryAction Action;
    TSkinnerChoice Choice{};
    std::string Name{}, Value{};

    bool operator==(const TDiscoveryStep&) const = default;
};

// What ended a decision.
enum class TDiscoveryRule {
    drDisabled,    // the tag equals the disable tag
    drEvent,       // the theme component's OnSkinControl gave a skinner
    drForeign,     // a Skin3rd line names the class
    drExcluded,    // a class that is never themed
    drTable,       // a row of the built-in table
    drNoRow,       // nothing matched: left alone
};

struct TDiscoveryDecision {
    TDiscoveryRule Rule = TDiscoveryRule::drNoRow;
    int Row = 0;                         // the table row (1-based) for drTable
    std::string ForeignKind;             // the Skin3rd kind for drForeign
    std::vector<TDiscoveryStep> Steps;

    // The skinner the control itself gets (skNone when none).
    TSkinnerKind Kind() const;
};

// Rule 1: a control tagged with the disable tag is left alone (and hands its tag on).
bool IsDisabled(const TControlFacts& control, const TDiscoveryTheme& theme);
TDiscoveryDecision DisabledDecision(const TControlFacts& control);
// Whether a control's class passes the disable tag to its children.
bool PassesTagToChildren(std::string_view className);

// Rules 5 and 6: the foreign-class list, the classes never themed, then the built-in table.
TDiscoveryDecision DecideControl(const TControlFacts& control, const TDiscoveryTheme& theme);

// The kind a Skin3rd line gives the class (lower-cased, at most 50 characters), or none when no
// line names it.
std::optional<std::string> Find3rdKind(std::string_view className, const std::vector<std::string>& skin3rd);
// What a Skin3rd kind does to a control of that class.
TDiscoveryDecision DecideForeign(const TControlFacts& control, std::string_view kind, const TDiscoveryTheme& theme);

// A control that scrolls: a window control with a scroll bar in its style, or a list, memo, tree
// or scroll box.
bool IsScrollControl(const TControlFacts& control);
// What a child of an "embedscrollbar" control gets (skNone when nothing).
TSkinnerChoice EmbeddedScrollChoice(const TControlFacts& child);
// The edit skinner only when the control has a border.
TSkinnerChoice DoSkinEditChoice(const TControlFacts& control, const TDiscoveryTheme& theme);

// A plain child window by its class name (compared without regard to case) and style.
TDiscoveryDecision DecideWindow(std::string_view className, std::uint32_t style, const TDiscoveryTheme& theme);
