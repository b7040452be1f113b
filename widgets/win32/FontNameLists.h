#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>

#include "framework/core/StringList.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/ListBox.h"
#include "widgets/FontFamilies.h"

// The font families of the screen and of the default printer, gathered once at start-up, with
// the icons drawn before TrueType and printer fonts.
struct TSharedFontList {
    TFontFamilyList Families;
    std::unique_ptr<TBitmap> TrueTypeIcon;
    std::unique_ptr<TBitmap> DeviceTypeIcon;
};
const TSharedFontList& SharedFontList();
// Start-up and end of the shared list. The enumeration sources are a seam: the screen always,
// the printer only where one is installed.
void BuildSharedFontList();
void FreeSharedFontList();
// The families of a device context (enumerated with the default character set, sorted).
TFontFamilyList EnumerateFontFamilies(HDC dc);

// Fills `items` with the shared families the filters let through, each with its attribute word
// as the item's object.
void FillFontNameList(TStrings* items, const TStrings* visibleFontNames, const TStrings* invisibleFontNames,
                      TFontNameFilters exclusiveFilters, TFontNameFilters collectFilters);
// Deletes every name of `names` from `list` without raising the list's change event.
void RemoveFontNames(TStringList* list, const TStrings* names);
// The attribute word an item keeps as its object, and back.
TObject* FontAttributesObject(std::uint32_t attributes);
std::uint32_t FontAttributesOf(const TObject* object);

struct TFontNameItemLook {
    bool TextFontFace = false;
    TFontNameFilters CollectFilters;
    TFontIconPriority IconPriority = TFontIconPriority::fipTrueType;
    bool IconVisible = true;
    bool Enabled = true;
};
void DrawFontNameItem(TCanvas* canvas, const TFontNameItemLook& look, TRect rect, int index, const TStrings* items);

// What the font-name combo box and list box share: the filters, the name lists, the value kept
// while loading and across a rebuild, the icons and the control that follows the choice.
template <class TBase>
class TFontNameControl : public TBase {
public:
    explicit TFontNameControl(TComponent* owner);
    ~TFontNameControl() override;

    TFontNameFilters CollectFilters() const { return FCollectFilters; }
    void SetCollectFilters(TFontNameFilters value);
    TFontNameFilters ExclusiveFilters() const { return FExclusiveFilters; }
    void SetExclusiveFilter(TFontNameFilters value);
    std::string Value() const;
    void SetValue(const std::string& value);
    bool IconVisible() const { return FIconVisible; }
    void SetIconVisible(bool value);
    bool TextFontFace() const { return FTextFontFace; }
    void SetTextFontFace(bool value);
    TFontIconPriority IconPriority() const { return FIconPriority; }
    void SetIconPriority(TFontIconPriority value);
    TStrings* InvisibleFontNames() const { return FInvisibleFontNames.get(); }
    void SetInvisibleFontNames(TStrings* value);
    TStrings* VisibleFontNames() const { return FVisibleFontNames.get(); }
    void SetVisibleFontNames(TStrings* value);
    TControl* ChangeControl() const { return FChangeControl; }
    void SetChangeControl(TControl* value);

    // Fills the items again, keeping the selected name.
    void Listup();
    void Click() override;

protected:
    virtual void Changed();
    void PushValue();
    void PopValue();
    void Loaded() override;
    void CreateWnd() override;
    void DrawItem(int index, TRect rect, TOwnerDrawState state) override;
    void Notification(TComponent* component, TOperation operation) override;
    void Dispatch(TMessage& message) override;

private:
    bool Loading() const { return this->ComponentState().Contains(TComponentStateFlag::csLoading); }
    void NamesChanged(TStringList* changed, TStringList* other);
    void InvisibleChanged(TObject*) { NamesChanged(FInvisibleFontNames.get(), FVisibleFontNames.get()); }
    void VisibleChanged(TObject*) { NamesChanged(FVisibleFontNames.get(), FInvisibleFontNames.get()); }

    TFontNameFilters FCollectFilters = TFontNameFilters::FromMask(0xFF);
    bool FIconVisible = true;
    TControl* FChangeControl = nullptr;
    bool FTextFontFace = false;
    std::unique_ptr<TStringList> FInvisibleFontNames;
    std::string FLoadingValue;
    std::string FSavedValue;
    TFontIconPriority FIconPriority = TFontIconPriority::fipTrueType;
    TFontNameFilters FExclusiveFilters;
    std::unique_ptr<TStringList> FVisibleFontNames;
};

// A drop-down list of font families.
class TFontNameComboBox : public TFontNameControl<TCustomComboBox> {
    TESS_CLASS(TFontNameComboBox)
public:
    explicit TFontNameComboBox(TComponent* owner);
    void SetBounds(int left, int top, int width, int height) override;
    void SetItemHeight(int value);
    int ItemHeight() const { return FItemHeight; }

protected:
    void Changed() override;
    // The list has no edit: the chosen item's OnChange comes from Changed alone.
    void Change() override {}
    void FontChanged() override;
};

// A list box of font families. Its choice is reported once, through OnClick.
class TFontNameListBox : public TFontNameControl<TCustomListBox> {
    TESS_CLASS(TFontNameListBox)
public:
    explicit TFontNameListBox(TComponent* owner);
    void Click() override;

protected:
    void Changed() override;
};

void RegisterFontNameClasses();
