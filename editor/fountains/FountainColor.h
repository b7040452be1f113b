#pragma once
#include <memory>
#include <string>

#include "editor/NotifyPersistent.h"
#include "framework/core/Collection.h"
#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"

// The colour of one kind of token. clNone in BkColor means the drawing surface's background, in
// Color its font colour; Style is always applied.
class TFountainColor : public TNotifyPersistent {
    TESS_CLASS(TFountainColor)
public:
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);

    void Assign(const TPersistent* source) override;
    bool operator==(const TFountainColor& other) const {
        return FBkColor == other.FBkColor && FColor == other.FColor && FStyle == other.FStyle;
    }

private:
    TColor FBkColor = clNone;
    TColor FColor = clNone;
    TFontStyles FStyle;
};

enum class TFountainColorOperation { coBkColor, coColor, coStyle };
using TFountainColorOperations = TSet<TFountainColorOperation>;

// A collection item that owns one colour; in a notifying collection the colour's changes are
// the collection's changes.
class TFountainColorItem : public TCollectionItem {
    TESS_CLASS(TFountainColorItem)
public:
    explicit TFountainColorItem(TCollection* collection);

    TFountainColor* ItemColor() const { return FItemColor.get(); }
    void SetItemColor(TFountainColor* value) { FItemColor->Assign(value); }
    void Assign(const TPersistent* source) override;

private:
    std::unique_ptr<TFountainColor> FItemColor = std::make_unique<TFountainColor>();
};

// A bracket pair: a span from the exact bytes of LeftBracket to the exact bytes of RightBracket,
// over any number of rows.
class TFountainBracketItem : public TFountainColorItem {
    TESS_CLASS(TFountainBracketItem)
public:
    using TFountainColorItem::TFountainColorItem;
    void Assign(const TPersistent* source) override;

    std::string LeftBracket;
    std::string RightBracket;
};

// At most MaxBrackets pairs: the row state keeps an open pair's index in four bits.
class TFountainBracketCollection : public TNotifyCollection {
    TESS_CLASS(TFountainBracketCollection)
public:
    static constexpr int MaxBrackets = 14;
    using TCreateArg = TPersistent*;
    explicit TFountainBracketCollection(TPersistent* owner = nullptr, TClass itemClass = nullptr);

    // Raises an exception when the collection is full.
    TFountainBracketItem* Add();
    void Assign(const TPersistent* source) override;
    TFountainBracketItem* BracketItems(int index) const { return GetBracketItem(index); }
    TFountainBracketItem* GetBracketItem(int index) const;
    void SetBracketItem(int index, TFountainBracketItem* value);
};

namespace TypeInfos {
inline constexpr TTypeInfo FountainColor = ClassTypeInfo("TFountainColor", &TFountainColor::StaticClass);
inline constexpr TTypeInfo FountainBracketCollection =
    ClassTypeInfo("TFountainBracketCollection", &TFountainBracketCollection::StaticClass);
}  // namespace TypeInfos
