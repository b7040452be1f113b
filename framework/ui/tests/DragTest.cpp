/*
 * Exercises dragging from start to drop or cancel, along with the helpers around it: the drag
 * objects, drag images, the lookup of controls at screen points and the global mouse object. The
 * fixture binds the start and end events of one pad and the over and drop events of another to a
 * shared recorder, so a test steers the mouse and then reads what arrived. Drags are started by
 * automatic mode or by BeginDrag, and mouse moves are followed by pumping so that the events are
 * delivered before the checks. The last test needs no window and checks the image list class
 * chain.
 */
#include "framework/ui/tests/UiTest.h"

#include <string>
#include <vector>

#include "framework/ui/Bitmap.h"
#include "framework/ui/DragDockObject.h"
#include "framework/ui/ImageList.h"
#include "framework/ui/Mouse.h"
#include "framework/ui/UiErrors.h"
#include "framework/ui/tests/TestControls.h"

namespace {

// A drag object of a handler's own, which keeps what the drag told it.
class TParcel : public TDragObject {
public:
    std::string GetName() override { return "parcel"; }
};

// What the drag events of a source and a target received.
struct Courier : TObject {
    // A member and not a heap object, so it outlives the drag and its recorded target and
    // positions can still be read after the drop.
    TParcel Parcel;
    bool GiveParcel = false;
    TObject* OverSource = nullptr;
    TObject* DroppedSource = nullptr;
    TObject* EndTarget = nullptr;
    // EndTarget is null both before any drag has ended and after one that ended without a target;
    // this flag tells the two apart.
    bool Ended = false;
    void Start(TObject*, TDragObject*& object) {
        // Leaving the reference untouched makes the drag create its own object, and the other
        // events then receive the dragged control as their source.
        if (GiveParcel) object = &Parcel;
    }
    void Over(TObject*, TObject* source, int, int, TDragState, bool& accept) {
        OverSource = source;
        accept = true;
    }
    void Drop(TObject*, TObject* source, int, int) { DroppedSource = source; }
    void End(TObject*, TObject* target, int, int) {
        EndTarget = target;
        Ended = true;
    }
};

// A pad whose drags show an image list's first image at the pointer.
class TImagePad : public TTestPad {
public:
    explicit TImagePad(TComponent* owner) : TTestPad(owner), Images(nullptr) {
        TBitmap square;
        square.SetSize(16, 16);
        square.Canvas()->Brush()->SetColor(clLime);
        square.Canvas()->FillRect({0, 0, 16, 16});
        // Fuchsia is the transparent colour and the lime square contains none of it, so all 256
        // pixels are visible. The hot spot of (0, 0) set next puts the image's top left corner
        // exactly at the pointer.
        Images.AddMasked(&square, clFuchsia);
        Images.SetDragImage(0, 0, 0);
    }
    TDragImageList* GetDragImages() override { return &Images; }
    TImageList Images;
};

// Pixels of a rectangle in the drag image's green: the system may draw the image blended with
// what lies under it (the white panel here), so green full and red and blue well below it.
int GreenPixels(const testkit::Image& image, const TRect& rect) {
    int count = 0;
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x) {
            const std::uint32_t c = image.At(x, y);
            // Pure lime has green 0xFF with red and blue at 0 and is counted; white fails because
            // its red and blue are 0xFF as well. The right and bottom edges of the rectangle are
            // excluded, as in the loops above.
            if (((c >> 8) & 0xFF) > 0xE0 && ((c >> 16) & 0xFF) < 0x80 && (c & 0xFF) < 0x80) ++count;
        }
    return count;
}

class DragTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = MakeForm<TSampleForm>();
        pad = form->Find<TTestPad>("FirstPad");
        third = form->Find<TTestPad>("ThirdPad");
        ShowAndSettle(form.get());
        pad->OnStartDrag.Bind<&Courier::Start>(&courier);
        pad->OnEndDrag.Bind<&Courier::End>(&courier);
        third->OnDragOver.Bind<&Courier::Over>(&courier);
        third->OnDragDrop.Bind<&Courier::Drop>(&courier);
    }
    void TearDown() override {
        // The mouse object is global, so a threshold raised by one test would otherwise carry over
        // into the next.
        Mouse->SetDragThreshold(5);
        UiTest::TearDown();
    }
    // Gives the point (10, 5) of the third pad in the first pad's coordinates, as the drag is sent
    // through the first. Only the vertical distance is added, which relies on both pads sharing a
    // parent and a left edge.
    TPoint OnThird() const { return {10, third->Top() - pad->Top() + 5}; }

    // Stands before the form so that it is destroyed after it, while the form's controls hold
    // handlers bound to it.
    Courier courier;
    std::unique_ptr<TSampleForm> form;
    TTestPad* pad = nullptr;
    TTestPad* third = nullptr;
};

