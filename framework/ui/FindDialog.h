#pragma once
#include "framework/ui/WinApi.h"

#include <commdlg.h>
// The system headers name their find and replace calls so; here they are the dialogs' texts.
#undef FindText
#undef ReplaceText

#include <string>
#include <vector>

#include "framework/core/Set.h"
#include "framework/ui/CommonDialog.h"
#include "framework/ui/ControlTypes.h"
#include "framework/ui/Messages.h"

enum class TFindOption {
    frDown, frFindNext, frHideMatchCase, frHideWholeWord, frHideUpDown, frMatchCase, frDisableMatchCase,
    frDisableUpDown, frDisableWholeWord, frReplace, frReplaceAll, frWholeWord, frShowHelp
};
using TFindOptions = TSet<TFindOption>;

namespace TypeInfos {
extern const TTypeInfo FindOption, FindOptions;
}

// The system's modeless find dialog. Execute opens it (or brings the open one to the front) and
// returns at once; the application's loop gives it its keys. Each "find next" press puts the
// dialog's text in FindText, its choices in Options (frFindNext among them) and raises OnFind.
// CloseDialog closes it; OnClose runs whenever it closes.
class TFindDialog : public TCommonDialog {
    TESS_CLASS(TFindDialog)
public:
    explicit TFindDialog(TComponent* owner);
    ~TFindDialog() override;

    bool Execute() override;
    void CloseDialog();

    const std::string& FindText() const { return FFindText; }
    void SetFindText(const std::string& value);
    TFindOptions Options() const { return FOptions; }
    void SetOptions(TFindOptions value) { FOptions = value; }
    // The dialog's place on the screen; -1 leaves it where the system puts it.
    int Left() const;
    void SetLeft(int value) { SetPosition({value, Top()}); }
    int Top() const;
    void SetTop(int value) { SetPosition({Left(), value}); }
    TPoint Position() const { return {Left(), Top()}; }
    void SetPosition(TPoint value);

    TNotifyEvent OnFind() const { return FOnFind; }
    void SetOnFind(TNotifyEvent event) { FOnFind = event; }

protected:
    virtual void Find() { FOnFind(this); }
    virtual void Replace() {}
    // The system call that opens the dialog (find or replace).
    virtual HWND CreateDialogWindow(FINDREPLACEA& data);

    std::string FReplaceText;

private:
    void WndProc(TMessage& message);
    void Closed();

    std::string FFindText;
    TFindOptions FOptions{TFindOption::frDown};
    TPoint FPosition{-1, -1};
    TNotifyEvent FOnFind;
    HWND FOwnerWindow = nullptr;
    FINDREPLACEA FData{};
    std::vector<char> FFindBuffer;
    std::vector<char> FReplaceBuffer;
};

// The system's replace dialog: the find dialog with ReplaceText; "replace" and "replace all"
// put both texts in place and raise OnReplace (frReplace or frReplaceAll in Options).
class TReplaceDialog : public TFindDialog {
    TESS_CLASS(TReplaceDialog)
public:
    explicit TReplaceDialog(TComponent* owner) : TFindDialog(owner) {}

    const std::string& ReplaceText() const { return FReplaceText; }
    void SetReplaceText(const std::string& value);
    TNotifyEvent OnReplace() const { return FOnReplace; }
    void SetOnReplace(TNotifyEvent event) { FOnReplace = event; }

protected:
    void Replace() override { FOnReplace(this); }
    HWND CreateDialogWindow(FINDREPLACEA& data) override;

private:
    TNotifyEvent FOnReplace;
};
