/*
 * Gathers the font families of the screen and the default printer into one shared list and feeds
 * it to an owner-drawn combo box and list box. Both controls get their behaviour from
 * TFontNameControl: a change of filter or name list runs Listup, which saves the selected name,
 * refills the items and selects that name again. Every item carries its attribute word in the
 * object slot, and DrawFontNameItem reads it back to choose an icon. While a control is being
 * loaded, refills and the value are held back until Loaded. A choice goes through the virtual
 * Changed, which renames the font of the followed control before the event is raised.
 */
#include "widgets/win32/FontNameLists.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/Properties.h"

namespace {
// Position matters, since an enum value is matched to its name by index. The 0xFF default of
// CollectFilters has eight bits, so it reaches the first eight of these nine names and leaves
// fnfLyingFont out.
constexpr const char* FilterNames[] = {"fnfDevice",     "fnfVector",   "fnfRaster",     "fnfTrueType", "fnfPrinter",
                                       "fnfSymbolFont", "fnfJapanese", "fnfFixedPitch", "fnfLyingFont"};
constexpr const char* IconPriorityNames[] = {"fipTrueType", "fipPrinter"};
constexpr TTypeInfo FontNameFilter = EnumTypeInfo("TFontNameFilter", FilterNames);
constexpr TTypeInfo FontNameFilters = SetTypeInfo("TFontNameFilters", FontNameFilter);
constexpr TTypeInfo FontIconPriority = EnumTypeInfo("TFontIconPriority", IconPriorityNames);
constexpr TTypeInfo FontName = {TTypeKind::tkString, "TFontName"};
constexpr TTypeInfo ControlRef = ClassTypeInfo("TControl", &TControl::StaticClass);

constexpr int IconLeft = 2, TextLeftWithIcon = 20, TextLeftWithoutIcon = 2;

// Holder of the shared list, created empty on the first call. The empty pointer is what tells
// SharedFontList that it still has to build.
std::unique_ptr<TSharedFontList>& SharedList() {
    static std::unique_ptr<TSharedFontList> list;
    return list;
}

int CALLBACK CollectFontFamily(const LOGFONTA* font, const TEXTMETRICA* metric, DWORD fontType, LPARAM data) {
    auto* list = reinterpret_cast<TFontFamilyList*>(data);
    // A face name that fills all LF_FACESIZE characters has no terminator inside the array, so the
    // length is bounded.
    const std::string name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
    AddEnumeratedFace(*list, name, FontAttributeWord(fontType, metric->tmCharSet, metric->tmPitchAndFamily));
    // A nonzero result keeps the enumeration going; 0 would end it after this face.
    return 1;
}

// Asks for the buffer size without giving a buffer. The call itself fails when there are printers,
// so the answer is read from the size: 0 bytes needed means nothing to list.
bool PrinterInstalled() {
    DWORD needed = 0, count = 0;
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
    return needed > 0;
}

// The families of the default printer; none when there is no printer.
TFontFamilyList PrinterFamilies() {
    if (!PrinterInstalled()) return {};
    char name[512];
    DWORD size = sizeof name;
    if (!GetDefaultPrinterA(name, &size)) return {};
    HDC dc = CreateDCA("WINSPOOL", name, nullptr, nullptr);
    if (!dc) return {};
    TFontFamilyList families = EnumerateFontFamilies(dc);
    DeleteDC(dc);
    return families;
}

std::unique_ptr<TBitmap> LoadIcon(const char* name) {
    auto icon = std::make_unique<TBitmap>();
    icon->LoadFromResourceName(GetModuleHandleA(nullptr), name);
    return icon;
}

bool Holds(const TStrings* names, const std::string& name) { return names->Count() > 0 && names->IndexOf(name) >= 0; }
}  // namespace

// The zeroed LOGFONT has an empty face name, which together with DEFAULT_CHARSET asks for every
// face in every character set. The callback can therefore see one face several times. The
// enumeration finishes before the call returns, so passing the address of a local is enough.
TFontFamilyList EnumerateFontFamilies(HDC dc) {
    TFontFamilyList families;
    LOGFONTA font{};
    font.lfCharSet = DEFAULT_CHARSET;
    EnumFontFamiliesExA(dc, &font, CollectFontFamily, reinterpret_cast<LPARAM>(&families), 0);
    SortFontFamilies(families);
    return families;
}