TEST_F(DragTest, AHandlersDragObjectIsWhatTheDropReceivesAndFollowsThePointer) {
    courier.GiveParcel = true;
    pad->SetDragMode(dmAutomatic);
    testkit::Drag(pad, {10, 5}, OnThird());
    testkit::PumpUntilIdle();
    EXPECT_EQ(courier.DroppedSource, &courier.Parcel);
    EXPECT_EQ(courier.OverSource, &courier.Parcel);
    EXPECT_EQ(courier.EndTarget, third);
    EXPECT_EQ(courier.Parcel.DragTarget(), third);
    EXPECT_EQ(courier.Parcel.DragTargetPos(), (TPoint{10, 5}));
    // The target position is kept relative to the target, but the drag position is kept in screen
    // coordinates, so the same point needs converting here.
    EXPECT_EQ(courier.Parcel.DragPos(), third->ClientToScreen({10, 5}));
    EXPECT_EQ(courier.Parcel.DragHandle(), third->Handle());
    EXPECT_FALSE(courier.Parcel.Cancelling());
    // The pointer took the pad at (10, 5) of its 60 x 24: two separate fractions.
    EXPECT_DOUBLE_EQ(courier.Parcel.MouseDeltaX(), 10.0 / 60);
    EXPECT_DOUBLE_EQ(courier.Parcel.MouseDeltaY(), 5.0 / 24);

    // Without one, the drag makes its own and the events name the control, as they always did.
    courier.GiveParcel = false;
    testkit::Drag(pad, {10, 5}, OnThird());
    testkit::PumpUntilIdle();
    EXPECT_EQ(courier.DroppedSource, pad);
}

TEST_F(DragTest, ADragWaitsForTheMouseObjectsThresholdAndCancelDragCancelsIt) {
    Mouse->SetDragThreshold(20);
    testkit::MoveMouse(pad, {10, 5});
    testkit::PumpUntilIdle();
    courier.GiveParcel = true;
    // With false the drag only waits until the pointer has moved far enough. The pointer was
    // placed at (10, 5) beforehand, so the move to (10, 20) covers 15 of the 20 pixels and the
    // later move to the third pad exceeds them.
    pad->BeginDrag(false);
    testkit::MoveMouse(pad, {10, 20});
    testkit::PumpUntilIdle();
    EXPECT_EQ(courier.OverSource, nullptr) << "15 pixels are within the threshold";
    testkit::MoveMouse(pad, OnThird());
    testkit::PumpUntilIdle();
    EXPECT_EQ(courier.OverSource, &courier.Parcel);
    CancelDrag();
    EXPECT_FALSE(pad->Dragging());
    EXPECT_TRUE(courier.Ended);
    // A cancelled drag still raises the end event, but with a null target, even though the pointer
    // was over a pad that accepted.
    EXPECT_EQ(courier.EndTarget, nullptr);
    EXPECT_TRUE(courier.Parcel.Cancelling());
    CancelDrag();  // with no drag running: nothing
}

TEST_F(DragTest, ADragImageShowsAtThePointerAndGoesAtTheDrop) {
    auto* imagePad = new TImagePad(form.get());
    imagePad->SetBounds(120, 10, 40, 20);
    imagePad->SetParent(form->Find<TWinControl>("ClientPanel"));
    testkit::PumpUntilIdle();
    const TPoint start{5, 5};
    testkit::MoveMouse(imagePad, start);
    testkit::PumpUntilIdle();
    imagePad->BeginDrag(true);
    const TPoint at = third->ClientToScreen({30, 2});  // on the white client panel right of the pad
    // That is (70, 2) in the third pad's coordinates, a spot where the green square has plain
    // white around and beneath it.
    const TPoint over{at.X + 40, at.Y};
    testkit::MoveMouse(imagePad, imagePad->ScreenToClient(over));
    testkit::PumpUntilIdle();
    EXPECT_TRUE(imagePad->Images.Dragging());
    const TPoint local = form->ScreenToClient(over);
    const TRect square = Bounds(local.X, local.Y, 16, 16);
    // The capture is taken from the form, so the pointer position was converted to form
    // coordinates. With the hot spot at the corner, the whole 16 x 16 square must be green.
    EXPECT_EQ(GreenPixels(testkit::CaptureWindow(form->Handle()), square), 16 * 16);
    imagePad->EndDrag(true);
    // Pumping lets the area under the image be repainted before it is captured again.
    testkit::PumpUntilIdle();
    EXPECT_FALSE(imagePad->Images.Dragging());
    EXPECT_EQ(GreenPixels(testkit::CaptureWindow(form->Handle()), square), 0);
}

