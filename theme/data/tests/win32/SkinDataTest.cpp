// The theme component: its defaults, its stored theme in form descriptions, and its loads from
// files, stores and streams, good and damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "framework/core/ListErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/ObjectText.h"
#include "framework/core/StringStream.h"
#include "framework/ui/Form.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/testkit/GuiTestKit.h"
#include "theme/data/SkinReader.h"
#include "theme/data/SkinStore.h"
#include "theme/data/tests/RecordingMessageBox.h"
#include "theme/data/win32/SkinData.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"

namespace {

const std::string ThemesDir = TESS_THEMES_DIR;

std::string FileBytes(const std::string& path) {
    TMemoryStream stream;
    stream.LoadFromFile(path);
    return std::string(stream.Bytes());
}

class SkinDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const TStartupStep steps[] = {UserInterfaceStep, ThemeEngineStep};
        RunStartup(steps);
        LookUpOptionalUser32();
    }
    void TearDown() override {
        delete SkinManager;
        SkinManager = nullptr;
        LookUpOptionalUser32();
    }
};

std::string Written(TComponent* root) {
    TStringStream stream;
    stream.WriteComponent(root);
    return stream.DataString();
}

void ReadInto(const std::string& bytes, TComponent* root) {
    TStringStream stream(bytes);
    stream.ReadComponent(root);
}

TEST_F(SkinDataTest, ANewComponentHasTheDeclaredDefaultsAndIgnoresWritesToItsLabels) {
    TSkinData data(nullptr);
    EXPECT_FALSE(data.Active());
    EXPECT_EQ(data.DisableTag, 99);
    EXPECT_EQ(data.SkinControls, DefaultSkinControls());
    EXPECT_EQ(data.Options, (TSkinOptions{TSkinOption::xoPreview, TSkinOption::xoToolbarBK}));
    EXPECT_EQ(data.SkinFormtype, TSkinFormType::sfMainform);
    EXPECT_TRUE(data.MenuUpdate);
    EXPECT_FALSE(data.MenuMerge);
    EXPECT_TRUE(data.Empty);
    EXPECT_TRUE(data.MainMenuUpdate);
    ASSERT_EQ(data.Skin3rd()->Count(), 124);
    EXPECT_EQ(data.Skin3rd()->Strings(45), "TLMDButton=bitbtn");
    EXPECT_EQ(data.Containers, AllWinContainers());
    EXPECT_EQ(data.MaxWidth, GetSystemMetrics(SM_CXMAXIMIZED));
    EXPECT_EQ(data.Borders[3]->Name, "Bottom");
    EXPECT_EQ(data.MenuGlyphs()->Count(), 4);  // the 64 x 16 glyph strip
    data.SetVersion("1.0");
    data.SetSkinStore("(Good)");
    EXPECT_EQ(data.Version(), "4.42.12.06");
    EXPECT_EQ(data.SkinStore(), "(none)");
    EXPECT_EQ(data.SkinStream().Size(), 0);
    EXPECT_EQ(data.GetFileName("blue.skn"), "blue");
    EXPECT_EQ(data.GetFileName("blue"), "");
}

