/*
 * Asks for a character code with a list of captions backed by the Rows table. AfterConstruction
 * adds the captions in table order, so a list index is also a table index, and CodeOfRow depends
 * on that. A caller sets the wording with one of the two SetCodeSelFor functions, then calls
 * AskCode, which runs the dialog and translates the chosen row.
 */
#include "app/win32/FormCodeSel.h"

#include "framework/core/Properties.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/ListView.h"

TFormCodeSel* FormCodeSel = nullptr;

namespace {

// Captions are Shift-JIS bytes, with the readable text beside them. Codes are not row numbers: row
// 2 gives 2, but row 7 gives 10. The first two rows share code 5.
const struct {
    const char* Text;
    int Code;
} Rows[] = {
    {"\x95\xcf\x8a\xb7\x82\xb5\x82\xc8\x82\xa2", 5},                                      // 変換しない
    {"SJIS\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 5},                             // SJIS　に変換する
    {"JIS\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 2},                              // JIS　に変換する
    {"EUC\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 4},                              // EUC　に変換する
    {"Unicode Little Endian\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 7},            // Unicode Little Endian　に変換する
    {"Unicode Big Endian\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 8},               // Unicode Big Endian　に変換する
    {"UTF8\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 9},                             // UTF8　に変換する
    {"UTF8N\x81@\x82\xc9\x95\xcf\x8a\xb7\x82\xb7\x82\xe9", 10},                           // UTF8N　に変換する
};

// 改行コードの指定は設定画面で選択下さい。
const char* const LineEndNote = "\x89\xfc\x8ds\x83R\x81[\x83h\x82\xcc\x8ew\x92\xe8\x82\xcd\x90\xdd\x92\xe8\x89\xe6\x96\xca"
                                "\x82\xc5\x91I\x91\xf0\x89\xba\x82\xb3\x82\xa2\x81" "B";

}  // namespace

const TClassInfo& TFormCodeSel::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TFormCodeSel::FormKeyDown>("FormKeyDown"),
        PublishedMethod<&TFormCodeSel::FormShow>("FormShow"),
    };
    static const TClassInfo info = ClassInfoOf<TFormCodeSel>("TFormCodeSel", &TForm::StaticClass(), {}, methods);
    return info;
}

void TFormCodeSel::AfterConstruction() {
    TForm::AfterConstruction();
    FormCodeSel = this;
    lblMsg1 = dynamic_cast<TLabel*>(FindComponent("lblMsg1"));
    lblMsg2 = dynamic_cast<TLabel*>(FindComponent("lblMsg2"));
    btnOk = dynamic_cast<TButton*>(FindComponent("btnOk"));
    lstCode = dynamic_cast<TListView*>(FindComponent("lstCode"));
    // Add rows only through the table; an item inserted elsewhere would shift the indexes away
    // from their codes.
    for (const auto& row : Rows) lstCode->Items()->Add()->SetCaption(row.Text);
}

void TFormCodeSel::SetTexts(const std::string& message1, const std::string& message2, const std::string& okCaption) {
    lblMsg1->SetCaption(message1);
    lblMsg2->SetCaption(message2);
    btnOk->SetCaption(okCaption);
}

int TFormCodeSel::CodeOfRow(int row) {
    // Any index outside the table, such as the -1 of a list with no selection, falls back to the
    // first row's code, 5.
    return row >= 0 && row < static_cast<int>(std::size(Rows)) ? Rows[row].Code : Rows[0].Code;
}

std::optional<int> TFormCodeSel::AskCode() {
    if (ShowModal() != mrOk) return std::nullopt;
    return CodeOfRow(lstCode->ItemIndex());
}

void TFormCodeSel::FormKeyDown(TObject*, WORD& key, TShiftState) {
    if (key == VK_RETURN) {
        key = 0;
        // Enter acts through the OK button, so both follow the same path.
        btnOk->Click();
    } else if (key == VK_ESCAPE) {
        key = 0;
        // Escape ends the dialog with a result other than mrOk, so AskCode returns nothing.
        SetModalResult(mrCancel);
    }
}

void TFormCodeSel::FormShow(TObject*) {
    if (lstCode->CanFocus()) lstCode->SetFocus();
}

// The last character's literal is split before the B because B is a hex digit and would otherwise
// be read as part of the \x81 escape.
void SetCodeSelForOpening(TFormCodeSel& dialog) {
    // 指定した文字コードで読み込まれます。 / 読込
    dialog.SetTexts("\x8ew\x92\xe8\x82\xb5\x82\xbd\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xc5\x93\xc7\x82\xdd\x8d\x9e\x82\xdc\x82\xea"
                    "\x82\xdc\x82\xb7\x81" "B",
                    LineEndNote, "\x93\xc7\x8d\x9e");
}

void SetCodeSelForSaving(TFormCodeSel& dialog) {
    // 文字コードを指定して保存します。 / 保存
    dialog.SetTexts("\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xf0\x8ew\x92\xe8\x82\xb5\x82\xc4\x95\xdb\x91\xb6\x82\xb5\x82\xdc\x82\xb7"
                    "\x81" "B",
                    LineEndNote, "\x95\xdb\x91\xb6");
}
