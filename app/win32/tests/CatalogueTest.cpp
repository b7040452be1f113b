// The main window's command catalogue as loaded from its stored description: every action with
// its data, the menus and tool bar that carry them. Scripts and gestures find them by name and
// class name, so both are checked exactly.
#include "app/win32/tests/MainWindowTest.h"
#include "framework/ui/Action.h"
#include "framework/ui/ActionList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItem.h"
#include "framework/ui/Panel.h"
#include "framework/ui/PopupMenu.h"
#include "framework/ui/ToolBar.h"
#include "framework/ui/ToolButton.h"

namespace {

// The captions are Shift-JIS bytes written as escapes. A \x escape takes in every hex digit that
// follows it, so a literal is split where the next plain character is one: "\x83" "C" gives the
// two bytes 83 43, while \x83C would be read as one value too large for a char. These constants
// are the categories of the table below.
const char* const File = "\x83t\x83@\x83" "C\x83\x8b";  // ファイル
// W is no hex digit, so \x8fW ends by itself and needs no split.
const char* const Edit = "\x95\xd2\x8fW";  // 編集
const char* const Search = "\x8c\x9f\x8d\xf5";  // 検索
// The second byte of the first character is 5C, the backslash itself, so it is escaped. With one
// backslash fewer the pair would still give 5C, but the x8e after it would turn into plain text.
const char* const View = "\x95\\\x8e\xa6";  // 表示
const char* const Settings = "\x90\xdd\x92\xe8";  // 設定
const char* const Tools = "\x83" "c\x81[\x83\x8b";  // ツール

// One row for each action, in the list's own order: the test compares row i with Actions(i), so a
// new action needs its row at the same position. The last two fields have defaults; a row that
// stops after updated stands for a visible action with an execute handler.
const struct {
    const char* name;
    // Empty for acScriptClose alone; the other rows use one of the six constants above.
    const char* category;
    // Blank in the ac_menu rows, which carry the text in the hint instead: acUndo has the caption
    // and no hint, ac_menuUndo the same text as its hint and no caption.
    const char* caption;
    const char* hint;
    // The key code with the modifiers added in higher bits, 8192 for Shift and 16384 for Ctrl. Row
    // delete is 16453 = 16384 + 69, Ctrl+E; unindent is 8201 = 8192 + 9, Shift+Tab; a bare
    // function key is its code alone, as 119 for F8. 0 means that the action has no shortcut of
    // its own.
    TShortCut shortCut;
    // Only the presence of a handler is compared, not what it decides.
    bool updated;  // has an update handler
    // False in the last row alone, acScriptClose, which has nothing to run.
    bool executes = true;
    // False for acRubyProgram and the ten numbered acScript rows. A row has to spell out executes
    // to reach this field, hence the true before the false at their ends.
    bool visible = true;
} Actions[] = {
    {"acNewPage", File, "\x90V\x8bK\x8d\xec\x90\xac(&N)", "", 16462, false},  // 新規作成(&N)
    {"acOpen", File, "\x8aJ\x82\xad(&O)", "", 16463, false},  // 開く(&O)
    {"acOpenCode", File, "\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xf0\x8ew\x92\xe8\x82\xb5\x82\xc4\x8aJ\x82\xad", "", 0, false},  // 文字コードを指定して開く
    {"acSave", File, "\x8f\xe3\x8f\x91\x82\xab\x95\xdb\x91\xb6(&S)", "", 16467, false},  // 上書き保存(&S)
    {"acSaveAs", File, "\x96\xbc\x91O\x82\xf0\x95t\x82\xaf\x82\xc4\x95\xdb\x91\xb6(&A)...", "", 0, false},  // 名前を付けて保存(&A)...
    {"acSaveAsCode", File, "\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xf0\x8ew\x92\xe8\x82\xb5\x82\xc4\x95\xdb\x91\xb6", "", 0, false},  // 文字コードを指定して保存
    {"acEditPage", File, "\x83y\x81[\x83W\x90\xdd\x92\xe8(&U)...", "", 0, false},  // ページ設定(&U)...
    {"acPreview", File, "\x88\xf3\x8d\xfc\x83v\x83\x8c\x83r\x83\x85\x81[(&V)...", "", 0, false},  // 印刷プレビュー(&V)...
    {"acPrint", File, "\x88\xf3\x8d\xfc(&P)", "", 16464, false},  // 印刷(&P)
    {"acClose", File, "\x95\xc2\x82\xb6\x82\xe9(&C)", "", 16471, false},  // 閉じる(&C)
    {"acAllClose", File, "\x91S\x82\xc4\x95\xc2\x82\xb6\x82\xe9(&L)", "", 0, false},  // 全て閉じる(&L)
    {"acExit", File, "\x8fI\x97\xb9(&X)", "", 0, false},  // 終了(&X)
    {"acSaveKeyMacro", File, "\x83L\x81[\x83{\x81[\x83h\x91\x80\x8d\xec\x97\x9a\x97\xf0\x82\xf0\x95\xdb\x91\xb6", "", 0, false},  // キーボード操作履歴を保存
    {"acLoadKeyMacro", File, "\x83L\x81[\x83{\x81[\x83h\x91\x80\x8d\xec\x97\x9a\x97\xf0\x82\xcc\x93\xc7\x8d\x9e", "", 0, false},  // キーボード操作履歴の読込
    {"ac_menuAddNewPage", File, "", "\x90V\x8bK\x8d\xec\x90\xac(&N)", 16462, false},  // 新規作成(&N)
    {"ac_menuopen", File, "", "\x8aJ\x82\xad(&O)", 16463, false},  // 開く(&O)
    {"ac_menuSave", File, "", "\x8f\xe3\x8f\x91\x82\xab\x95\xdb\x91\xb6(&S)", 16467, false},  // 上書き保存(&S)
    {"acUndo", Edit, "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", "", 16474, true},  // 元に戻す(&U)
    {"acRedo", Edit, "\x82\xe2\x82\xe8\x92\xbc\x82\xb5(&Y)", "", 16473, true},  // やり直し(&Y)
    {"acCut", Edit, "\x90\xd8\x82\xe8\x8e\xe6\x82\xe8(&X)", "", 0, true},  // 切り取り(&X)
    {"acCopy", Edit, "\x83R\x83s\x81[(&C)", "", 16451, true},  // コピー(&C)
    {"acPaste", Edit, "\x93\\\x82\xe8\x95t\x82\xaf(&P)", "", 16470, true},  // 貼り付け(&P)
    {"acPaste2", Edit, "\x89\xc1\x8dH\x82\xb5\x82\xc4\x93\\\x82\xe8\x95t\x82\xaf(&E)...", "", 16450, false},  // 加工して貼り付け(&E)...
    {"acAllSelect", Edit, "\x91S\x82\xc4\x82\xf0\x91I\x91\xf0(&A)", "", 16449, false},  // 全てを選択(&A)
    {"acTime", Edit, "\x93\xfa\x8e\x9e\x82\xc6\x8e\x9e\x8d\x8f(&T)", "", 116, false},  // 日時と時刻(&T)
    {"acIndent", Edit, "\x83" "C\x83\x93\x83" "f\x83\x93\x83g(&I) ", "", 0, false},  // インデント(&I) 
    {"acUnIndent", Edit, "\x8bt\x83" "C\x83\x93\x83" "f\x83\x93\x83g(&N)", "", 8201, false},  // 逆インデント(&N)
    {"acComment", Edit, "\x83R\x83\x81\x83\x93\x83g\x89\xbb", "", 0, false},  // コメント化
    {"acUnComment", Edit, "\x83R\x83\x81\x83\x93\x83g\x89\xf0\x8f\x9c", "", 0, false},  // コメント解除
    {"acSelectionMode", Edit, "\x94\xa0\x8c^\x91I\x91\xf0(&B)", "", 0, true},  // 箱型選択(&B)
    {"acRowDelete", Edit, "\x83J\x81[\x83\\\x83\x8b\x8ds\x82\xcc\x8d\xed\x8f\x9c", "", 16453, false},  // カーソル行の削除
    {"ac_menuUndo", Edit, "", "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", 16474, true},  // 元に戻す(&U)
    {"ac_menuRedo", Edit, "", "\x82\xe2\x82\xe8\x92\xbc\x82\xb5(&Y)", 16473, true},  // やり直し(&Y)
    {"ac_menuCut", Edit, "", "\x90\xd8\x82\xe8\x8e\xe6\x82\xe8(&X)", 0, true},  // 切り取り(&X)
    {"ac_menuCopy", Edit, "", "\x83R\x83s\x81[(&C)", 16451, true},  // コピー(&C)
    {"ac_menuPaste", Edit, "", "\x93\\\x82\xe8\x95t\x82\xaf(&P)", 16470, true},  // 貼り付け(&P)
    {"acFind", Search, "\x8c\x9f\x8d\xf5(&F)...", "", 16454, false},  // 検索(&F)...
    {"acNextFind", Search, "\x8e\x9f\x82\xf0\x8c\x9f\x8d\xf5(&N)", "", 114, false},  // 次を検索(&N)
    {"acBackFind", Search, "\x91O\x82\xf0\x8c\x9f\x8d\xf5(&B)", "", 8306, false},  // 前を検索(&B)
    {"acReplace", Search, "\x92u\x8a\xb7(&R)...", "", 16466, false},  // 置換(&R)...
    {"acHome", Search, "\x90\xe6\x93\xaa\x8ds\x82\xd6\x88\xda\x93\xae(&F)", "", 0, false},  // 先頭行へ移動(&F)
    {"acEnd", Search, "\x8d\xc5\x8fI\x8ds\x82\xd6\x88\xda\x93\xae(&E)", "", 0, false},  // 最終行へ移動(&E)
    {"acGotoRow", Search, "\x8ds\x82\xd6\x88\xda\x93\xae(&G)...", "", 16455, false},  // 行へ移動(&G)...
    {"acTagJump", Search, "\x83^\x83O\x83W\x83\x83\x83\x93\x83v(&T)", "", 121, false},  // タグジャンプ(&T)
    {"acGrep", Search, "Grep\x82\xcc\x8e\xc0\x8ds(&G)...", "", 0, false},  // Grepの実行(&G)...
    {"acCodeKekkaShow", View, "\x83X\x83N\x83\x8a\x83v\x83g\x8c\x8b\x89\xca\x89\xe6\x96\xca\x82\xf0\x95\x5c\x8e\xa6", "", 0, false},  // スクリプト結果画面を表示
    {"acTouka", View, "\x93\xa7\x89\xdf(&S)", "", 123, false},  // 透過(&S)
    {"acOnDisplay", View, "\x8f\xed\x82\xc9\x8d\xc5\x91O\x96\xca(&O)", "", 122, false},  // 常に最前面(&O)
    {"acText", View, "\x83" "e\x83L\x83X\x83g\x83^\x83" "C\x83v(&T)", "", 0, false},  // テキストタイプ(&T)
    {"acC", View, "C/C++\x83^\x83" "C\x83v(&C)", "", 0, false},  // C/C++タイプ(&C)
    {"acDelphi", View, "Pascal/Delphi\x83^\x83" "C\x83v(&P)", "", 0, false},  // Pascal/Delphiタイプ(&P)
    {"acSql", View, "SQL\x83^\x83" "C\x83v(&S)", "", 0, false},  // SQLタイプ(&S)
    {"acHtml", View, "HTML\x83^\x83" "C\x83v(&H)", "", 0, false},  // HTMLタイプ(&H)
    {"acRuby", View, "Ruby\x83^\x83" "C\x83v(&R)", "", 0, false},  // Rubyタイプ(&R)
    {"acEditTypeText", Settings, "\x83" "e\x83L\x83X\x83g\x83^\x83" "C\x83v(&T)", "", 0, false},  // テキストタイプ(&T)
    {"acEditTypeC", Settings, "C/C++\x8c\xbe\x8c\xea\x83^\x83" "C\x83v(&C)", "", 0, false},  // C/C++言語タイプ(&C)
    {"acEditTypeDelphi", Settings, "Pascal/Delphi\x8c\xbe\x8c\xea\x83^\x83" "C\x83v(&D)", "", 0, false},  // Pascal/Delphi言語タイプ(&D)
    {"acEditTypeSQL", Settings, "SQL\x8c\xbe\x8c\xea\x83^\x83" "C\x83v(&S)", "", 0, false},  // SQL言語タイプ(&S)
    {"acEditTypeHTML", Settings, "HTML\x8c\xbe\x8c\xea\x83^\x83" "C\x83v(&H)", "", 0, false},  // HTML言語タイプ(&H)
    {"acEditTypeRuby", Settings, "Ruby\x8c\xbe\x8c\xea\x83^\x83" "C\x83v(&R)", "", 0, false},  // Ruby言語タイプ(&R)
    {"acOption", Settings, "\x8a\xee\x96{\x90\xdd\x92\xe8(&O)", "", 0, false},  // 基本設定(&O)
    {"acClalc", Tools, "\x8cv\x8eZ\x8e\xc0\x8ds(&C)", "", 119, false},  // 計算実行(&C)
    {"acProgram", Tools, "doVevivu\x82\xf0\x8e\xc0\x8ds(&P)", "", 8312, false},  // doVevivuを実行(&P)
    // Shown only where the Ruby library was found beside the program; the tests have none there.
    {"acRubyProgram", Tools, "Ruby\x82\xf0\x8e\xc0\x8ds(&R)", "", 16504, false, true, false},  // Rubyを実行(&R)
    {"acSelectMacro", Tools, "\x83}\x83N\x83\x8d\x82\xf0\x91I\x91\xf0\x82\xb5\x82\xc4\x8e\xc0\x8ds", "", 120, false},  // マクロを選択して実行
    {"acMacroRec", Tools, "\xb7\xb0\xce\xde\xb0\xc4\xde\x91\x80\x8d\xec\x8bL\x98^\x8aJ\x8en(&Y)", "", 24658, true},  // ｷｰﾎﾞｰﾄﾞ操作記録開始(&Y)
    {"acMacroExcute", Tools, "\x83L\x81[\x83{\x81[\x83h\x91\x80\x8d\xec\x8e\xc0\x8ds(&E)", "", 24656, true},  // キーボード操作実行(&E)
    {"acScript1", Tools, "acScript1", "", 24688, false, true, false},
    {"acScript2", Tools, "acScript2", "", 24689, false, true, false},
    {"acScript3", Tools, "acScript3", "", 24690, false, true, false},
    {"acScript4", Tools, "acScript4", "", 24691, false, true, false},
    {"acScript5", Tools, "acScript5", "", 24692, false, true, false},
    {"acScript6", Tools, "acScript6", "", 24693, false, true, false},
    {"acScript7", Tools, "acScript7", "", 24694, false, true, false},
    {"acScript8", Tools, "acScript8", "", 24695, false, true, false},
    {"acScript9", Tools, "acScript9", "", 24696, false, true, false},
    {"acScript10", Tools, "acScript10", "", 24697, false, true, false},
    {"acScriptClose", "", "", "", 0, false, false},
};

// Walks the action list and the table side by side. The ASSERT checks end the test where going on
// would index or dereference wrongly; the EXPECT checks only record a failure, so one run reports
// all the fields that differ.
TEST_F(MainWindowTest, EveryActionOfTheCatalogueWithItsData) {
    Start();
    // The cast gives null both when there is no such component and when it is of another type, so
    // the one check below covers both.
    auto* list = dynamic_cast<TActionList*>(Form->FindComponent("acList"));
    ASSERT_NE(list, nullptr);
    // The literal count stands beside the table's size so that dropping an action from the form
    // and its row from the table together still fails.
    ASSERT_EQ(list->ActionCount(), 78);
    // The loop runs to the list's count but indexes the table: with 79 actions and 78 rows it
    // would read past the array. So this has to be an ASSERT.
    ASSERT_EQ(list->ActionCount(), static_cast<int>(std::size(Actions)));
    for (int i = 0; i < list->ActionCount(); ++i) {
        const auto& row = Actions[i];
        auto* action = dynamic_cast<TAction*>(list->Actions(i));
        ASSERT_NE(action, nullptr) << row.name;
        // The cast above also accepts a class derived from TAction; the exact class name has to be
        // compared as text.
        EXPECT_EQ(action->ClassName(), "TAction");
        EXPECT_EQ(action->Name(), row.name);
        EXPECT_EQ(action->Category(), row.category) << row.name;
        EXPECT_EQ(action->Caption(), row.caption) << row.name;
        EXPECT_EQ(action->Hint(), row.hint) << row.name;
        EXPECT_EQ(action->ShortCut(), row.shortCut) << row.name;
        // OnExecute is read through a call and OnUpdate as a member; for both the cast to bool
        // tells whether a handler is set, without running it.
        EXPECT_EQ(static_cast<bool>(action->OnExecute()), row.executes) << row.name;
        EXPECT_EQ(action->Visible(), row.visible) << row.name;
        EXPECT_EQ(static_cast<bool>(action->OnUpdate), row.updated) << row.name;
    }
}

// Joins the names of the item's direct children with single blanks, in menu order. Deeper levels
// are left out, so a submenu needs a check of its own. An item without children gives an empty
// string; the item must not be null.
std::string ChildNames(TMenuItem* item) {
    std::string names;
    // The parentheses round the choice matter: + binds tighter than ?:, so without them the first
    // name would be dropped and names would stay empty for good.
    for (int i = 0; i < item->Count(); ++i) names += (names.empty() ? "" : " ") + item->Items(i)->Name();
    return names;
}

TEST_F(MainWindowTest, MenusAndToolBarCarryTheActions) {
    Start();
    // Each list is compared as one string, so a child missing, added or moved fails. Submenus have
    // rows of their own because ChildNames looks one level down: mnReOpen stands among File1's
    // children and again as a parent.
    const struct {
        const char* parent;
        const char* children;
    } menus[] = {
        {"File1", "mnNewPage mnOpen mnReOpen mnOpenCode N1 mnSave mnSaveAs mnSaveAsCode N4 mnEditPage mnPreview mnPrint N2 "
                  "mnClose mnAllClose N3 mnExit"},
        {"mnReOpen", "mnReOpen1 mnReOpen2 mnReOpen3 mnReOpen4 mnReOpen5 mnReOpen6 mnReOpen7 mnReOpen8 mnReOpen9 mnReOpen10"},
        {"Edit1", "mnUndo mnRedo N5 mnRowDelete mnCut mnCopy mnPaste mnPaste2 N6 mnAllSelect mnTime N7 mnIndent mnUnIndent"},
        {"Search1", "mnFind mnNextFind mnBackFind mnReplace NSearch1 mnHome mnEnd mnGotoRow mnTagJump NSearch2 mnGrep"},
        {"View1", "mnCodeKekkaShow mnTouka mnOnDisplay mnFileType"},
        {"mnFileType", "mnTypeText mnTypeC mnTypeDelphi mnTypeSql mnTypeHtml mnTypeRuby"},
        {"Option1", "mnEdit"},
        {"Tool1", "mnClalc mnSelectMacro mnProgram mnRubyProgram"},
        {"mnSetSiori", "mnSetSiori0 mnSetSiori1 mnSetSiori2 mnSetSiori3 mnSetSiori4 mnSetSiori5 mnSetSiori6 mnSetSiori7 "
                       "mnSetSiori8 mnSetSiori9"},
        {"pmComment", "pmCommentOn pmCommentOff"},
        {"pmKeyMacro", "pmMacroRec pmMacroExcute pmLoadKeyMacro pmSaveKeyMacro"},
        {"Other1", "About1"},
    };
    for (const auto& menu : menus) {
        // mnSetSiori, pmComment and pmKeyMacro hang in the popup menu PMenu1, but the form finds
        // them by name like the main menu's items, so one loop serves both.
        auto* item = dynamic_cast<TMenuItem*>(Form->FindComponent(menu.parent));
        ASSERT_NE(item, nullptr) << menu.parent;
        EXPECT_EQ(ChildNames(item), menu.children) << menu.parent;
    }
    // Items() gives the menu's root item, which holds the top-level entries, so ChildNames works
    // on a popup menu as on a submenu.
    auto* popup = dynamic_cast<TPopupMenu*>(Form->FindComponent("PMenu1"));
    EXPECT_EQ(ChildNames(popup->Items()),
              "pmNewPage pmClose N8 mnSetSiori mnGoSiori pmKeyMacro pmComment N9 pmUndo pmRedo pmSelectionMode N10 pmCut pmCopy "
              "pmPaste N11 pmAllSelect");
    auto* fileTypes = dynamic_cast<TPopupMenu*>(Form->FindComponent("popFileType"));
    EXPECT_EQ(ChildNames(fileTypes->Items()), "pfTypeText pfTypeC pfTypeDelphi pfTypeSql pfTypeHtml pfTypeRuby");
    // Compares pointers: the panel has to open this very menu, not another with the same entries.
    EXPECT_EQ(Form->pnlFileType->PopupMenu(), fileTypes);

    // Every item is a plain menu item; the cut items alone carry Ctrl+X.
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        auto* item = dynamic_cast<TMenuItem*>(Form->Components(i));
        if (!item) continue;
        EXPECT_EQ(item->ClassName(), "TMenuItem") << item->Name();
        const bool cut = item->Name() == "mnCut" || item->Name() == "pmCut";
        // The comparison works both ways: the two cut items must have Ctrl+X, and any other item
        // that has it fails. acCut itself has shortcut 0 in the table, so the key has to sit on
        // the items.
        EXPECT_EQ(item->ShortCut() == TextToShortCut("Ctrl+X"), cut) << item->Name();
    }
    // The settings item keeps its own caption beside the action's.
    EXPECT_EQ(dynamic_cast<TMenuItem*>(Form->FindComponent("mnEdit"))->Caption(), "\x8a\xee\x96{\x90\xdd\x92\xe8(&O)...");
    // Until the File menu is opened the recent entries are placeholders, hidden and captioned
    // "empty"; File1Click gives them their paths.
    auto* reopen = dynamic_cast<TMenuItem*>(Form->FindComponent("mnReOpen1"));
    EXPECT_FALSE(reopen->Visible());
    EXPECT_EQ(reopen->Caption(), "empty");

    auto* toolBar = dynamic_cast<TToolBar*>(Form->FindComponent("ToolBar1"));
    std::string buttons;
    for (int i = 0; i < toolBar->ButtonCount(); ++i) {
        TToolButton* button = toolBar->Buttons(i);
        // A button without an action is written as a slash, which keeps its place in the
        // comparison.
        buttons += (buttons.empty() ? "" : " ") + (button->Action() ? button->Action()->Name() : std::string("/"));
    }
    // acRubyProgram is expected although its action is hidden: the walk lists buttons whether or
    // not they show.
    EXPECT_EQ(buttons, "acNewPage acOpen acSave acPreview / acUndo acRedo / acCopy acCut acPaste / acFind acNextFind acBackFind "
                       "acHome acEnd / acSelectMacro acProgram acRubyProgram / acOption");
    TControl* shine = dynamic_cast<TControl*>(Form->FindComponent("ShineSpeedButton5"));
    ASSERT_NE(shine, nullptr);
    // This is ac_menuUndo and not acUndo: the action whose caption is blank and whose hint holds
    // the undo text.
    EXPECT_EQ(shine->Action(), Form->FindComponent("ac_menuUndo"));
}

}  // namespace