TEST_F(SkinDataTest, AFormWithAComponentAndAStoreIsReadBackByteForByte) {
    const std::string product = FileBytes(ThemesDir + "/product.skn");
    TForm form(nullptr);
    form.SetName("Form1");
    auto* data = new TSkinData(&form);
    data->SetName("SkinData1");
    TMemoryStream theme;
    theme.WriteBuffer(product.data(), static_cast<std::int64_t>(product.size()));
    data->LoadFromStream(theme);
    ASSERT_FALSE(data->Empty);
    data->Options.Include(TSkinOption::xoMenuBG);
    data->MenuMerge = true;
    auto* empty = new TSkinData(&form);  // an empty theme: the 4 bytes 0
    empty->SetName("SkinData2");
    empty->SkinFormtype = TSkinFormType::sfOnlyThisForm;
    auto* store = new TSkinStore(&form);
    store->SetName("SkinStore1");
    store->Store()->Add();  // no data
    std::string large(3 << 20, '\0');
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 2654435761u) >> 13);
    TSkinCollectionItem* big = store->Store()->Add();
    big->DataStream().WriteBuffer(large.data(), static_cast<std::int64_t>(large.size()));
    TSkinCollectionItem* named = store->Store()->Add();
    named->SetName("Product");
    named->DataStream().WriteBuffer(product.data(), static_cast<std::int64_t>(product.size()));

    const std::string bytes = Written(&form);
    delete SkinManager;  // the form read back makes its own
    SkinManager = nullptr;
    EXPECT_NE(bytes.find(std::string("\x0ASkinStream\x0A\x04\x00\x00\x00\x00\x00\x00\x00", 20)), std::string::npos);

    TForm again(nullptr);
    ReadInto(bytes, &again);
    auto* readData = dynamic_cast<TSkinData*>(again.FindComponent("SkinData1"));
    auto* readEmpty = dynamic_cast<TSkinData*>(again.FindComponent("SkinData2"));
    auto* readStore = dynamic_cast<TSkinStore*>(again.FindComponent("SkinStore1"));
    ASSERT_TRUE(readData && readEmpty && readStore);
    EXPECT_EQ(std::string(readData->SkinStream().Bytes()), product);
    EXPECT_FALSE(readData->Empty);  // decoded while the form was read
    EXPECT_EQ(readData->SkinName, "Tessarine");
    EXPECT_TRUE(readData->Options.Contains(TSkinOption::xoMenuBG));
    EXPECT_TRUE(readEmpty->Empty);
    EXPECT_EQ(readEmpty->SkinStream().Size(), 0);
    ASSERT_EQ(readStore->Store()->Count(), 3);
    EXPECT_EQ(readStore->Store()->Items(1)->DataSize(), static_cast<std::int32_t>(large.size()));
    EXPECT_EQ(std::string(readStore->Store()->Items(2)->DataStream().Bytes()), product);
    EXPECT_EQ(Written(&again), bytes);

    // Loaded made the manager and registered both components, the main one first.
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_EQ(SkinManager->MainSkinData, readData);
    EXPECT_EQ(*SkinManager->SkinDatas, (std::vector<TSkinData*>{readData, readEmpty}));
}

