/*
 * Sets up what languages share in their colouring and walks its colours by reflection.
 * Construction makes the listener list first, because the brackets and colours made after it take
 * their change event from it. One recursive walk over published properties serves both the search
 * for an italic style and the copying of chosen colour parts. The walk's callbacks receive only an
 * instance and a property, so input and result travel through member fields that are set just
 * before the walk starts.
 */
#include "editor/fountains/Fountain.h"

#include "editor/fountains/FountainParser.h"
#include "framework/core/AbstractError.h"
#include "framework/core/Properties.h"

namespace {
constexpr TTypeInfo StringListType = ClassTypeInfo("TStringList", &TStringList::StaticClass);
}

// A class-typed entry in such a table is what lets ForEachColorProperty reach a colour; a colour
// without one is missed by the walk.
const TClassInfo& TFountain::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TFountain::Brackets, &TFountain::SetBrackets>("Brackets", TypeInfos::FountainBracketCollection),
        Property<&TFountain::Reserve, &TFountain::SetReserve>("Reserve", TypeInfos::FountainColor),
        Property<&TFountain::ReserveWordList, &TFountain::SetReserveWordList>("ReserveWordList", StringListType),
    };
    static const TClassInfo info = ClassInfoOf<TFountain>("TFountain", &TFileExtComponent::StaticClass(), props);
    return info;
}

TFountain::TFountain(TComponent* owner) : TFileExtComponent(owner) {
    // Must come first: ChangeEvent binds to the list's raw pointer, which CreateBrackets and
    // CreateFountainColor both ask for.
    FNotifyEventList = CreateNotifyEventList();
    FBrackets = CreateBrackets();
    FReserveWordList = CreateSortedList();
    WatchWordList(FReserveWordList.get());
    FReserve = CreateFountainColor();
}

TFountain::~TFountain() = default;

void TFountain::InitDefaults() {
    InitFileExtList();
    InitBracketItems();
    InitReserveWordList();
    CreateFountainColors();
}

TNotifyEvent TFountain::ChangeEvent() {
    return TNotifyEvent::Of<&TNotifyEventList::ChangedProc>(FNotifyEventList.get());
}

std::unique_ptr<TNotifyEventList> TFountain::CreateNotifyEventList() { return std::make_unique<TNotifyEventList>(this); }

std::unique_ptr<TFountainColor> TFountain::CreateFountainColor() {
    auto color = std::make_unique<TFountainColor>();
    color->OnChange = ChangeEvent();
    return color;
}

std::unique_ptr<TFountainBracketCollection> TFountain::CreateBrackets() {
    auto brackets = std::make_unique<TFountainBracketCollection>(this);
    brackets->OnChange = ChangeEvent();
    return brackets;
}

void TFountain::AddBracket(const char* left, const char* right) {
    TFountainBracketItem* item = FBrackets->Add();
    item->LeftBracket = left;
    item->RightBracket = right;
}

void TFountain::AddReserveWords(std::initializer_list<const char*> words) {
    for (const char* word : words) FReserveWordList->Add(word);
}

// The list's own OnChange only raises WordListVersion, so the listeners are told here explicitly.
void TFountain::SetReserveWordList(TStringList* value) {
    FReserveWordList->Assign(value);
    FNotifyEventList->ChangedProc(this);
}

TClass TFountain::GetParserClass() { throw EAbstractError(); }

// The cast is unchecked, so GetParserClass has to name a descendant of TFountainParser.
std::unique_ptr<TFountainParser> TFountain::CreateParser() {
    return std::unique_ptr<TFountainParser>(static_cast<TFountainParser*>(CreateObject(GetParserClass(), this)));
}

void TFountain::ForEachColorProperty(TObject* instance, void (TFountain::*proc)(TObject*, const TPropInfo&)) {
    for (const TPropInfo* prop : GetPropList(instance->ClassType())) {
        if (prop->PropType->Kind != TTypeKind::tkClass) continue;
        TObject* value = GetObjectProp(instance, *prop);
        // A published component is a separate object, not a part of this one, so the walk does not
        // enter it.
        if (!value || dynamic_cast<TComponent*>(value)) continue;
        if (dynamic_cast<TFountainColor*>(value)) {
            (this->*proc)(instance, *prop);
        } else if (auto* collection = dynamic_cast<TCollection*>(value)) {
            // Items are walked like any other object; a bracket item, for instance, contributes
            // its ItemColor.
            for (int i = 0; i < collection->Count(); ++i) ForEachColorProperty(collection->Items(i), proc);
        } else {
            ForEachColorProperty(value, proc);
        }
    }
}

void TFountain::ItalicFontStyleProc(TObject* instance, const TPropInfo& prop) {
    TObject* color = GetObjectProp(instance, prop);
    const TFontStyles style = TFontStyles::FromMask(GetOrdProp(color, FindPropInfo(color, "Style")));
    if (style.Contains(TFontStyle::fsItalic)) FItalicFound = true;
}

bool TFountain::HasItalicFontStyle(TPersistent* instance) {
    // Cleared on each call, because the callback only ever sets the flag and the walk does not
    // stop at the first hit.
    FItalicFound = false;
    ForEachColorProperty(instance, &TFountain::ItalicFontStyleProc);
    return FItalicFound;
}

void TFountain::FountainColorProc(TObject* instance, const TPropInfo& prop) {
    TObject* color = GetObjectProp(instance, prop);
    // Each chosen part goes through its own setter, so one colour can report up to three changes,
    // and none where the values already match.
    if (FColorOperations.Contains(TFountainColorOperation::coBkColor))
        SetOrdProp(color, FindPropInfo(color, "BkColor"), FColorSource->BkColor());
    if (FColorOperations.Contains(TFountainColorOperation::coColor))
        SetOrdProp(color, FindPropInfo(color, "Color"), FColorSource->Color());
    if (FColorOperations.Contains(TFountainColorOperation::coStyle))
        SetOrdProp(color, FindPropInfo(color, "Style"), static_cast<std::int64_t>(FColorSource->Style().Mask()));
}

void TFountain::SameFountainColor(TPersistent* instance, const TFountainColor* color, TFountainColorOperations operations) {
    // The source is kept by pointer, not copied, so it has to stay alive until the walk returns.
    FColorSource = color;
    FColorOperations = operations;
    ForEachColorProperty(instance, &TFountain::FountainColorProc);
}