// Builds on first use, also after FreeSharedFontList. The reference holds until the list is
// rebuilt or freed, so callers should fetch it again rather than keep it.
const TSharedFontList& SharedFontList() {
    if (!SharedList()) BuildSharedFontList();
    return *SharedList();
}

// Fills a local list and moves it into place last, so an exception on the way leaves the previous
// list as it was. A second call replaces the list together with its icons.
void BuildSharedFontList() {
    auto list = std::make_unique<TSharedFontList>();
    list->TrueTypeIcon = LoadIcon("TrueTypeIcon");
    list->DeviceTypeIcon = LoadIcon("DeviceTypeIcon");
    HDC screen = GetDC(nullptr);
    list->Families = EnumerateFontFamilies(screen);
    ReleaseDC(nullptr, screen);
    MergePrinterFamilies(list->Families, PrinterFamilies());
    SharedList() = std::move(list);
}

void FreeSharedFontList() { SharedList().reset(); }

// The word lives in the low 32 bits of the pointer, so bit 31 stays a bit, never a sign.
TObject* FontAttributesObject(std::uint32_t attributes) {
    return reinterpret_cast<TObject*>(static_cast<std::uintptr_t>(attributes));
}

// An item that was added without an object reads as attribute word 0.
std::uint32_t FontAttributesOf(const TObject* object) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(object));
}

// The two name lists are looked up for each family and an empty one matches nothing. Clearing the
// items also drops the selection, so callers that want to keep it must save it first, as Listup
// does.
void FillFontNameList(TStrings* items, const TStrings* visibleFontNames, const TStrings* invisibleFontNames,
                      TFontNameFilters exclusiveFilters, TFontNameFilters collectFilters) {
    const auto alwaysShown = [visibleFontNames](const std::string& name) { return Holds(visibleFontNames, name); };
    const auto neverShown = [invisibleFontNames](const std::string& name) { return Holds(invisibleFontNames, name); };
    WithinUpdate(*items, [&] {
        items->Clear();
        for (const TFontFamily& family : SharedFontList().Families)
            if (FontFamilyListed(family, alwaysShown, neverShown, exclusiveFilters, collectFilters))
                items->AddObject(family.Name, FontAttributesObject(family.Attributes));
    });
}

void RemoveFontNames(TStringList* list, const TStrings* names) {
    // The handler is taken off during the deletions because it would run the opposite removal.
    // With A and B in both lists, deleting A here would report a change while B is still present,
    // and B would then be removed from the list that is meant to win.
    const TNotifyEvent onChange = list->OnChange;
    list->OnChange.Clear();
    // Searches again after each deletion so that duplicates go too: A, B, A without A leaves B.
    for (int i = 0; i < names->Count(); ++i)
        for (int at = list->IndexOf(names->Strings(i)); at >= 0; at = list->IndexOf(names->Strings(i))) list->Delete(at);
    list->OnChange = onChange;
}

void DrawFontNameItem(TCanvas* canvas, const TFontNameItemLook& look, TRect rect, int index, const TStrings* items) {
    // Painted before the index is checked, so a call with index -1 still leaves a clean
    // background.
    canvas->FillRect(rect);
    if (index < 0 || index >= items->Count()) return;
    const std::string name = items->Strings(index);
    if (look.TextFontFace) {
        canvas->Font()->SetName(name);
        canvas->Font()->SetCharset(DEFAULT_CHARSET);
    }
    int textLeft = TextLeftWithoutIcon;
    if (look.IconVisible) {
        const TFontNameFilters flags = FontFilterFlags(name, FontAttributesOf(items->Objects(index)));
        // An icon needs both the font's own flag and the same flag in CollectFilters; a kind that
        // is filtered out gets no icon.
        const bool trueType = flags.Contains(TFontNameFilter::fnfTrueType) && look.CollectFilters.Contains(TFontNameFilter::fnfTrueType);
        const bool printer = flags.Contains(TFontNameFilter::fnfPrinter) && look.CollectFilters.Contains(TFontNameFilter::fnfPrinter);
        TBitmap* icon = nullptr;
        // The priority matters just for a font that is both TrueType and a printer font. With one
        // flag set that icon is used whatever the priority, and with neither there is none.
        if (look.IconPriority == TFontIconPriority::fipTrueType) icon = trueType ? SharedFontList().TrueTypeIcon.get() : printer ? SharedFontList().DeviceTypeIcon.get() : nullptr;
        else icon = printer ? SharedFontList().DeviceTypeIcon.get() : trueType ? SharedFontList().TrueTypeIcon.get() : nullptr;
        if (icon && !icon->Empty()) {
            // The icon is XORed with the background painted above, so its colours depend on the
            // row's brush. The copy mode is put back afterwards because the canvas is shared with
            // later drawing.
            canvas->SetCopyMode(SRCINVERT);
            canvas->Draw(rect.Left + IconLeft, rect.Top + (rect.Height() - icon->Height()) / 2, icon);
            canvas->SetCopyMode(cmSrcCopy);
        }
        // Applies even when this font has no icon, so that all names start in the same column.
        textLeft = TextLeftWithIcon;
    }
    // With a solid brush the text output would paint its own background over the row.
    canvas->Brush()->SetStyle(TBrushStyle::bsClear);
    if (!look.Enabled) canvas->Font()->SetColor(clGrayText);
    // A text call of the canvas: it puts the item's font and colour into the device context.
    canvas->TextRect(rect, rect.Left + textLeft, rect.Top + (rect.Height() - canvas->TextHeight(name)) / 2, name);
}