TEST_F(SkinDataTest, LoadedClearsActiveWithoutAThemeAndDropsWhatTheSystemCannotDo) {
    const std::string description =
        "object Form1: TForm\n  object SkinData1: TSkinData\n    Active = True\n    SkinStream = {00000000}\n  end\nend\n";
    TStringStream text(description), binary;
    ObjectTextToBinary(text, binary);

    OptionalUser32().GetScrollBarInfo = nullptr;
    TForm form(nullptr);
    binary.SetPosition(0);
    binary.ReadComponent(&form);
    auto* data = dynamic_cast<TSkinData*>(form.FindComponent("SkinData1"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->Empty);
    EXPECT_FALSE(data->Active());
    EXPECT_FALSE(data->SkinControls.Contains(TSkinControlType::xcScrollbar));
    EXPECT_FALSE(data->SkinControls.Contains(TSkinControlType::xcMenuItem));
    EXPECT_TRUE(data->SkinControls.Contains(TSkinControlType::xcSystemMenu));
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    EXPECT_FALSE(data->GetScrollBarInfo(form.Handle(), OBJID_CLIENT, info));
    ASSERT_NE(SkinManager, nullptr);
    EXPECT_NE(SkinManager->CBTHook, nullptr);
    EXPECT_EQ(SkinManager->State, 0);

    // Without the main menu among the kinds, the system menu goes instead of the menu items.
    TSkinData other(nullptr);
    other.SkinControls = {TSkinControlType::xcMenuItem, TSkinControlType::xcSystemMenu};
    other.Loaded();
    EXPECT_EQ(other.SkinControls, TSkinControlTypes{TSkinControlType::xcMenuItem});
}

int Leaves = 0;

LRESULT CALLBACK CountLeaves(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSELEAVE) ++Leaves;
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(SkinDataTest, WithoutTrackMouseEventNoLeaveIsAskedFor) {
    WNDCLASSA cls{};
    cls.lpfnWndProc = CountLeaves;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = "TessLeaveCounter";
    RegisterClassA(&cls);
    HWND window = CreateWindowExA(0, cls.lpszClassName, "", WS_POPUP | WS_VISIBLE, 600, 500, 100, 80, nullptr, nullptr,
                                  cls.hInstance, nullptr);
    // Whether the system tracks the pointer's leaving the window, as it answers the query.
    auto tracked = [&] {
        TRACKMOUSEEVENT query{};
        query.cbSize = sizeof query;
        query.dwFlags = TME_QUERY;
        TrackMouseEvent(&query);
        return query.hwndTrack == window && (query.dwFlags & TME_LEAVE) != 0;
    };
    // The pointer is put over the window until the system sees it there (under load the system
    // learns of a move of the pointer late), DoTrackMouse asks, and the pointer goes. The system
    // notices the leave on a timer of its own: wait for the first one, a while.
    auto enterTrackLeave = [&](int waitMs) {
        Leaves = 0;
        for (int tries = 0; tries < 50; ++tries) {
            SetCursorPos(650, 540);
            testkit::PumpUntilIdle(100);
            POINT at{};
            GetCursorPos(&at);
            if (at.x == 650 && at.y == 540 && WindowFromPoint(at) == window) break;
        }
        DoTrackMouse(window);
        const bool asked = tracked();
        SetCursorPos(5, 5);
        for (int waited = 0; waited < waitMs && Leaves == 0; waited += 100) testkit::PumpFor(100);
        testkit::PumpFor(200);
        return std::pair{asked, Leaves};
    };
    OptionalUser32().TrackMouseEvent = nullptr;
    EXPECT_EQ(enterTrackLeave(1500), std::pair(false, 0));
    LookUpOptionalUser32();
    ASSERT_NE(OptionalUser32().TrackMouseEvent, nullptr);
    // The system tracks a leave only while the pointer is over the window when asked; on a loaded
    // display the pointer may not have settled within the tries above, so the whole round is
    // tried again (a DoTrackMouse that never asks still fails every round).
    std::pair<bool, int> tracking;
    for (int round = 0; round < 3; ++round) {
        tracking = enterTrackLeave(5000);
        if (tracking.first) break;
    }
    EXPECT_EQ(tracking, std::pair(true, 1));
    DestroyWindow(window);
}

TEST_F(SkinDataTest, ThemesLoadFromFilesStoresAndStreams) {
    TSkinData data(nullptr);
    data.LoadFromFile(ThemesDir + "/variant.skn");
    EXPECT_FALSE(data.Empty);
    EXPECT_EQ(data.SkinName, "Tessarine Teal");
    EXPECT_EQ(data.SkinFile(), ThemesDir + "/variant.skn");
    ASSERT_NE(SkinManager, nullptr);  // the first re-application made the manager

    data.LoadFromFile(ThemesDir + "/missing.skn");  // the theme in use stays
    EXPECT_EQ(data.SkinFile(), ThemesDir + "/missing.skn");
    EXPECT_FALSE(data.Empty);
    EXPECT_EQ(data.SkinName, "Tessarine Teal");

    TSkinStore store(nullptr);
    store.Store()->Add()->LoadFromFile(ThemesDir + "/product.skn");
    store.Store()->Items(0)->DataStream().SetPosition(17);
    data.LoadFromCollection(&store, 1);  // beyond the items: nothing
    EXPECT_EQ(data.SkinName, "Tessarine Teal");
    data.LoadFromCollection(&store, 0);
    EXPECT_EQ(data.SkinName, "Tessarine");
    EXPECT_EQ(data.SkinStream().Size(), store.Store()->Items(0)->DataSize());
    EXPECT_THROW(data.LoadFromCollection(&store, -1), EListError);

    TMemoryStream probe;
    probe.LoadFromFile(ThemesDir + "/probe.skn");
    probe.SetPosition(probe.Size());
    data.LoadFromStream(probe);  // the whole stream, wherever it stood
    EXPECT_FALSE(data.Empty);
    EXPECT_NE(data.SkinName, "Tessarine");
    EXPECT_EQ(data.SkinStream().Size(), probe.Size());
}

TEST_F(SkinDataTest, DamagedThemesNeverLeaveTheComponentWithoutATheme) {
    TRecordingMessageBox messages;
    TSkinData data(nullptr);
    int refused = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ThemesDir + "/damaged")) {
        data.LoadFromFile(ThemesDir + "/product.skn");
        ASSERT_EQ(data.SkinName, "Tessarine");
        const std::size_t shown = messages.Shown.size();
        TSkinReader reader;
        TMemoryStream bytes;
        bytes.LoadFromFile(entry.path().string());
        const bool readable = reader.Loadfromstream(bytes);
        TMemoryStream ini;
        std::string name;
        if (readable) reader.readIni(".ini", ini, name);

        data.LoadFromFile(entry.path().string());
        EXPECT_FALSE(data.Empty) << entry.path();
        if (!readable || ini.Size() == 0) {
            ++refused;
            EXPECT_EQ(data.SkinName, "Tessarine") << entry.path();  // objects as they were
        }
        EXPECT_LE(messages.Shown.size(), shown + 2) << entry.path();
    }
    EXPECT_GE(refused, 10);
}