// A control freed while a drag runs (by a timer, a handler of another control) must not be
// reached through the drag afterwards.
TEST_F(DragTest, AControlThatGoesWhileADragRunsLeavesIt) {
    auto* panel = form->Find<TWinControl>("ClientPanel");
    auto* target = new TTestPad(form.get());
    target->SetBounds(150, 100, 60, 24);
    target->SetParent(panel);
    target->OnDragOver.Bind<&Courier::Over>(&courier);
    testkit::PumpUntilIdle();
    testkit::MoveMouse(pad, {10, 5});
    testkit::PumpUntilIdle();
    pad->BeginDrag(true);
    testkit::MoveMouse(pad, pad->ScreenToClient(target->ClientToScreen({10, 5})));
    // The source is the pad itself, as no parcel is given in this test. Waiting for it proves that
    // the target has become the drag's current one before it is deleted.
    ASSERT_TRUE(testkit::PumpUntil([&] { return courier.OverSource == pad; }, 10000));
    delete target;
    // Asks for a drop at a moment when the remembered target no longer exists. The end event must
    // still reach the pad.
    pad->EndDrag(true);
    EXPECT_TRUE(courier.Ended);
    EXPECT_EQ(courier.EndTarget, nullptr) << "the target went: nothing took the drop";

    // The source goes in the middle of its drag: the drag is over, and the next one can start.
    auto* source = new TTestPad(form.get());
    source->SetBounds(150, 100, 60, 24);
    source->SetParent(panel);
    testkit::PumpUntilIdle();
    source->BeginDrag(true);
    ASSERT_TRUE(source->Dragging());
    delete source;
    // The deleted control held the mouse for its drag, so the capture has to be released together
    // with it.
    EXPECT_EQ(GetCapture(), nullptr);
    CancelDrag();  // nothing left to cancel
    // The flag is still set from the first drag and must be cleared for the final check to speak
    // about the new one.
    courier.Ended = false;
    pad->BeginDrag(true);
    EXPECT_TRUE(pad->Dragging());
    pad->EndDrag(false);
    EXPECT_TRUE(courier.Ended);
}

TEST_F(DragTest, DragObjectsMadeBareAreUsableAndNameWhatTheyLack) {
    TDragObject bare;
    EXPECT_EQ(bare.GetName(), "TDragObject");
    EXPECT_EQ(bare.Instance(), GetModuleHandleA(nullptr));
    EXPECT_EQ(bare.GetDragImages(), nullptr);
    bare.SetDragPos({7, 9});
    bare.SetMouseDelta(0.25, 0.75);
    TDragControlObject copy;
    // Assigning from a plain drag object carries over the position and the fractions but no
    // control, which is why showing the image fails below. Assigning from ofPad later brings its
    // control along.
    copy.Assign(&bare);
    EXPECT_EQ(copy.DragPos(), (TPoint{7, 9}));
    EXPECT_EQ(copy.MouseDeltaX(), 0.25);
    EXPECT_EQ(copy.MouseDeltaY(), 0.75);
    EXPECT_THROW(copy.ShowDragImage(), EInvalidOperation) << "no control to take the images from";
    TDragControlObject ofPad(pad);
    EXPECT_NO_THROW(ofPad.ShowDragImage());
    copy.Assign(&ofPad);
    EXPECT_EQ(copy.Control(), pad);
    TDragDockObject dock;
    EXPECT_EQ(dock.Control(), nullptr);
    EXPECT_EQ(dock.FrameWidth(), 4);
    EXPECT_TRUE(IsDragObject(&dock));
    EXPECT_FALSE(IsDragObject(pad));
    EXPECT_FALSE(IsDragObject(nullptr));
    // The script side makes them by class: the control constructor is the one registered.
    std::unique_ptr<TObject> made(ConstructObject(&TDragControlObject::StaticClass(), static_cast<TControl*>(pad)));
    EXPECT_EQ(static_cast<TDragControlObject*>(made.get())->Control(), pad);
}

