// Grep over a folder tree into a read-only result page, with the wait window's progress and
// Cancel, and the tag jump that opens the file a line names at its line.
#include <memory>

#include "app/GrepRun.h"
#include "app/Pacer.h"
#include "app/TagJump.h"
#include "app/win32/GrepForm.h"
#include "app/win32/MainForm.h"
#include "app/win32/SearchTexts.h"
#include "app/win32/ShellFolderWalk.h"
#include "app/win32/WaitForm.h"
#include "editor/win32/Editor.h"
#include "framework/core/FileNames.h"
#include "framework/core/Properties.h"
#include "framework/core/Strings.h"
#include "framework/ui/Application.h"
#include "framework/ui/Gauge.h"
#include "framework/ui/Label.h"
#include "framework/ui/MessageDialogs.h"
#include "textlib/grep/Grep.h"

void TForm1::ForgetGrep() {
    GrepPattern.clear();
    GrepFolder.clear();
    GrepMask.clear();
}

void TForm1::acGrepExecute(TObject*) {
    if (GrepRunning || !GrepForm) return;
    if (GrepForm->ShowModal() != mrOk) ForgetGrep();
    if (GrepFolder.empty() || GrepPattern.empty() || GrepMask.empty()) return;
    GrepFiles = CollectGrepFiles(WalkShellFolder, GrepFolder, GrepMask);
    GrepFileCount = static_cast<int>(GrepFiles.size());
    if (GrepFileCount == 0) return;
    // A pattern the engine refuses is told before any page is made.
    try {
        gpSearch->SetRegExp(GrepPattern);
        gpSearch->SetUseFuzzyCharDic(GrepIgnoreCase);
    } catch (const Exception& error) {
        MessageDlg(error.Message(), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
        return;
    }
    LastListedFile.clear();
    if (!NewPage()) return;
    GrepResultSlot = ActiveSlot();
    GrepResultSlotKnown = true;
    TEditor* result = ActiveInfo().Editor;
    result->SetReadOnly(true);
    result->SetHint(IncludeTrailingBackslash(GrepFolder));
    RunGrep(*result);
}

void TForm1::RunGrep(TEditor& result) {
    WaitForm->cgSyori->SetMinValue(0);
    WaitForm->cgSyori->SetMaxValue(GrepFileCount);
    WaitForm->cgSyori->SetProgress(0);
    WaitForm->lblFileName->SetCaption("");
    // A Cancel from the moment the wait window shows counts.
    gpSearch->Cancel = false;
    // The engine asks before every hit and every block read, the run before every file: a repaint
    // and a message round trip each time would cost more than the search. A few a second keep the
    // progress moving and Cancel answered.
    // The engine keeps its handler after the run: the pacer lives as long as the handler.
    const auto pacer = std::make_shared<TPacer>(std::chrono::milliseconds(50));
    gpSearch->OnProcessMessages = [pacer] {
        if (pacer->Due()) Application->ProcessMessages();
    };
    TGrepHitBuffer hits([&result](const std::string& text) { result.Lines()->Add(text); });
    const auto beforeFile = [this, &hits, pacer](int index, const std::string& file) {
        hits.FileStarts();
        CurrentGrepFile = file;
        if (!pacer->Due()) return;
        WaitForm->cgSyori->SetProgress(index);
        WaitForm->lblFileName->SetCaption(WaitFileLabel(file));
        Application->ProcessMessages();
    };
    const auto addLine = [this, &hits](const std::string& line) {
        hits.Add(line);
        LastListedFile = CurrentGrepFile;
    };
    GrepRunning = true;
    try {
        WaitForm->Show();
        Application->ProcessMessages();
        SearchGrepFiles(*gpSearch, GrepFiles, {GrepFolder, GrepShowLine, GrepEveryMatch}, beforeFile, addLine);
        hits.Flush();
    } catch (...) {
        GrepRunning = false;
        WaitForm->Close();
        throw;
    }
    GrepRunning = false;
    WaitForm->Close();
    Application->ProcessMessages();
}

void TForm1::acTagJumpExecute(TObject*) {
    TEditor* editor = ActiveInfo().Editor;
    if (!editor || editor->SelectedData()) return;
    const TEditorStrInfo place = editor->StrInfoFromPos(editor->CaretPoint());
    const auto jump = place.Line >= 0 && place.Line < editor->Lines()->Count()
                          ? ParseTagLine(editor->Lines()->Strings(place.Line))
                          : std::nullopt;
    if (!jump) {
        ShowMessage(InvalidFileName);
        return;
    }
    const std::string fileName = TagJumpFileName(editor->Hint(), jump->FileName);
    if (!FileExists(fileName)) {
        ShowMessage(TagFileMissing);
        return;
    }
    OpenFiles({fileName});
    // The page was refused: the jump ends where it began.
    if (ActiveInfo().Editor == editor) return;
    const int lineNo = TagLineNumber(*jump);
    if (lineNo != 1) {
        GotoSlot = ActiveSlot();
        GotoRow(lineNo - 1);
    }
    edtDummyChange(nullptr);
}

std::span<const TMethodEntry> GrepCommandHandlers() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TForm1::acGrepExecute>("acGrepExecute"),
        PublishedMethod<&TForm1::acTagJumpExecute>("acTagJumpExecute"),
    };
    return methods;
}
