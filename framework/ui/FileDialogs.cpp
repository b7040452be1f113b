/*
 * Runs the system's open and save file dialogs. Execute goes through RunModal to DoExecute, which
 * fills the system's structure from the properties, calls RunDialog and, if a file was chosen,
 * lets ReadResult write the answer back into the file list, the name, the filter index and two of
 * the options. Saving shares this path and differs in the system function that RunDialog calls.
 */
#include "framework/ui/FileDialogs.h"

#include <commdlg.h>

#include "framework/core/Properties.h"
#include "framework/platform/CodePage.h"

namespace {

// These names and OptionFlags are parallel tables in the same order, so an option added to one
// needs its entry at the same place in the other.
constexpr const char* OpenOptionNames[] = {
    "ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp", "ofNoValidate",
    "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist", "ofFileMustExist", "ofCreatePrompt",
    "ofShareAware", "ofNoReadOnlyReturn", "ofNoTestFileCreate", "ofNoNetworkButton", "ofNoLongNames",
    "ofOldStyleDialog", "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing"};
constexpr const char* FileEditStyleNames[] = {"fsEdit", "fsComboBox"};

// The system's flag of each option, in the order of TOpenOption.
constexpr DWORD OptionFlags[] = {
    OFN_READONLY, OFN_OVERWRITEPROMPT, OFN_HIDEREADONLY, OFN_NOCHANGEDIR, OFN_SHOWHELP, OFN_NOVALIDATE,
    OFN_ALLOWMULTISELECT, OFN_EXTENSIONDIFFERENT, OFN_PATHMUSTEXIST, OFN_FILEMUSTEXIST, OFN_CREATEPROMPT,
    OFN_SHAREAWARE, OFN_NOREADONLYRETURN, OFN_NOTESTFILECREATE, OFN_NONETWORKBUTTON, OFN_NOLONGNAMES,
    0 /* ofOldStyleDialog: no explorer style */, OFN_NODEREFERENCELINKS, OFN_ENABLEINCLUDENOTIFY, OFN_ENABLESIZING};

// Room for many chosen files with their folder.
constexpr std::size_t FileBufferSize = 65536;

}  // namespace

namespace TypeInfos {
constexpr TTypeInfo OpenOption = EnumTypeInfo("TOpenOption", OpenOptionNames);
constexpr TTypeInfo OpenOptions = SetTypeInfo("TOpenOptions", OpenOption);
constexpr TTypeInfo FileEditStyle = EnumTypeInfo("TFileEditStyle", FileEditStyleNames);
}  // namespace TypeInfos

const TClassInfo& TOpenDialog::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt>("DefaultExt", TypeInfos::String),
        Property<&TOpenDialog::FileEditStyle, &TOpenDialog::SetFileEditStyle>("FileEditStyle",
                                                                              TypeInfos::FileEditStyle, 0),
        Property<&TOpenDialog::FileName, &TOpenDialog::SetFileName>("FileName", TypeInfos::String),
        Property<&TOpenDialog::Filter, &TOpenDialog::SetFilter>("Filter", TypeInfos::String),
        Property<&TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex>("FilterIndex", TypeInfos::Integer, 1),
        Property<&TOpenDialog::HistoryList, &TOpenDialog::SetHistoryList>("HistoryList", TypeInfos::Strings),
        Property<&TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir>("InitialDir", TypeInfos::String),
        Property<&TOpenDialog::Options, &TOpenDialog::SetOptions>(
            "Options", TypeInfos::OpenOptions,
            static_cast<std::int64_t>(TOpenOptions{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing}.Mask())),
        Property<&TOpenDialog::Title, &TOpenDialog::SetTitle>("Title", TypeInfos::String),
    };
    static const TClassInfo info = ClassInfoOf<TOpenDialog>("TOpenDialog", &TCommonDialog::StaticClass(), props);
    return info;
}

const TClassInfo& TSaveDialog::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSaveDialog>("TSaveDialog", &TOpenDialog::StaticClass(), {});
    return info;
}

// Turns a filter such as "Text|*.txt" into the system's form, "Text\0*.txt\0\0": each string ends
// with a zero, and one more zero ends the list.
std::string FilterToSystemList(const std::string& filter) {
    std::string list;
    for (std::size_t i = 0; i < filter.size(); ++i) {
        const auto c = static_cast<unsigned char>(filter[i]);
        // In double-byte code pages, a lead byte and the byte after it are copied as a pair. A
        // lead byte at the very end has no partner and is copied alone.
        if (platform::IsLeadByte(c) && i + 1 < filter.size()) {
            list += filter[i];
            list += filter[++i];  // a trail byte may be '|' and is no separator
        } else {
            list += c == '|' ? '\0' : filter[i];
        }
    }
    list += '\0';
    list += '\0';
    return list;
}