// ---- shared behaviour

template <class TBase>
TFontNameControl<TBase>::TFontNameControl(TComponent* owner)
    : TBase(owner), FInvisibleFontNames(std::make_unique<TStringList>()), FVisibleFontNames(std::make_unique<TStringList>()) {
    // Connected after both lists exist, because either handler reaches for both.
    FInvisibleFontNames->OnChange = TNotifyEvent::Of<&TFontNameControl::InvisibleChanged>(this);
    FVisibleFontNames->OnChange = TNotifyEvent::Of<&TFontNameControl::VisibleChanged>(this);
}

// Disconnects the lists first, so that nothing they do while being destroyed calls back into a
// control that is already going away.
template <class TBase>
TFontNameControl<TBase>::~TFontNameControl() {
    FInvisibleFontNames->OnChange.Clear();
    FVisibleFontNames->OnChange.Clear();
}

template <class TBase>
void TFontNameControl<TBase>::SetCollectFilters(TFontNameFilters value) {
    if (value == FCollectFilters) return;
    FCollectFilters = value;
    Listup();
}

template <class TBase>
void TFontNameControl<TBase>::SetExclusiveFilter(TFontNameFilters value) {
    if (value == FExclusiveFilters) return;
    // What is stored is the result of RequireOneTechnology for the old and the new set, which need
    // not equal the value passed in.
    FExclusiveFilters = RequireOneTechnology(FExclusiveFilters, value);
    Listup();
}

template <class TBase>
std::string TFontNameControl<TBase>::Value() const {
    const int index = this->ItemIndex();
    return index >= 0 && index < this->Items()->Count() ? this->Items()->Strings(index) : std::string();
}

// Selects by name. During loading the items are not filled yet, so the name is kept for Loaded.
// Selecting the item that is already current raises no event.
template <class TBase>
void TFontNameControl<TBase>::SetValue(const std::string& value) {
    if (Loading()) {
        FLoadingValue = value;
        return;
    }
    int index = this->Items()->IndexOf(value);
    // An unknown name falls back to the first item, or to no selection in an empty list. PopValue
    // differs here: it leaves nothing selected when the name is gone.
    if (index < 0) index = this->Items()->Count() > 0 ? 0 : -1;
    if (index == this->ItemIndex()) return;
    this->SetItemIndex(index);
    Changed();
}

// Affects drawing alone, so a repaint is enough and the items stay.
template <class TBase>
void TFontNameControl<TBase>::SetIconVisible(bool value) {
    if (value == FIconVisible) return;
    FIconVisible = value;
    this->Invalidate();
}

template <class TBase>
void TFontNameControl<TBase>::SetTextFontFace(bool value) {
    if (value == FTextFontFace) return;
    FTextFontFace = value;
    this->Invalidate();
}

template <class TBase>
void TFontNameControl<TBase>::SetIconPriority(TFontIconPriority value) {
    if (value == FIconPriority) return;
    FIconPriority = value;
    this->Invalidate();
}

