/*
 * Gives the framework the test form's class info, in which each event handler is listed under its
 * name, and registers that class. The two button handlers defined here log the click and also copy
 * the modal result they find, so a test can check what was already set when the click arrived.
 */
#include "framework/ui/tests/ControlsForm.h"

#include "framework/core/Properties.h"

const TClassInfo& TControlsForm::StaticClass() {
    static const TMethodEntry methods[] = {
        PublishedMethod<&TControlsForm::OkButtonClick>("OkButtonClick"),
        PublishedMethod<&TControlsForm::CloseButtonClick>("CloseButtonClick"),
        PublishedMethod<&TControlsForm::WrapCheckClick>("WrapCheckClick"),
        PublishedMethod<&TControlsForm::CodeComboChange>("CodeComboChange"),
        PublishedMethod<&TControlsForm::SizeListClick>("SizeListClick"),
        PublishedMethod<&TControlsForm::KindGroupClick>("KindGroupClick"),
        PublishedMethod<&TControlsForm::PagesChange>("PagesChange"),
        PublishedMethod<&TControlsForm::PagesChanging>("PagesChanging"),
        PublishedMethod<&TControlsForm::TabSpinUpClick>("TabSpinUpClick"),
        PublishedMethod<&TControlsForm::TabSpinDownClick>("TabSpinDownClick"),
    };
    // Function statics are built once, on the first call, so later calls return this same object.
    static const TClassInfo info = ClassInfoOf<TControlsForm>("TControlsForm", &TForm::StaticClass(), {}, methods);
    return info;
}

void TControlsForm::OkButtonClick(TObject*) {
    Log.push_back("ok");
    // Copied during the click, because the form's own result may change again afterwards.
    ResultSeenByClick = ModalResult();
}

void TControlsForm::CloseButtonClick(TObject*) {
    Log.push_back("close");
    ResultSeenByClick = ModalResult();
}

void RegisterControlsForm() { RegisterClasses({&TControlsForm::StaticClass()}); }
