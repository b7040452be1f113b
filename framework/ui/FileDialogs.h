#pragma once
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>

#include "framework/core/Set.h"
#include "framework/core/StringList.h"
#include "framework/ui/CommonDialog.h"

enum class TOpenOption {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
    ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
    ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
    ofEnableIncludeNotify, ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;
enum class TFileEditStyle { fsEdit, fsComboBox };

namespace TypeInfos {
extern const TTypeInfo OpenOption, OpenOptions, FileEditStyle;
}

// The system's open-file dialog. Filter is "description|mask|description|mask…" (the masks of
// one entry separated by ";"); FilterIndex counts from 1. After Execute, FileName is the chosen
// path (the first of several), Files holds every chosen path, FilterIndex the filter last used,
// and Options tell whether the read-only box was checked (ofReadOnly) and whether the name's
// extension differs from DefaultExt (ofExtensionDifferent).
class TOpenDialog : public TCommonDialog {
    TESS_CLASS(TOpenDialog)
public:
    explicit TOpenDialog(TComponent* owner);
    ~TOpenDialog() override;

    bool Execute() override;

    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& value) { FDefaultExt = value; }
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& value) { FFilter = value; }
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int value) { FFilterIndex = value; }
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& value) { FInitialDir = value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions value) { FOptions = value; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    TFileEditStyle FileEditStyle() const { return FFileEditStyle; }
    void SetFileEditStyle(TFileEditStyle value) { FFileEditStyle = value; }
    TStrings* Files() const { return FFiles.get(); }
    TStrings* HistoryList() const { return FHistoryList.get(); }
    void SetHistoryList(TStrings* value) { FHistoryList->Assign(value); }

protected:
    // The system call that shows the dialog (open or save).
    virtual bool RunDialog(OPENFILENAMEA& dialog);

private:
    bool DoExecute(HWND owner);
    void ReadResult(const OPENFILENAMEA& dialog, const std::string& buffer);

    std::string FDefaultExt;
    std::string FFileName;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FInitialDir;
    TOpenOptions FOptions{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
    std::string FTitle;
    TFileEditStyle FFileEditStyle = TFileEditStyle::fsEdit;
    std::unique_ptr<TStringList> FFiles;
    std::unique_ptr<TStringList> FHistoryList;
};

// The system's save-file dialog, with the same properties.
class TSaveDialog : public TOpenDialog {
    TESS_CLASS(TSaveDialog)
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

protected:
    bool RunDialog(OPENFILENAMEA& dialog) override;
};

// The filter as the system takes it: each "|" outside a double-byte character becomes a zero
// byte, and the list ends with two.
std::string FilterToSystemList(const std::string& filter);