// Copies the names into the control's own list; the caller keeps its object. The comparison spares
// a refill when nothing differs, since Assign leads through OnChange to NamesChanged.
template <class TBase>
void TFontNameControl<TBase>::SetInvisibleFontNames(TStrings* value) {
    if (!FInvisibleFontNames->Equals(value)) FInvisibleFontNames->Assign(value);
}

template <class TBase>
void TFontNameControl<TBase>::SetVisibleFontNames(TStrings* value) {
    if (!FVisibleFontNames->Equals(value)) FVisibleFontNames->Assign(value);
}

// The list changed last wins for a name in both.
template <class TBase>
void TFontNameControl<TBase>::NamesChanged(TStringList* changed, TStringList* other) {
    // Has to precede Listup, so that the refill sees no name in both lists.
    RemoveFontNames(other, changed);
    Listup();
}

// The control is not owned. The free notification lets Notification drop the pointer when it is
// destroyed. The font name of the new control becomes the value; if that name is not listed,
// SetValue moves to the first item and Changed writes that name into the control's font.
template <class TBase>
void TFontNameControl<TBase>::SetChangeControl(TControl* value) {
    if (value == FChangeControl) return;
    if (FChangeControl) FChangeControl->RemoveFreeNotification(this);
    FChangeControl = value;
    if (!value) return;
    value->FreeNotification(this);
    SetValue(value->Font()->Name());
}

// Does nothing while loading, so properties that arrive one by one do not each cause a refill;
// Loaded does it once.
template <class TBase>
void TFontNameControl<TBase>::Listup() {
    if (Loading()) return;
    PushValue();
    FillFontNameList(this->Items(), FVisibleFontNames.get(), FInvisibleFontNames.get(), FExclusiveFilters, FCollectFilters);
    PopValue();
}

// Without a window there is no selection to read, so an empty name is saved.
template <class TBase>
void TFontNameControl<TBase>::PushValue() {
    FSavedValue = this->HandleAllocated() ? Value() : std::string();
}

// Restores the selection without calling Changed: a refill is not a choice, and the followed
// control keeps its font.
template <class TBase>
void TFontNameControl<TBase>::PopValue() {
    if (this->HandleAllocated()) this->SetItemIndex(this->Items()->IndexOf(FSavedValue));
}

template <class TBase>
void TFontNameControl<TBase>::Changed() {
    if (FChangeControl) FChangeControl->Font()->SetName(Value());
}

// Changed comes first, so the followed control already has the new font when the base class
// handles the click.
template <class TBase>
void TFontNameControl<TBase>::Click() {
    Changed();
    TBase::Click();
}

// The order is needed: the base call must end the loading state or Listup and SetValue would hold
// back again, and the items must be there before the value is looked up.
template <class TBase>
void TFontNameControl<TBase>::Loaded() {
    TBase::Loaded();
    Listup();
    SetValue(FLoadingValue);
}

// Covers a control created in code, for which Loaded may not run. Items already present are kept.
template <class TBase>
void TFontNameControl<TBase>::CreateWnd() {
    TBase::CreateWnd();
    if (this->Items()->Count() == 0) Listup();
}

template <class TBase>
void TFontNameControl<TBase>::DrawItem(int index, TRect rect, TOwnerDrawState) {
    DrawFontNameItem(this->Canvas(), {FTextFontFace, FCollectFilters, FIconPriority, FIconVisible, this->Enabled()}, rect,
                     index, this->Items());
}

template <class TBase>
void TFontNameControl<TBase>::Notification(TComponent* component, TOperation operation) {
    TBase::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FChangeControl) FChangeControl = nullptr;
}

// The text colour depends on the enabled state, so the items are redrawn after the base class has
// handled the change.
template <class TBase>
void TFontNameControl<TBase>::Dispatch(TMessage& message) {
    TBase::Dispatch(message);
    if (message.Msg == WM_ENABLE) this->Invalidate();
}

// The member bodies live in a source file, so these two instantiations provide them to the rest of
// the program. Another base class needs its own line here.
template class TFontNameControl<TCustomComboBox>;
template class TFontNameControl<TCustomListBox>;

// ---- the two controls