TOpenDialog::TOpenDialog(TComponent* owner)
    : TCommonDialog(owner), FFiles(std::make_unique<TStringList>()), FHistoryList(std::make_unique<TStringList>()) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
    return RunModal([this](HWND owner) { return DoExecute(owner); });
}

// Answers false and leaves the properties as they were when the dialog gives no file. The
// structure points into the local strings and the properties, which must therefore stay unchanged
// until RunDialog returns.
bool TOpenDialog::DoExecute(HWND owner) {
    const std::string filter = FilterToSystemList(FFilter);
    std::string buffer(FileBufferSize, '\0');
    // FFileName is the name first shown. The buffer starts as all zeros and the copy stops one
    // byte short, so the name stays zero-terminated; a longer one is cut.
    FFileName.copy(buffer.data(), FileBufferSize - 1);
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    // Null stands for no filter, just as null below selects the system's default folder, title or
    // lack of extension.
    dialog.lpstrFilter = FFilter.empty() ? nullptr : filter.c_str();
    // The system counts filters from 1.
    dialog.nFilterIndex = static_cast<DWORD>(FFilterIndex);
    dialog.lpstrFile = buffer.data();
    dialog.nMaxFile = static_cast<DWORD>(buffer.size());
    dialog.lpstrInitialDir = FInitialDir.empty() ? nullptr : FInitialDir.c_str();
    dialog.lpstrTitle = FTitle.empty() ? nullptr : FTitle.c_str();
    dialog.lpstrDefExt = FDefaultExt.empty() ? nullptr : FDefaultExt.c_str();
    for (int i = 0; i < static_cast<int>(std::size(OptionFlags)); ++i)
        if (FOptions.Contains(static_cast<TOpenOption>(i))) dialog.Flags |= OptionFlags[i];
    dialog.Flags &= ~static_cast<DWORD>(OFN_EXTENSIONDIFFERENT);  // an answer, not a request
    // In the explorer style, several chosen files come back separated by zeros, the form
    // ReadResult splits.
    if (!FOptions.Contains(TOpenOption::ofOldStyleDialog)) dialog.Flags |= OFN_EXPLORER;
    if (!RunDialog(dialog)) return false;
    ReadResult(dialog, buffer);
    return true;
}

// One chosen file is its full path; several are the folder, then each name, zero-separated.
void TOpenDialog::ReadResult(const OPENFILENAMEA& dialog, const std::string& buffer) {
    FFiles->Clear();
    std::vector<std::string> parts;
    // An empty string ends the list. "C:\docs", "a.txt" and "b.txt" give three parts, and from
    // them the files "C:\docs\a.txt" and "C:\docs\b.txt".
    for (std::size_t start = 0; start < buffer.size() && buffer[start];) {
        const std::size_t end = buffer.find('\0', start);
        parts.push_back(buffer.substr(start, end - start));
        start = end + 1;
    }
    if (parts.size() == 1) {
        FFiles->Add(parts[0]);
    } else {
        std::string folder = parts.empty() ? "" : parts[0];
        // A root folder such as "C:\" already ends in a backslash and must not get a second one.
        if (!folder.empty() && folder.back() != '\\') folder += '\\';
        for (std::size_t i = 1; i < parts.size(); ++i) FFiles->Add(folder + parts[i]);
    }
    // The first file becomes FileName and so is the name shown when the dialog next runs.
    FFileName = FFiles->Count() > 0 ? FFiles->Strings(0) : "";
    FFilterIndex = static_cast<int>(dialog.nFilterIndex);
    // The system reports the state of the read-only box in the same flag that sets it, so the
    // user's choice carries over to the next run.
    if (dialog.Flags & OFN_READONLY) FOptions.Include(TOpenOption::ofReadOnly);
    else FOptions.Exclude(TOpenOption::ofReadOnly);
    if (dialog.Flags & OFN_EXTENSIONDIFFERENT) FOptions.Include(TOpenOption::ofExtensionDifferent);
    else FOptions.Exclude(TOpenOption::ofExtensionDifferent);
}

// FALSE covers both a cancelled dialog and a failed one; DoExecute treats them alike.
bool TOpenDialog::RunDialog(OPENFILENAMEA& dialog) { return GetOpenFileNameA(&dialog) != FALSE; }

bool TSaveDialog::RunDialog(OPENFILENAMEA& dialog) { return GetSaveFileNameA(&dialog) != FALSE; }
