/*
 * Holds the options for wrapping lines and tells listeners when they change. The setters share
 * Store, which calls Changed just for a value that differs, while Assign copies the whole set and
 * calls it once. StaticClass describes the properties, and the three character lists get a test
 * there that compares them with their built-in defaults. TEditorCore::TabStep reads the wrap width
 * from here, so a change of it also affects how wide tabs are.
 */
#include "editor/EditorWrapOption.h"

#include <algorithm>

#include "framework/core/Properties.h"

// "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』!),.:;?]}｡｣､･ｰﾞﾟ"
const char* const TEditorWrapOption::DefaultFollowStr =
    "\x81\x41\x81\x42\x81\x43\x81\x44\x81\x45\x81\x48\x81\x49\x81\x4a\x81\x4b\x81\x52\x81\x53\x81\x54\x81\x55"
    "\x81\x58\x81\x5b\x81\x6a\x81\x6e\x81\x70\x81\x76\x81\x78"
    "!),.:;?]}\xa1\xa3\xa4\xa5\xb0\xde\xdf";
// "（［｛「『([{｢"
const char* const TEditorWrapOption::DefaultLeadStr = "\x81\x69\x81\x6d\x81\x6f\x81\x75\x81\x77([{\xa2";
// "、。，．,.｡､"
const char* const TEditorWrapOption::DefaultPunctuationStr = "\x81\x41\x81\x42\x81\x43\x81\x44,.\xa1\xa4";

namespace {
// These tests answer true when the list differs from its default, an emptied list included.
bool StoredFollowStr(const TEditorWrapOption& o) { return o.FollowStr() != TEditorWrapOption::DefaultFollowStr; }
bool StoredLeadStr(const TEditorWrapOption& o) { return o.LeadStr() != TEditorWrapOption::DefaultLeadStr; }
bool StoredPunctuationStr(const TEditorWrapOption& o) {
    return o.PunctuationStr() != TEditorWrapOption::DefaultPunctuationStr;
}

// Adapts a typed test to the signature StoredFn takes. The test is a template argument because a
// plain function pointer cannot carry it along. The cast is unchecked, so the instance must really
// be a TEditorWrapOption.
template <bool (*Test)(const TEditorWrapOption&)>
bool Stored(const TObject* instance) {
    return Test(*static_cast<const TEditorWrapOption*>(instance));
}

// Works on its own copy of the property record and returns it with the test filled in, so it can
// wrap a Property entry right inside the table.
template <bool (*Test)(const TEditorWrapOption&)>
TPropInfo StringProperty(TPropInfo info) {
    info.StoredFn = &Stored<Test>;
    return info;
}
}  // namespace

const TClassInfo& TEditorWrapOption::StaticClass() {
    using W = TEditorWrapOption;
    // A further character list with a default of its own needs a test like the three above and the
    // StringProperty wrapper, or it has no comparison with that default.
    static const TPropInfo props[] = {
        Property<&W::FollowRetMark, &W::SetFollowRetMark>("FollowRetMark", TypeInfos::Boolean, 0),
        Property<&W::FollowPunctuation, &W::SetFollowPunctuation>("FollowPunctuation", TypeInfos::Boolean, 0),
        StringProperty<&StoredFollowStr>(Property<&W::FollowStr, &W::SetFollowStr>("FollowStr", TypeInfos::String)),
        Property<&W::Leading, &W::SetLeading>("Leading", TypeInfos::Boolean, 0),
        StringProperty<&StoredLeadStr>(Property<&W::LeadStr, &W::SetLeadStr>("LeadStr", TypeInfos::String)),
        StringProperty<&StoredPunctuationStr>(
            Property<&W::PunctuationStr, &W::SetPunctuationStr>("PunctuationStr", TypeInfos::String)),
        Property<&W::WordBreak, &W::SetWordBreak>("WordBreak", TypeInfos::Boolean, 0),
        Property<&W::WrapByte, &W::SetWrapByte>("WrapByte", TypeInfos::Integer, 80),
    };
    static const TClassInfo info = ClassInfoOf<W>("TEditorWrapOption", &TNotifyPersistent::StaticClass(), props);
    return info;
}

// The field is written before Changed is called, so listeners that read the option back get the
// new value. Setting the present value again does nothing, which spares listeners needless work.
template <class T>
void TEditorWrapOption::Store(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
}

void TEditorWrapOption::SetFollowRetMark(bool value) { Store(FFollowRetMark, value); }
void TEditorWrapOption::SetFollowPunctuation(bool value) { Store(FFollowPunctuation, value); }
void TEditorWrapOption::SetFollowStr(const std::string& value) { Store(FFollowStr, value); }
void TEditorWrapOption::SetLeading(bool value) { Store(FLeading, value); }
void TEditorWrapOption::SetLeadStr(const std::string& value) { Store(FLeadStr, value); }
void TEditorWrapOption::SetPunctuationStr(const std::string& value) { Store(FPunctuationStr, value); }
void TEditorWrapOption::SetWordBreak(bool value) { Store(FWordBreak, value); }
// Clamped before the comparison in Store: if the width already is MaxWrapByte, setting a larger
// value changes nothing and notifies no one.
void TEditorWrapOption::SetWrapByte(int value) { Store(FWrapByte, std::clamp(value, MinWrapByte, MaxWrapByte)); }

// A null source or one of another class is left to the base class.
void TEditorWrapOption::Assign(const TPersistent* source) {
    const auto* other = dynamic_cast<const TEditorWrapOption*>(source);
    if (!other) {
        TNotifyPersistent::Assign(source);
        return;
    }
    // The fields are copied directly, not through the setters, so that listeners never see a mix
    // of old and new options. A new option has to be added here too, or Assign leaves it behind.
    FFollowRetMark = other->FFollowRetMark;
    FFollowPunctuation = other->FFollowPunctuation;
    FFollowStr = other->FFollowStr;
    FLeading = other->FLeading;
    FLeadStr = other->FLeadStr;
    FPunctuationStr = other->FPunctuationStr;
    FWordBreak = other->FWordBreak;
    // No clamp is needed here, since SetWrapByte applied it when the source's width was set.
    FWrapByte = other->FWrapByte;
    // Called once after all the fields are in place and, unlike in Store, even when the two
    // objects were already equal.
    Changed();
}
