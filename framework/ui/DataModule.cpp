/*
 * Ties a data module's life to the screen's list, its stored description and its two events.
 * Construction adds it to the screen; AfterConstruction then fills it from the description and
 * raises OnCreate. Deletion raises OnDestroy through BeforeDestruction before a destructor has
 * run, and FConstructed links the two ends so that OnDestroy follows only a finished construction.
 */
#include "framework/ui/DataModule.h"

#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"
#include "framework/ui/Application.h"
#include "framework/ui/Screen.h"
#include "framework/ui/StoredDescription.h"

const TClassInfo& TDataModule::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TDataModule::OnCreate, &TDataModule::OnCreate>("OnCreate", TypeInfos::NotifyEvent),
        Property<&TDataModule::OnDestroy, &TDataModule::OnDestroy>("OnDestroy", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TDataModule>("TDataModule", &TComponent::StaticClass(), props);
    return info;
}

TDataModule::TDataModule(TComponent* owner) : TComponent(owner) {
    if (Screen) Screen->AddDataModule(this);
}

TDataModule::~TDataModule() {
    if (Screen) Screen->RemoveDataModule(this);
}

// The start of the whole object is found first, since dynamic_cast needs it alive;
// BeforeDestruction then runs while the derived members still exist.
void TDataModule::operator delete(TDataModule* module, std::destroying_delete_t) {
    void* memory = dynamic_cast<void*>(module);
    module->BeforeDestruction();
    module->~TDataModule();
    ::operator delete(memory);
}

void TDataModule::AfterConstruction() {
    if (ClassType() != &TDataModule::StaticClass()) ReadDescription(this, &TDataModule::StaticClass());
    // Set after the read and before OnCreate: a failed read leaves OnDestroy unraised, a throwing
    // OnCreate handler does not.
    FConstructed = true;
    try {
        OnCreate(this);
    } catch (...) {
        if (Application) Application->HandleException(this);
    }
}

void TDataModule::BeforeDestruction() {
    if (FConstructed) {
        // Cleared first, so a second call raises nothing.
        FConstructed = false;
        try {
            OnDestroy(this);
        } catch (...) {
            if (Application) Application->HandleException(this);
        }
    }
    TComponent::BeforeDestruction();
}

void TDataModule::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    auto define = [&](const char* name, int& field) {
        filer.DefineProperty(
            name, [&field](TReader& reader) { field = static_cast<int>(reader.ReadInteger()); },
            [&field](TWriter& writer) { writer.WriteInteger(std::int32_t{field}); }, field != 0);
    };
    define("Left", FDesignOffset.X);
    define("Top", FDesignOffset.Y);
    define("Width", FDesignSize.X);
    define("Height", FDesignSize.Y);
}