namespace {
// One static array for each control type, so the returned span stays valid. The default values
// given here must agree with the field initialisers in the class.
template <class C>
std::span<const TPropInfo> FontNameProperties() {
    static const TPropInfo props[] = {
        Property<&C::CollectFilters, &C::SetCollectFilters>("CollectFilters", FontNameFilters, 0xFF),
        Property<&C::ExclusiveFilters, &C::SetExclusiveFilter>("ExclusiveFilters", FontNameFilters, 0),
        Property<&C::Value, &C::SetValue>("Value", FontName),
        Property<&C::IconVisible, &C::SetIconVisible>("IconVisible", TypeInfos::Boolean, 1),
        Property<&C::TextFontFace, &C::SetTextFontFace>("TextFontFace", TypeInfos::Boolean, 0),
        Property<&C::InvisibleFontNames, &C::SetInvisibleFontNames>("InvisibleFontNames", TypeInfos::Strings),
        Property<&C::VisibleFontNames, &C::SetVisibleFontNames>("VisibleFontNames", TypeInfos::Strings),
        Property<&C::IconPriority, &C::SetIconPriority>("IconPriority", FontIconPriority, 0),
        Property<&C::ChangeControl, &C::SetChangeControl>("ChangeControl", ControlRef),
    };
    return props;
}
}  // namespace

const TClassInfo& TFontNameComboBox::StaticClass() {
    // Static because the class information refers to these entries. The shared properties are
    // copied first, then the combo box adds its own.
    static std::vector<TPropInfo> props = [] {
        std::vector<TPropInfo> all(FontNameProperties<TFontNameControl<TCustomComboBox>>().begin(),
                                   FontNameProperties<TFontNameControl<TCustomComboBox>>().end());
        all.push_back(Property<&TFontNameComboBox::ItemHeight, &TFontNameComboBox::SetItemHeight>("ItemHeight", TypeInfos::Integer, 16));
        return all;
    }();
    static const TClassInfo info = ClassInfoOf<TFontNameComboBox>("TFontNameComboBox", &TCustomComboBox::StaticClass(), props);
    return info;
}

TFontNameComboBox::TFontNameComboBox(TComponent* owner) : TFontNameControl<TCustomComboBox>(owner) {
    SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    FItemHeight = 16;
}

void TFontNameComboBox::Changed() {
    TFontNameControl<TCustomComboBox>::Changed();
    OnChange(this);
}

// The item height follows the control height: 22 gives items of 16. At 6 or less the item height
// is left alone, as it would not be positive.
void TFontNameComboBox::SetBounds(int left, int top, int width, int height) {
    TFontNameControl<TCustomComboBox>::SetBounds(left, top, width, height);
    if (height > 6) SetItemHeight(height - 6);
}

// The window takes a new item height only when it is made again; a font taller than the items
// is brought down to them.
void TFontNameComboBox::SetItemHeight(int value) {
    if (value == FItemHeight || value <= 0) return;
    PushValue();
    TListControl::SetItemHeight(value);
    // The negative height sets the character height without internal leading. Items of 20 bring a
    // font of 24 down to 20; items of 10 bring it to 12, the lower limit.
    if (FItemHeight < std::abs(Font()->Height())) Font()->SetHeight(-std::max(FItemHeight, 12));
    PopValue();
}

// The opposite of SetItemHeight: here the font wins and the items grow, so a font of 24 turns
// items of 16 into 24. Equal heights pass both tests, which ends the mutual adjustment.
void TFontNameComboBox::FontChanged() {
    TFontNameControl<TCustomComboBox>::FontChanged();
    if (FItemHeight < std::abs(Font()->Height())) SetItemHeight(std::abs(Font()->Height()));
}

const TClassInfo& TFontNameListBox::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TFontNameListBox>(
        "TFontNameListBox", &TCustomListBox::StaticClass(), FontNameProperties<TFontNameControl<TCustomListBox>>());
    return info;
}

TFontNameListBox::TFontNameListBox(TComponent* owner) : TFontNameControl<TCustomListBox>(owner) {
    SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    FItemHeight = 16;
}

// SetValue arrives here as well, so a selection made by code raises OnClick just like one made by
// the user.
void TFontNameListBox::Changed() {
    TFontNameControl<TCustomListBox>::Changed();
    OnClick(this);
}

// Changed already raised OnClick.
void TFontNameListBox::Click() { Changed(); }

void RegisterFontNameClasses() {
    RegisterClasses({&TFontNameComboBox::StaticClass(), &TFontNameListBox::StaticClass()});
}
