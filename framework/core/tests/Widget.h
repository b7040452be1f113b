#pragma once
// A component with a published property of every kind, a nested font, a collection, a binary
// and a list property of its own, for the streaming tests.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Collection.h"
#include "framework/core/Component.h"
#include "framework/core/GraphicsObjects.h"

class TWidget;

enum class TShade { shLight, shMedium, shDark };
using TShades = TSet<TShade>;

class TWidgetItem : public TCollectionItem {
    TESS_CLASS(TWidgetItem)
public:
    using TCollectionItem::TCollectionItem;
    std::string Caption;
    int Value = 0;
    TWidget* Target = nullptr;
    void Assign(const TPersistent* source) override;
};

class TWidget : public TComponent {
    TESS_CLASS(TWidget)
public:
    explicit TWidget(TComponent* owner);

    int Width = 10;
    char Letter = 'a';
    TShade Shade = TShade::shMedium;
    TShades Shades;
    double Ratio = 0;
    float Scale = 0;
    std::string Caption;
    std::int64_t Big = 0;
    bool Enabled = true;
    TColor Color = clBtnFace;
    TNotifyEvent OnClick;
    TWidget* Buddy = nullptr;
    std::string Data;                 // stored as binary
    std::vector<std::string> Lines;   // stored as a list of strings

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* font) { FFont->Assign(font); }
    TOwnedCollection* Items() const { return FItems.get(); }
    void SetBuddy(TWidget* buddy);

    void Clicked(TObject* sender) { LastSender = sender; ++Clicks; }
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    void DefineProperties(TFiler& filer) override;

    int Clicks = 0;
    TObject* LastSender = nullptr;
    int LoadedCalls = 0;
    bool BuddyResolvedBeforeLoaded = false;

private:
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    std::unique_ptr<TOwnedCollection> FItems;
};

// Registers the widget classes for reading.
void RegisterWidgetClasses();
