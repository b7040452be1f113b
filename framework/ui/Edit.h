#pragma once
#include <memory>

#include "framework/core/Strings.h"
#include "framework/ui/StdControlTypes.h"
#include "framework/ui/WinControl.h"

// The system's edit control: one line (TEdit) or many (TMemo). The text lives in the window;
// before the window exists, in the control.
class TCustomEdit : public TWinControl {
    TESS_CLASS(TCustomEdit)
public:
    explicit TCustomEdit(TComponent* owner);

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    bool Modified() const;
    void SetModified(bool value);
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    // The selection, in bytes of the text.
    int SelStart();
    void SetSelStart(int value);
    int SelLength();
    void SetSelLength(int value);
    std::string SelText();
    void SetSelText(const std::string& value);
    void SelectAll();
    // The selected text copied into a buffer of `size` bytes (at most size - 1 and a zero);
    // answers the bytes copied.
    virtual int GetSelTextBuf(char* buffer, int size);
    void SetSelTextBuf(const char* buffer) { SetSelText(buffer ? buffer : ""); }
    void ClearSelection();
    void Clear() { SetText(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();
    void Undo();

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& message) override;
    virtual void Change() { OnChange(this); }
    void DoEnter() override;

private:
    void CNCommand(TMessage& message);

    bool FAutoSelect = true;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TEditCharCase FCharCase = TEditCharCase::ecNormal;
    bool FHideSelection = true;
    int FMaxLength = 0;
    char FPasswordChar = 0;
    bool FReadOnly = false;
    bool FModified = false;
};

class TEdit : public TCustomEdit {
    TESS_CLASS(TEdit)
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// A multi-line edit whose Lines are the lines of its text.
class TCustomMemo : public TCustomEdit {
    TESS_CLASS(TCustomMemo)
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* value) { FLines->Assign(value); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value) { FWantTabs = value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);

protected:
    // A memo whose lines are an object of its own kind.
    TCustomMemo(TComponent* owner, std::unique_ptr<TStrings> lines);
    void CreateParams(TCreateParams& params) override;
    void Dispatch(TMessage& message) override;

private:
    void WMGetDlgCode(TMessage& message);

    std::unique_ptr<TStrings> FLines;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TScrollStyle FScrollBars = TScrollStyle::ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = true;
};

class TMemo : public TCustomMemo {
    TESS_CLASS(TMemo)
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

// The lines of a memo: each read and each change goes through the memo's Text,
// with lines ending in CR+LF as the edit control keeps them.
class TMemoStrings : public TStrings {
    TESS_CLASS(TMemoStrings)
public:
    explicit TMemoStrings(TControl* control = nullptr) : FControl(control) {}

    void Clear() override;
    void Delete(int index) override;
    void Insert(int index, const std::string& s) override;
    std::string GetTextStr() const override;
    void SetTextStr(std::string_view text) override;

protected:
    std::string Get(int index) const override;
    int GetCount() const override;
    void Put(int index, const std::string& s) override;

private:
    std::vector<std::string> Split() const;
    void Join(const std::vector<std::string>& lines);
    TControl* FControl;
};
