/*
 * Holds settings that the tests fill, store and read back: TSampleSettings owns its margin and
 * bracket collection and hands out plain pointers to them, which callers use to change the parts
 * in place and which last as long as the component.
 */
#pragma once
// An editor-like stored component for the tests: plain values, a nested option object that
// notifies, a notifying collection and the list of file extensions.
#include <memory>
#include <string>

#include "editor/FileExtComponent.h"
#include "editor/NotifyPersistent.h"

enum class TSampleCaret { csBar, csBlock, csUnderline };

class TSampleMargin : public TNotifyPersistent {
    TESS_CLASS(TSampleMargin)
public:
    int Left() const { return FLeft; }
    void SetLeft(int value);
    int Line() const { return FLine; }
    void SetLine(int value);
    void Assign(const TPersistent* source) override;

private:
    int FLeft = 19;
    int FLine = 0;
};

class TSampleBracket : public TCollectionItem {
    TESS_CLASS(TSampleBracket)
public:
    using TCollectionItem::TCollectionItem;
    std::string LeftBracket;
    std::string RightBracket;
};

class TSampleSettings : public TFileExtComponent {
    TESS_CLASS(TSampleSettings)
public:
    explicit TSampleSettings(TComponent* owner);

    int TabWidth = 8;
    bool WordWrap = false;
    TSampleCaret Caret = TSampleCaret::csBar;
    std::string FontName;
    TSampleMargin* Margin() const { return FMargin.get(); }
    // Values are copied into the margin already owned here, so FMargin stays the same object and
    // pointers taken from Margin() remain valid.
    void SetMargin(TSampleMargin* margin) { FMargin->Assign(margin); }
    TNotifyCollection* Brackets() const { return FBrackets.get(); }

    int Changes = 0;
    // The sender is ignored; a call raises Changes by one, whatever was changed.
    void MarginChanged(TObject*) { ++Changes; }

protected:
    void InitFileExtList() override;

private:
    std::unique_ptr<TSampleMargin> FMargin = std::make_unique<TSampleMargin>();
    std::unique_ptr<TNotifyCollection> FBrackets;
};
