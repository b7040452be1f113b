#pragma once
#include <memory>

#include "editor/EditorCore.h"
#include "editor/FileExtComponent.h"
#include "framework/core/Color.h"
#include "framework/ui/StdControlTypes.h"

class TEditor;
class TEditorWrapOption;
class TFont;

// A whole set of an editor's look and behaviour, without its text: kept on a form, stored in the
// settings file (WriteIni/ReadIni) and applied to every editor the program makes (AssignTo).
// Its option objects are its own; editing them tells no editor, until the set is applied again.
class TEditorProp : public TFileExtComponent {
    TESS_CLASS(TEditorProp)
public:
    explicit TEditorProp(TComponent* owner);
    ~TEditorProp() override;

    // From an editor or another set (which brings its extensions too).
    void Assign(const TPersistent* source) override;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TEditorCaret* Caret() const { return FCaret.get(); }
    void SetCaret(TEditorCaret* value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* value);
    TEditorHitStyle HitStyle() const { return FHitStyle; }
    void SetHitStyle(TEditorHitStyle value);
    TEditorImagebar* Imagebar() const { return FImagebar.get(); }
    void SetImagebar(TEditorImagebar* value);
    TEditorLeftbar* Leftbar() const { return FLeftbar.get(); }
    void SetLeftbar(TEditorLeftbar* value);
    TEditorMargin* Margin() const { return FMargin.get(); }
    void SetMargin(TEditorMargin* value);
    TEditorMarks* Marks() const { return FMarks.get(); }
    void SetMarks(TEditorMarks* value);
    TStringList* ReserveWordList() const { return FReserveWordList.get(); }
    void SetReserveWordList(TStringList* value);
    TEditorRuler* Ruler() const { return FRuler.get(); }
    void SetRuler(TEditorRuler* value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    TEditorSpeed* Speed() const { return FSpeed.get(); }
    void SetSpeed(TEditorSpeed* value);
    TEditorViewInfo* View() const { return FView.get(); }
    void SetView(TEditorViewInfo* value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    TEditorWrapOption* WrapOption() const { return FWrapOption.get(); }
    void SetWrapOption(TEditorWrapOption* value);

    // Called after a scalar property changed; nothing in the program sets it.
    TNotifyEvent OnPropertyChange;

protected:
    // To an editor (look and behaviour, rewrapping its text at most once) or another set.
    void AssignTo(TPersistent* dest) const override;

    virtual std::unique_ptr<TEditorCaret> CreateEditorCaret();
    virtual std::unique_ptr<TEditorImagebar> CreateEditorImagebar();
    virtual std::unique_ptr<TEditorLeftbar> CreateEditorLeftbar();
    virtual std::unique_ptr<TEditorMargin> CreateEditorMargin();
    virtual std::unique_ptr<TEditorMarks> CreateEditorMarks();
    virtual std::unique_ptr<TEditorRuler> CreateEditorRuler();
    virtual std::unique_ptr<TEditorSpeed> CreateEditorSpeed();
    virtual std::unique_ptr<TEditorViewInfo> CreateViewInfo();
    virtual std::unique_ptr<TEditorWrapOption> CreateWrapOption();

private:
    void AssignFromEditor(const TEditor& editor);
    void AssignToEditor(TEditor& editor) const;
    void PropertyChanged() { OnPropertyChange(this); }

    TColor FColor = clWindow;
    std::unique_ptr<TEditorCaret> FCaret;
    std::unique_ptr<TFont> FFont;
    TEditorHitStyle FHitStyle = hsSelect;
    std::unique_ptr<TEditorImagebar> FImagebar;
    std::unique_ptr<TEditorLeftbar> FLeftbar;
    std::unique_ptr<TEditorMargin> FMargin;
    std::unique_ptr<TEditorMarks> FMarks;
    std::unique_ptr<TStringList> FReserveWordList;
    std::unique_ptr<TEditorRuler> FRuler;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    std::unique_ptr<TEditorSpeed> FSpeed;
    std::unique_ptr<TEditorViewInfo> FView;
    bool FWordWrap = false;
    std::unique_ptr<TEditorWrapOption> FWrapOption;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorProp = ClassTypeInfo("TEditorProp", &TEditorProp::StaticClass);
}  // namespace TypeInfos