// Cells cut from a theme's pictures are shared by every window until the theme is read again:
// the next theme reuses some picture objects, so a cell kept across a read would show the old one.
TEST_F(SkinDataTest, CellsCutFromTheThemesPicturesLastUntilTheThemeIsReadAgain) {
    TSkinData data(nullptr);
    data.LoadFromFile(ThemesDir + "/probe.skn");
    ASSERT_FALSE(data.Empty);
    ASSERT_FALSE(data.SysButtons.empty());
    ASSERT_TRUE(data.ComboButton);
    TBitmap foreign;
    foreign.SetSize(4, 4);
    for (const TBitmap* picture : {data.Buttons->Bitmap.get(), data.Buttons->CheckBitmap.get(),
                                   data.SysButtons.front()->Bitmap.get(), data.ComboButton->Bitmap2.get(),
                                   data.Borders[2]->Bitmap.get()})
        EXPECT_TRUE(data.OwnsPicture(picture));
    EXPECT_FALSE(data.OwnsPicture(&foreign));
    EXPECT_FALSE(data.OwnsPicture(nullptr));

    int made = 0;
    auto make = [&] { return std::make_shared<int>(++made); };
    const TThemeCellKey key{data.Buttons->Bitmap.get(), tckButtonFace, 1, 40, 20};
    const std::shared_ptr<int> first = data.Cells.Get<int>(key, make);
    EXPECT_EQ(data.Cells.Get<int>(key, make), first);
    TThemeCellKey other = key;
    other.Kind = tckMaskedFrame;
    EXPECT_NE(data.Cells.Get<int>(other, make), first);
    EXPECT_EQ(made, 2);

    data.LoadFromFile(ThemesDir + "/missing.skn");  // nothing read: the cells stay
    EXPECT_EQ(data.Cells.Get<int>(key, make), first);
    data.LoadFromFile(ThemesDir + "/variant.skn");
    EXPECT_EQ(data.Cells.Count(), 0U);
    // Objects made anew by this load are the theme's as well.
    for (const TBitmap* picture : {data.ComboButton->Bitmap.get(), data.SunkEdge->Bitmap.get(),
                                   data.SysButtons.back()->Bitmap.get(), data.Toolbar->Bitmap.get()})
        EXPECT_TRUE(data.OwnsPicture(picture));
    EXPECT_EQ(*data.Cells.Get<int>({data.Buttons->Bitmap.get(), tckButtonFace, 1, 40, 20}, make), 3);
    EXPECT_EQ(*first, 1);  // a window still holding the old cell keeps it whole
}

}  // namespace
