// The settings dialog's gesture page in process: the groups, rows and arrows of the edited copy,
// and a row's gesture drawn anew.
#include "app/win32/tests/SettingsDialogFixture.h"

namespace {

// The arrow a picture box shows: the Tag of the arrow button whose glyph it holds, 0 for the
// blank picture.
int ArrowShown(TEditForm& dialog, int box) {
    auto* picture = dynamic_cast<TImage*>(dialog.FindComponent("gesPic" + std::to_string(box + 1)));
    auto* shown = dynamic_cast<TBitmap*>(picture->Picture()->Graphic());
    if (!shown || shown->Empty()) return 0;
    for (int number = 1; number <= 8; ++number) {
        auto* button = dynamic_cast<TRgnBtn*>(dialog.FindComponent("rb" + std::to_string(number)));
        TBitmap* glyph = button->Glyph1();
        bool same = glyph->Width() == shown->Width() && glyph->Height() == shown->Height();
        for (int y = 0; same && y < glyph->Height(); y += 3)
            for (int x = 0; same && x < glyph->Width(); x += 3) same = glyph->Canvas()->Pixels(x, y) == shown->Canvas()->Pixels(x, y);
        if (same) return static_cast<int>(button->Tag());
    }
    return -1;
}

TEST_F(SettingsDialog, TheGesturePageShowsGroupsRowsAndArrowsOfTheEditedCopy) {
    Start();
    Form->ProcessList[0][0].GestureCode = 8;       // 新規作成
    Form->ProcessList[2][1].GestureCode = 2684;    // 次を検索
    Form->ProcessList[2][3].GestureCode = 123456789;  // more arrows than boxes
    Open();
    ShowPage(GesturePage);
    Form->ProcessList[2][1].GestureCode = 0;  // the page shows the copy made at opening
    EXPECT_EQ(Form->ProcessListEdit[2][1].GestureCode, 2684);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 10);
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 0);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x90V\x8bK\x8d\xec\x90\xac");
    EXPECT_EQ(ArrowShown(*Dialog, 0), 8);
    EXPECT_EQ(ArrowShown(*Dialog, 1), 0);

    Dialog->cmbMenu->SetItemIndex(2);  // 03 検索(S)
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 9);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x8c\x9f\x8d\xf5");  // 検索
    // Down shows the row below before the list moves to it.
    Press(Dialog->lstShori, VK_DOWN);
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 1);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "\x8e\x9f\x82\xf0\x8c\x9f\x8d\xf5");  // 次を検索
    const int expected[] = {2, 6, 8, 4, 0, 0, 0, 0};
    for (int box = 0; box < 8; ++box) EXPECT_EQ(ArrowShown(*Dialog, box), expected[box]) << box;
    // A click on the fourth row; digits beyond the eighth box are not shown, 9 has no arrow.
    ClickAt(Dialog->lstShori, ItemCentre(Dialog->lstShori, 3));
    EXPECT_EQ(Dialog->lstShori->ItemIndex(), 3);
    const int many[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int box = 0; box < 8; ++box) EXPECT_EQ(ArrowShown(*Dialog, box), many[box] == 5 ? 0 : many[box]) << box;

    Dialog->cmbMenu->SetItemIndex(5);  // a group without rows
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    EXPECT_EQ(Dialog->lstShori->Items()->Count(), 0);
    EXPECT_EQ(Dialog->edtShoriName->Text(), "");
}

TEST_F(SettingsDialog, EditingARowsGestureBindsTheCopyAndOkKeepsAndWritesIt) {
    Open();
    if (!CanvasArea) CanvasArea = TCustomForm::Create<TCanvasArea>(Application);
    ShowPage(GesturePage);
    Dialog->cmbMenu->SetItemIndex(4);  // 05 ツール(T)
    Dialog->cmbMenuChange(Dialog->cmbMenu);
    {
        testkit::MessageBoxAnswerer answerer;
        Dialog->lstShori->SetItemIndex(-1);
        Control<TButton>("btnHenshu")->Click();
        testkit::PumpUntilIdle(300);
        // 処理リストを選択してください。
        EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"\x8f\x88\x97\x9d\x83\x8a\x83X\x83g\x82\xf0\x91I\x91\xf0"
                                                              "\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3\x82\xa2\x81" "B"});
    }
    Dialog->lstShori->SetItemIndex(1);  // 計算・関数実行
    {
        // The editor gets the row and hands back a stroke down, then right.
        int shown = -1;
        TInsideModal draw("TCanvasArea", [&shown](HWND) {
            shown = Form1->GestureEditRow.GestureCode;
            CanvasArea->Capture.Text = "26";
            CanvasArea->btnOkClick(CanvasArea);
        });
        Control<TButton>("btnHenshu")->Click();
        EXPECT_EQ(shown, 0);
    }
    EXPECT_EQ(Form->ProcessListEdit[4][1].GestureCode, 26);
    EXPECT_EQ(Form->ProcessList[4][1].GestureCode, 0);
    EXPECT_EQ(ArrowShown(*Dialog, 0), 2);
    EXPECT_EQ(ArrowShown(*Dialog, 1), 6);
    {
        // Cancelled: the row keeps its gesture.
        TInsideModal cancel("TCanvasArea", [](HWND) { CanvasArea->Button2Click(CanvasArea); });
        Control<TButton>("btnHenshu")->Click();
    }
    EXPECT_EQ(Form->ProcessListEdit[4][1].GestureCode, 26);
    Control<TButton>("btnOk")->Click();
    testkit::PumpUntilIdle(200);
    EXPECT_EQ(Form->ProcessList[4][1].GestureCode, 26);
    EXPECT_NE(SettingsText().find("[GESTURE]\r\nGesture0=26\r\nGesItem0=acClalc\r\n"), std::string::npos) << SettingsText();
}

}  // namespace