TEST_F(DragTest, FindingControlsAtScreenPoints) {
    auto* panel = form->Find<TWinControl>("TopPanel");
    auto* shape = form->Find<TControl>("Shape");
    EXPECT_EQ(FindControl(pad->Handle()), pad);
    EXPECT_EQ(FindControl(GetDesktopWindow()), nullptr);
    const TPoint onShape = shape->ClientToScreen({3, 3});
    // This lookup finds only controls with a window of their own. The shape has none, so the panel
    // it is drawn on is returned, whereas FindDragTarget can return the shape itself.
    EXPECT_EQ(FindFrameworkWindow(pad->ClientToScreen({3, 3})), pad);
    EXPECT_EQ(FindFrameworkWindow(onShape), panel);
    EXPECT_EQ(FindDragTarget(onShape, false), shape);
    shape->SetEnabled(false);
    // A disabled control is passed over in favour of its parent unless the second argument allows
    // disabled ones.
    EXPECT_EQ(FindDragTarget(onShape, false), panel);
    EXPECT_EQ(FindDragTarget(onShape, true), shape);
    shape->SetEnabled(true);
    EXPECT_EQ(FindFrameworkWindow({-5000, -5000}), nullptr);
}

TEST_F(DragTest, TheMouseObjectReadsAndWritesTheSystemsMouse) {
    const TPoint to = pad->ClientToScreen({4, 6});
    Mouse->SetCursorPos(to);
    POINT p{};
    GetCursorPos(&p);
    EXPECT_EQ((TPoint{p.x, p.y}), to);
    EXPECT_EQ(Mouse->CursorPos(), to);
    Mouse->SetCapture(pad->Handle());
    EXPECT_EQ(GetCapture(), pad->Handle());
    EXPECT_EQ(Mouse->Capture(), pad->Handle());
    EXPECT_EQ(GetCaptureControl(), pad);
    Mouse->SetCapture(nullptr);
    EXPECT_EQ(Mouse->Capture(), nullptr);
    EXPECT_EQ(Mouse->MousePresent(), GetSystemMetrics(SM_MOUSEPRESENT) != 0);
    EXPECT_EQ(Mouse->WheelPresent(), GetSystemMetrics(SM_MOUSEWHEELPRESENT) != 0);
    EXPECT_EQ(Mouse->RegWheelMessage(), RegisterWindowMessageA("MSWHEEL_ROLLMSG"));
    EXPECT_NE(Mouse->RegWheelMessage(), 0u);
    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(Mouse->WheelScrollLines(), static_cast<int>(lines));
    // A changed setting is read again when the system says so.
    ASSERT_TRUE(SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, lines + 2, nullptr, 0));
    Mouse->SettingChanged(SPI_SETWHEELSCROLLLINES);
    EXPECT_EQ(Mouse->WheelScrollLines(), static_cast<int>(lines + 2));
    // The setting belongs to the whole session and not to this process, so the former value has to
    // be put back. The notice with 0 also makes the mouse object read it again.
    SystemParametersInfoA(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    Mouse->SettingChanged(0);
    EXPECT_EQ(Mouse->WheelScrollLines(), static_cast<int>(lines));
}

TEST(ImageListClasses, EachClassOfTheChainIsItselfAndMakesItsOwnKind) {
    std::vector<std::string> chain;
    // Follows the parent links from the most derived class until they run out, so a class added to
    // or dropped from the chain changes the list.
    for (TClass c = &TImageList::StaticClass(); c; c = c->Parent) chain.push_back(c->Name);
    EXPECT_EQ(chain, (std::vector<std::string>{"TImageList", "TDragImageList", "TCustomImageList", "TComponent",
                                               "TPersistent", "TObject"}));
    for (TClass c : {&TCustomImageList::StaticClass(), &TDragImageList::StaticClass(), &TImageList::StaticClass()}) {
        std::unique_ptr<TObject> made(CreateObject(c));
        // Creation by class must yield exactly that class; an entry that inherited its parent's
        // way of creating objects would report the parent here.
        EXPECT_EQ(made->ClassType(), c) << c->Name;
    }
}

}  // namespace
