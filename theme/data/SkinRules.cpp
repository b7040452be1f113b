/*
 * Decides whether a window is themed, by which component, and for which kinds of menu. The
 * functions work on values the caller has already gathered: they ask no window anything and keep
 * no state between calls. Where a function makes several tests, the first that matches settles the
 * answer, so their order is part of the result. Some class names are compared exactly and others
 * through LowerClassName, where case must not matter.
 */
#include "theme/data/SkinRules.h"

namespace {
bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

std::string LowerClassName(const std::string& name) {
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

bool NestedForm(const TSkinWindowInfo& window) {
    return (window.Style & SkinWsChild) && !(window.ExStyle & SkinWsExMdiChild) &&
           LowerClassName(window.ParentClassName) != "mdiclient";
}

TSkinRefusal AddFormFilter(const TSkinWindowInfo& window, bool force) {
    // This test comes before `force` is looked at, so even a forced call does not theme a window
    // twice.
    if (window.AnswersSkinned || window.HasSkinner) return TSkinRefusal::Skinned;
    if (!force && NestedForm(window)) return TSkinRefusal::Nested;
    if (!window.HasForm && !window.OwnModule && window.ClassName != "#32770") return TSkinRefusal::ForeignWindow;
    // An MDI child passes with an empty rectangle; other windows need an area.
    if (!window.HasArea && !(window.ExStyle & SkinWsExMdiChild)) return TSkinRefusal::NoArea;
    // The number itself, whatever the component's DisableTag says.
    if (window.HasForm && window.FormTag == 99) return TSkinRefusal::TaggedOut;
    if (Contains(window.ClassName, "TcxPopupEditPopupWindow")) return TSkinRefusal::PopupEditWindow;
    if (window.ClassName == "TApplication") return TSkinRefusal::ApplicationWindow;
    return TSkinRefusal::None;
}

bool BeforeSkinAllows(const TSkinWindowInfo& window, TSkinOptions mainOptions) {
    if (!mainOptions.Contains(TSkinOption::xoPreview) && Contains(LowerClassName(window.ClassName), "preview"))
        return false;
    return !(window.ClassName == "#32770" && (window.Style & SkinDsSetForeground));
}

bool FormSkinAllows(const std::string& className, TSkinControlTypes controls) {
    if (className == "SysMonthCal32") return false;
    return !(className.starts_with("Tfr") && controls.Contains(TSkinControlType::xcFastReport));
}

int ChooseSkinData(std::span<const TSkinDataChoice> components, std::uintptr_t window,
                   const std::string& className) {
    const int count = static_cast<int>(components.size());
    auto lastOf = [&](auto&& wanted) {
        // Searching from the end lets the latest registration win: with sfMainform at indexes 0
        // and 2, the answer is 2.
        for (int i = count - 1; i >= 0; --i)
            if (wanted(components[i])) return i;
        return -1;
    };
    int found = lastOf([&](const TSkinDataChoice& c) {
        // The test against 0 keeps a component without an owner window from matching when `window`
        // is 0 too.
        return c.FormType == TSkinFormType::sfOnlyThisForm && c.OwnerWindow != 0 && c.OwnerWindow == window;
    });
    if (found >= 0) return found;
    const std::string lower = LowerClassName(className);
    if (lower == "tmessageform" || lower == "#32770") {
        found = lastOf([](const TSkinDataChoice& c) { return c.FormType == TSkinFormType::sfDialog; });
        // Without an sfDialog component, a dialog goes on to the main form's component below.
        if (found >= 0) return found;
    }
    found = lastOf([](const TSkinDataChoice& c) { return c.FormType == TSkinFormType::sfMainform; });
    if (found >= 0) return found;
    // The last resort is the first component, not the last: two sfDLL entries alone give index 0.
    return count > 0 ? 0 : -1;
}

bool MenuKindAllows(int menuKind, TSkinControlTypes controls) {
    switch (menuKind) {
        case 0: return controls.Contains(TSkinControlType::xcPopupMenu);
        case 1: return controls.Contains(TSkinControlType::xcMainMenu) || controls.Contains(TSkinControlType::xcMenuItem);
        case 2: return controls.Contains(TSkinControlType::xcSystemMenu);
        default: return true;
    }
}
