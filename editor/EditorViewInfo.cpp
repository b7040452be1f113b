/*
 * Keeps the options of an editor's own colouring directly in an editor fountain that it owns. The
 * setters write to the fountain's fields and the getters read them back, so there is no second
 * copy to keep in step. The constructor makes the fountain and subscribes ChangedProc to its
 * notifications, which passes changes made inside it on as changes of this object; the destructor
 * ends that subscription.
 */
#include "editor/EditorViewInfo.h"

#include "editor/OptionSetters.h"
#include "framework/core/Properties.h"

// Both tables are function statics, built on the first call, so their use does not depend on the
// order in which source files are initialised.
const TClassInfo& TEditorViewInfo::StaticClass() {
    using C = TEditorViewInfo;
    static const TPropInfo props[] = {
        Property<&C::Brackets, &C::SetBrackets>("Brackets", TypeInfos::EditorBracketCollection),
        Property<&C::Colors, &C::SetColors>("Colors", TypeInfos::EditorColors),
        Property<&C::Commenter, &C::SetCommenter>("Commenter", TypeInfos::String),
        Property<&C::ControlCode, &C::SetControlCode>("ControlCode", TypeInfos::Boolean, 0),
        Property<&C::HexPrefix, &C::SetHexPrefix>("HexPrefix", TypeInfos::String),
        Property<&C::Mail, &C::SetMail>("Mail", TypeInfos::Boolean, 0),
        Property<&C::Quotation, &C::SetQuotation>("Quotation", TypeInfos::String),
        Property<&C::Url, &C::SetUrl>("Url", TypeInfos::Boolean, 0),
    };
    static const TClassInfo info = ClassInfoOf<C>("TEditorViewInfo", &TNotifyPersistent::StaticClass(), props);
    return info;
}

TEditorViewInfo::TEditorViewInfo(TPersistent* owner) : FOwner(owner) { FEditorFountain = CreateEditorFountain(); }

// Removes the event while the fountain still exists, as members are destroyed after this body. The
// method and the cast pointer must match those given to Add in CreateEditorFountain.
TEditorViewInfo::~TEditorViewInfo() {
    FEditorFountain->NotifyEventList()->Remove(TNotifyEvent::Of<&TNotifyPersistent::ChangedProc>(
        static_cast<TNotifyPersistent*>(this)));
}

std::unique_ptr<TEditorFountain> TEditorViewInfo::CreateEditorFountain() {
    auto fountain = std::make_unique<TEditorFountain>(nullptr);
    fountain->NotifyEventList()->Add(TNotifyEvent::Of<&TNotifyPersistent::ChangedProc>(
        static_cast<TNotifyPersistent*>(this)));
    return fountain;
}

void TEditorViewInfo::SetCommenter(const std::string& value) { StoreOption(*this, FEditorFountain->Commenter, value); }
void TEditorViewInfo::SetControlCode(bool value) { StoreOption(*this, FEditorFountain->ControlCode, value); }
void TEditorViewInfo::SetHexPrefix(const std::string& value) { StoreOption(*this, FEditorFountain->HexPrefix, value); }
void TEditorViewInfo::SetMail(bool value) { StoreOption(*this, FEditorFountain->Mail, value); }
void TEditorViewInfo::SetQuotation(const std::string& value) {
    // Cut before it is stored: ">>" becomes ">", and an empty value stays empty.
    StoreOption(*this, FEditorFountain->Quotation, value.substr(0, 1));
}
void TEditorViewInfo::SetUrl(bool value) { StoreOption(*this, FEditorFountain->Url, value); }

// A null source or one of another class goes to the base class. Otherwise the values pass through
// the setters into this object's own fountain; the owner and the fountain object themselves are
// not replaced.
void TEditorViewInfo::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorViewInfo*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // One update encloses all the setters, so the eight options are handled as a single change of
    // settings.
    WithinOptionUpdate(*this, [&] {
        SetBrackets(other->Brackets());
        SetColors(other->Colors());
        SetCommenter(other->Commenter());
        SetControlCode(other->ControlCode());
        SetHexPrefix(other->HexPrefix());
        SetMail(other->Mail());
        SetQuotation(other->Quotation());
        SetUrl(other->Url());
    });
}
