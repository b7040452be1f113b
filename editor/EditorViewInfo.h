#pragma once
#include <memory>
#include <string>

#include "editor/NotifyPersistent.h"
#include "editor/fountains/EditorFountain.h"

// The colouring an editor uses when it has no fountain of its own: an editor fountain driven by
// these options. Changes inside the fountain (colours, brackets) are told as the view's own.
class TEditorViewInfo : public TNotifyPersistent {
    TESS_CLASS(TEditorViewInfo)
public:
    using TCreateArg = TPersistent*;
    // `owner` is the editor, under which the nested properties stream.
    explicit TEditorViewInfo(TPersistent* owner = nullptr);
    ~TEditorViewInfo() override;
    void Assign(const TPersistent* source) override;
    TPersistent* GetOwner() const override { return FOwner; }

    TEditorFountain* EditorFountain() const { return FEditorFountain.get(); }

    TEditorBracketCollection* Brackets() const { return FEditorFountain->EditorBrackets(); }
    void SetBrackets(TEditorBracketCollection* value) { FEditorFountain->Brackets()->Assign(value); }
    TEditorColors* Colors() const { return FEditorFountain->Colors(); }
    void SetColors(TEditorColors* value) { FEditorFountain->SetColors(value); }
    std::string Commenter() const { return FEditorFountain->Commenter; }
    void SetCommenter(const std::string& value);
    bool ControlCode() const { return FEditorFountain->ControlCode; }
    void SetControlCode(bool value);
    std::string HexPrefix() const { return FEditorFountain->HexPrefix; }
    void SetHexPrefix(const std::string& value);
    bool Mail() const { return FEditorFountain->Mail; }
    void SetMail(bool value);
    // At most one byte: the setter keeps the first.
    std::string Quotation() const { return FEditorFountain->Quotation; }
    void SetQuotation(const std::string& value);
    bool Url() const { return FEditorFountain->Url; }
    void SetUrl(bool value);

protected:
    virtual std::unique_ptr<TEditorFountain> CreateEditorFountain();

private:
    std::unique_ptr<TEditorFountain> FEditorFountain;
    TPersistent* FOwner;
};

namespace TypeInfos {
inline constexpr TTypeInfo EditorViewInfo = ClassTypeInfo("TEditorViewInfo", &TEditorViewInfo::StaticClass);
inline constexpr TTypeInfo EditorBracketCollection =
    ClassTypeInfo("TEditorBracketCollection", &TEditorBracketCollection::StaticClass);
}  // namespace TypeInfos
