// Containers wearing the theme: tab sheets and size grips in the face colour, static controls of
// a plain dialog child on the face brush, and a button-style tab row in the theme's button frames.
#include "framework/ui/TabControl.h"
#include "theme/controls/tests/win32/FieldSkinKit.h"
#include "theme/controls/win32/SkinContainers.h"

namespace {

using namespace fieldkit;

class ContainerSkinTest : public FieldSkinTest {
protected:
    std::uint32_t Face() const { return testkit::Rgb(Data->Colors[csButtonFace]); }
    // Makes a bare system window, which the tests then skin by hand through Inithwnd. Without a
    // parent argument it becomes a child of the form, and as a child it is destroyed together with
    // its parent.
    HWND Child(const char* cls, DWORD style, int x, int y, int w, int h, HWND parent = nullptr) {
        return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent ? parent : Form->Handle(),
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    }
};

TEST_F(ContainerSkinTest, ATabSheetWearsTheFaceColour) {
    auto* pages = Add<TPageControl>(10, 10, 300, 200);
    auto* sheet = new TTabSheet(Form.get());
    sheet->SetPageControl(pages);
    sheet->SetCaption("Sheet");
    pages->SetActivePage(sheet);
    Show();
    ASSERT_EQ(SendMessageA(sheet->Handle(), CN_IsSkinned, 0, 0), 1);
    const testkit::Image image = Shot(sheet->Handle());
    EXPECT_EQ(image.At(image.Width / 2, image.Height / 2), Face());
    EXPECT_EQ(image.At(2, 2), Face());
}

TEST_F(ContainerSkinTest, ASizeGripAndAPlainBoxWithItsStaticsWearTheFace) {
    Show();
    const HWND grip = Child("SCROLLBAR", SBS_SIZEGRIP, 10, 10, 20, 20);
    const HWND box = Child("STATIC", 0, 60, 10, 150, 80);
    const HWND label = Child("STATIC", SS_LEFT, 5, 5, 80, 20, box);
    // The skinners live on the stack with no owner, so they are destroyed when the test body ends,
    // before TearDown runs and while their windows still exist.
    TSkinSizer sizer(nullptr);
    sizer.Inithwnd(grip, Data, nullptr, nullptr);
    TSkinBoxH boxSkin(nullptr);
    boxSkin.Inithwnd(box, Data, nullptr, nullptr);
    const testkit::Image image = Shot(grip);
    EXPECT_EQ(image.At(10, 10), Face());
    HDC dc = GetDC(label);
    // A static control sends this message to its parent before painting, which is why the box is
    // asked about its child. The reply is the brush itself, so the handles can be compared.
    EXPECT_EQ(SendMessageA(box, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label)),
              reinterpret_cast<LRESULT>(Data->FaceBrush));
    ReleaseDC(label, dc);
}

TEST_F(ContainerSkinTest, AButtonStyleTabRowShowsTheFocusedTabPressed) {
    Show();
    const HWND tabs = Child(WC_TABCONTROLA, TCS_BUTTONS, 10, 10, 300, 150);
    for (const char* text : {"One", "Two", "Three"}) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(text);
        // The current count serves as the insert position, so the tabs are appended at 0, 1 and 2.
        SendMessageA(tabs, TCM_INSERTITEMA, SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), reinterpret_cast<LPARAM>(&item));
    }
    // In a button-style row the focus can be on a tab other than the selected one, so this call
    // sets the focus without relying on a selection.
    SendMessageA(tabs, TCM_SETCURFOCUS, 1, 0);
    TSkinTabBtn skin(nullptr);
    skin.Inithwnd(tabs, Data, nullptr, nullptr);
    const testkit::Image image = Shot(tabs);
    for (int i = 0; i < 3; ++i) {
        RECT r{};
        SendMessageA(tabs, TCM_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
        // Sampled two pixels in from the tab's left side and one below its middle. Tab 1 has the
        // focus and must show frame 2, the other two frame 1.
        EXPECT_EQ(FrameAt(image, r.left + 2, (r.top + r.bottom) / 2 + 1, "button.bmp"), i == 1 ? 2 : 1) << i;
    }
}

}  // namespace
