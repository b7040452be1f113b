#pragma once
#include <memory>
#include <string>

#include "framework/core/BasicAction.h"
#include "framework/core/StringList.h"
#include "framework/ui/ShortCuts.h"

class TCustomActionList;

// Further shortcuts of an action, one key name a line ("Ctrl+Ins").
class TShortCutList : public TStringList {
    TESS_CLASS(TShortCutList)
public:
    int AddShortCut(TShortCut shortCut) { return Add(ShortCutToText(shortCut)); }
    TShortCut ShortCuts(int index) const { return TextToShortCut(Strings(index)); }
    int IndexOfShortCut(TShortCut shortCut) const;
};

// An action that sits in an action list, in a category.
class TContainedAction : public TBasicAction {
    TESS_CLASS(TContainedAction)
public:
    explicit TContainedAction(TComponent* owner);
    ~TContainedAction() override;

    TCustomActionList* ActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* list);
    const std::string& Category() const { return FCategory; }
    void SetCategory(const std::string& category);
    int Index() const;
    void SetIndex(int index);

    // The list's OnExecute (or OnUpdate) first; the action's own handler when the list left it.
    bool Execute() override;
    bool Update() override;

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TCustomActionList;
    TCustomActionList* FActionList = nullptr;
    std::string FCategory;
};

using THintEvent = TEvent<std::string&, bool&>;

// An action with what its clients show: caption, hint, image, check mark, enabled and visible
// state, shortcuts and help context.
class TCustomAction : public TContainedAction {
    TESS_CLASS(TCustomAction)
public:
    explicit TCustomAction(TComponent* owner);
    ~TCustomAction() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    TShortCutList* SecondaryShortCuts() const { return FSecondaryShortCuts.get(); }
    void SetSecondaryShortCuts(TStrings* value) { FSecondaryShortCuts->Assign(value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // Whether the key is the action's shortcut or one of its secondary ones.
    bool HasShortCut(TShortCut shortCut) const;

    // Brings the state up to date first; a disabled action does nothing and answers false.
    bool Execute() override;
    // What a shortcut does: Execute, answering whether the key was used.
    virtual bool HandleShortCut() { return Execute(); }
    // Lets OnHint change or refuse the hint a client is about to show.
    virtual bool DoHint(std::string& hint);

    THintEvent OnHint;

private:
    // Tells the links of the new value (while the action still holds the old one), stores it and
    // reports the change; `tell` is the link's setter of the property.
    template <class T, class Tell>
    void ChangeValue(T& field, const T& value, Tell tell);

    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    int FHelpContext = 0;
    std::string FHint;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    std::unique_ptr<TShortCutList> FSecondaryShortCuts;
    bool FVisible = true;
};

class TAction : public TCustomAction {
    TESS_CLASS(TAction)
public:
    explicit TAction(TComponent* owner) : TCustomAction(owner) {}
};

namespace TypeInfos {
extern const TTypeInfo HintEvent;
inline constexpr TTypeInfo ShortCutList = ClassTypeInfo("TShortCutList", &TShortCutList::StaticClass);
}
