/*
 * Publishes the handlers of the test forms by name and implements those that steer a run. A test
 * sets public fields such as ThrowOnPadClick, SuppressKey or CloseAfterTicks, lets events arrive,
 * then reads the counters and logs.
 */
#include "framework/ui/tests/TestForms.h"

#include "framework/core/Properties.h"

const TClassInfo& TSampleForm::StaticClass() {
    // The strings are the names a stored description binds to, so renaming a handler means keeping
    // its string and the description in step.
    static const TMethodEntry methods[] = {
        PublishedMethod<&TSampleForm::FormCreate>("FormCreate"),
        PublishedMethod<&TSampleForm::FormShow>("FormShow"),
        PublishedMethod<&TSampleForm::FormCloseQuery>("FormCloseQuery"),
        PublishedMethod<&TSampleForm::FormClose>("FormClose"),
        PublishedMethod<&TSampleForm::FormResize>("FormResize"),
        PublishedMethod<&TSampleForm::FormDestroy>("FormDestroy"),
        PublishedMethod<&TSampleForm::PadClick>("PadClick"),
        PublishedMethod<&TSampleForm::ShapeClick>("ShapeClick"),
        PublishedMethod<&TSampleForm::PadKeyDown>("PadKeyDown"),
        PublishedMethod<&TSampleForm::PadKeyPress>("PadKeyPress"),
    };
    static const TClassInfo info = ClassInfoOf<TSampleForm>("TSampleForm", &TForm::StaticClass(), {}, methods);
    return info;
}

void TSampleForm::PadClick(TObject*) {
    // Counted before the throw, so a failing click still adds one.
    ++PadClicks;
    if (ThrowOnPadClick) throw Exception("Pad failed");
}

void TSampleForm::PadKeyDown(TObject*, WORD& key, TShiftState) {
    // Zeroing the referenced key consumes it, which keeps it out of the pad's KeyDowns. The
    // default SuppressKey of 0 changes nothing.
    if (key == SuppressKey) key = 0;
}

void TSampleForm::PadKeyPress(TObject*, char& key) {
    if (key == SuppressChar) key = 0;
}

const TClassInfo& TModalForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TModalForm::OkClick>("OkClick"),
        PublishedMethod<&TModalForm::TickTimer>("TickTimer"),
        PublishedMethod<&TModalForm::FormCloseQuery>("FormCloseQuery"),
    };
    static const TClassInfo info = ClassInfoOf<TModalForm>("TModalForm", &TForm::StaticClass(), {}, methods);
    return info;
}

void TModalForm::TickTimer(TObject*) {
    ++Ticks;
    // Zero means the timer never closes the form. With 3, ticks 1 and 2 pass and the third sets
    // mrRetry; the equality test does not fire again on tick 4.
    if (CloseAfterTicks && Ticks == CloseAfterTicks) SetModalResult(mrRetry);
}

const TClassInfo& TUndescribedForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TUndescribedForm>("TUndescribedForm", &TForm::StaticClass());
    return info;
}

// Static, so the entry written by ModuleDestroy can be read after the module is gone; entries of
// all instances add up until a caller clears them.
std::vector<std::string> TTestDataModule::Log;

const TClassInfo& TTestDataModule::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TTestDataModule::ModuleCreate>("ModuleCreate"),
        PublishedMethod<&TTestDataModule::ModuleDestroy>("ModuleDestroy"),
    };
    static const TClassInfo info =
        ClassInfoOf<TTestDataModule>("TTestDataModule", &TDataModule::StaticClass(), {}, methods);
    return info;
}

const TClassInfo& TTestFrame::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTestFrame>("TTestFrame", &TFrame::StaticClass());
    return info;
}

const TClassInfo& TFramedForm::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFramedForm>("TFramedForm", &TForm::StaticClass());
    return info;
}

void RegisterTestForms() {
    RegisterTestControls();
    // TUndescribedForm, TTestDataModule and TFramedForm are not registered here. TTestFrame is,
    // because a stored form places it by class name.
    RegisterClasses({&TSampleForm::StaticClass(), &TModalForm::StaticClass(), &TTestFrame::StaticClass()});
}
