/*
 * Holds one theme and asks the shared SkinManager to put it on the program's windows. Theme bytes
 * come from a file, a stream, a store item or the form's own stored data; each route copies them
 * into FSkinStream, from which LoadSkin reads them. To change windows, the component usually names
 * itself as the manager's ActionSkinData and then requests an action with SetAction. Loaded
 * creates the manager if there is none and registers the component with it. At design time the
 * bytes are kept for storing but not read as a theme.
 */
#include "theme/data/win32/SkinData.h"

#include <climits>

#include "framework/core/FileNames.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/Filer.h"
#include "framework/core/Properties.h"
#include "framework/ui/Application.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Form.h"
#include "framework/ui/GdiCount.h"
#include "framework/ui/ImageList.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinReader.h"
#include "theme/data/SkinStore.h"
#include "theme/data/win32/SkinDataUnit.h"
#include "theme/data/win32/SkinManage.h"
#include "theme/data/win32/Skinners.h"

namespace {
// These tables describe the event handlers' parameters by name and type, and have to follow the
// order of the matching method types. pfVar marks a parameter the handler can change.
constexpr TParamInfo OnFormSkinParams[] = {{0, "Sender", "TObject"}, {0, "aName", "string"}, {pfVar, "DoSkin", "Boolean"}};
constexpr TTypeInfo OnFormSkinType = MethodTypeInfo<TOnFormSkin>("TOnFormSkin", OnFormSkinParams);
constexpr TParamInfo OnSkinFormParams[] = {{0, "Sender", "TObject"}, {0, "ahwnd", "HWND"}, {0, "aName", "string"}};
constexpr TTypeInfo OnSkinFormType = MethodTypeInfo<TOnSkinForm>("TOnSkinForm", OnSkinFormParams);
constexpr TParamInfo OnSkinControlParams[] = {{0, "Sender", "TComponent"},  {0, "SkinData", "TSkinData"},
                                              {0, "Form", "TControl"},      {0, "Control", "TControl"},
                                              {0, "ControlClass", "string"}, {pfVar, "SkinnedControl", "TComponent"}};
constexpr TTypeInfo OnSkinControlType = MethodTypeInfo<TOnSkinControl>("TOnSkinControl", OnSkinControlParams);

// Red and blue are equal, so the value is the same colour in either byte order.
constexpr TColor Magenta = 0xFF00FF;
// The non-client metrics as the system has always taken them (without the padded border).
constexpr UINT NonClientMetricsSize = 340;
// The system is told to fill 340 bytes, so the structure must be at least that large.
static_assert(sizeof(NONCLIENTMETRICSA) >= NonClientMetricsSize);
}  // namespace

// The table is built once, on the first call. Several properties have setters that do work:
// setting SkinFile by name runs LoadFromFile, and setting Active runs SetActive.
const TClassInfo& TSkinData::StaticClass() {
    static const TPropInfo props[] = {
        Property<&TSkinData::Active, &TSkinData::SetActive>("Active", TypeInfos::Boolean, 0),
        Property<&TSkinData::DisableTag, &TSkinData::DisableTag>("DisableTag", TypeInfos::Integer, 99),
        Property<&TSkinData::SkinControls, &TSkinData::SkinControls>(
            "SkinControls", TypeInfos::SkinControlTypes, static_cast<std::int64_t>(DefaultSkinControls().Mask())),
        Property<&TSkinData::Options, &TSkinData::Options>("Options", TypeInfos::SkinOptions,
                                                           static_cast<std::int64_t>(DefaultSkinOptions.Mask())),
        Property<&TSkinData::Skin3rd, &TSkinData::SetControlList>("Skin3rd", TypeInfos::Strings),
        Property<&TSkinData::SkinFile, &TSkinData::LoadFromFile>("SkinFile", TypeInfos::String),
        Property<&TSkinData::SkinStore, &TSkinData::SetSkinStore>("SkinStore", TypeInfos::String),
        Property<&TSkinData::SkinFormtype, &TSkinData::SkinFormtype>("SkinFormtype", TypeInfos::SkinFormType, 0),
        Property<&TSkinData::Version, &TSkinData::SetVersion>("Version", TypeInfos::String),
        Property<&TSkinData::MenuUpdate, &TSkinData::MenuUpdate>("MenuUpdate", TypeInfos::Boolean, 1),
        Property<&TSkinData::MenuMerge, &TSkinData::MenuMerge>("MenuMerge", TypeInfos::Boolean, 0),
        Property<&TSkinData::OnFormSkin, &TSkinData::OnFormSkin>("OnFormSkin", OnFormSkinType),
        Property<&TSkinData::OnSkinChanged, &TSkinData::OnSkinChanged>("OnSkinChanged", TypeInfos::NotifyEvent),
        Property<&TSkinData::OnSkinControl, &TSkinData::OnSkinControl>("OnSkinControl", OnSkinControlType),
        Property<&TSkinData::OnBeforeSkinForm, &TSkinData::OnBeforeSkinForm>("OnBeforeSkinForm", OnSkinFormType),
        Property<&TSkinData::OnAfterSkinForm, &TSkinData::OnAfterSkinForm>("OnAfterSkinForm", OnSkinFormType),
    };
    static const TClassInfo info = ClassInfoOf<TSkinData>("TSkinData", &TComponent::StaticClass(), props);
    return info;
}

TSkinData::TSkinData(TComponent* owner)
    : TComponent(owner),
      TSkinTheme(myinstance),
      FSkin3rd(std::make_unique<TStringList>()),
      FMenuGlyphs(std::make_unique<TImageList>(nullptr)),
      FAppIcon(std::make_unique<TBitmap>()),
      FCaptionFont(std::make_unique<TFont>()) {
    InitControlList();
    FAppIcon->SetPixelFormat(TPixelFormat::pf24bit);
    FMenuGlyphs->SetWidth(16);
    FMenuGlyphs->SetHeight(16);
    // The menu pictures come from the module this code lives in, or from the program itself when
    // myinstance is not set.
    FMenuGlyphs->LoadResourceBitmap(myinstance ? myinstance : GetModuleHandleA(nullptr), "TRAMELOMENU", clWhite);
    MaxWidth = GetSystemMetrics(SM_CXMAXIMIZED);
    MaxHeight = GetSystemMetrics(SM_CYMAXIMIZED);
}

// The manager is told first, so that it does not keep a pointer to a destroyed component.
TSkinData::~TSkinData() {
    if (SkinManager) SkinManager->RemoveSkinData(this);
}

// Puts the default rows back and drops whatever rows were there before.
void TSkinData::InitControlList() {
    FSkin3rd->Clear();
    for (const char* row : DefaultSkin3rdRows()) FSkin3rd->Add(row);
}

// Gives a status text and not the theme's data: "(Good)" at design time when bytes are held, and
// "(none)" otherwise.
std::string TSkinData::SkinStore() const {
    if (Designing() && FSkinStream.Bytes().size() > 0) return "(Good)";
    return "(none)";
}

// Clearing first means a shorter theme leaves no tail of the earlier one, and the position returns
// to 0 for the reader. The source must not be FSkinStream itself, which would be emptied before
// the copy.
void TSkinData::ReplaceThemeStream(TStream& source) {
    FSkinStream.Clear();
    FSkinStream.CopyFrom(source, 0);
    FSkinStream.SetPosition(0);
}

// At design time this notes the name, marks the theme empty and, for a name that is not empty,
// drops the stored bytes. At run time the name is kept even when the file does not exist.
void TSkinData::LoadFromFile(const std::string& fileName) {
    FSkinFile = fileName;
    if (Designing()) {
        Empty = true;
        if (!fileName.empty() && FSkinStream.Size() > 0) FSkinStream.Clear();
        return;
    }
    if (fileName.empty() || !FileExists(fileName)) return;  // the theme in use stays
    TMemoryStream bytes;
    bytes.LoadFromFile(fileName);
    ReplaceThemeStream(bytes);
    LoadSkin();
    UpdateSkin();
}

void TSkinData::SetActive(bool value) {
    if (value == FActive) return;
    FActive = value;
    // While the form is being read only the flag is stored, and Loaded acts on it later.
    if (Designing() || Reading() || !SkinManager) return;
    switch (SkinFormtype) {
    case TSkinFormType::sfMainform:
        // With no theme loaded the flag stays true but no action is requested.
        if (value && Empty) return;
        SkinManager->ActionSkinData = this;
        if (value) {
            SkinManager->SetAction(saSkinAll, ComponentActionDelay);
            // UpdateSkin requests nothing while State is 0, so from here on a newly loaded theme
            // reaches the windows.
            SkinManager->State = 1;
        } else {
            SkinManager->SetAction(saUnskinAll, ComponentActionDelay);
        }
        break;
    case TSkinFormType::sfOnlyThisForm:
        SkinManager->ActionSkinData = this;
        if (value && Empty) return;
        SkinManager->SetAction(value ? saSkinAll : saUnskinAll, ComponentActionDelay);
        break;
    default: break;
    }
}

// An index at or past the count is ignored. The bytes are copied, so the store's item keeps its
// own.
void TSkinData::LoadFromCollection(TSkinStore* store, int index) {
    if (index >= store->Store()->Count()) return;
    TSkinCollectionItem* item = store->Store()->Items(index);
    item->DataStream().SetPosition(0);
    ReplaceThemeStream(item->DataStream());
    LoadSkin();
    UpdateSkin();
}

void TSkinData::LoadFromStream(TStream& stream) {
    ReplaceThemeStream(stream);
    LoadSkin();
    // For the other form types the theme is loaded but no repaint is requested here.
    if (SkinFormtype == TSkinFormType::sfMainform) UpdateSkin();
}

// False means design time or a stream the reader refused. True does not promise a new theme,
// because a stream without an .ini entry also returns true.
bool TSkinData::LoadSkin() {
    if (Designing()) return false;
    TSkinReader reader;
    if (!reader.Loadfromstream(FSkinStream)) return false;
    TMemoryStream entry;
    std::string entryName;
    reader.readIni(".ini", entry, entryName);
    // A theme without a description changes nothing: the theme in use stays whole.
    if (entry.Size() == 0) return true;
    TQuickIni ini;
    entry.SetPosition(0);
    ini.LoadFromStream(&entry);
    // Empty stays true while the description is read, so a load broken off by an exception leaves
    // the theme marked as unusable.
    Empty = true;
    LoadFromIni(reader, ini);
    Empty = false;
    return true;
}

// Makes this component the manager's current one and requests a theme change, unless State is 0 or
// 4. It may run before Loaded has created the manager, and then calls Loaded itself.
void TSkinData::UpdateSkin() {
    if (Designing() || Reading()) return;
    if (!SkinManager) Loaded();
    SkinManager->ActionSkinData = this;
    SkinManager->DeleteSysbtn();
    if (SkinManager->State != 0 && SkinManager->State != 4) SkinManager->SetAction(saThemeChanged, ComponentActionDelay);
}

// Unlike SetActive, this and Uninstall leave FActive and ActionSkinData as they are.
void TSkinData::Install() {
    if (SkinManager) SkinManager->SetAction(saSkinAll, ComponentActionDelay);
}

void TSkinData::Uninstall() {
    if (SkinManager) SkinManager->SetAction(saUnskinAll, ComponentActionDelay);
}

void TSkinData::SkinForm(HWND window) {
    if (!SkinManager) return;
    // Force is raised for this one AddForm call and lowered again, so forms added later are not
    // affected.
    SkinManager->Force = true;
    SkinManager->AddForm(window);
    SkinManager->Force = false;
}

// The manager keeps a single ReskinWindow, so a second call before the action has run replaces the
// first window.
void TSkinData::ChangeForm(TWinControl* form) {
    if (!SkinManager || !form) return;
    SkinManager->ReskinWindow = form->Handle();
    SkinManager->ActionSkinData = this;
    SkinManager->SetAction(saReskinWindow, ComponentActionDelay);
}

// The flag belongs to the shared manager, so it reaches beyond this component.
void TSkinData::EnableSkin(bool value) {
    if (SkinManager) SkinManager->Enabled = value;
}

// An assigned handler decides alone, and the built-in rule is then not asked. Without one,
// FormSkinAllows can turn doSkin off but does not turn it on. SkinningWindow is set first so that
// the handler can read which window is meant.
void TSkinData::DoFormSkin(HWND window, const std::string& className, bool& doSkin) {
    SkinningWindow = window;
    if (OnFormSkin) {
        OnFormSkin(this, className, doSkin);
        return;
    }
    if (!FormSkinAllows(className, SkinControls)) doSkin = false;
}

void TSkinData::DoSkinChanged() { OnSkinChanged(this); }

namespace {
// Finds the skinner of a form, or null when there is no manager, no form or no window yet.
// HandleAllocated is asked before Handle, so a lookup does not touch the handle of a form without
// a window.
TFormSkinner* SkinnerOf(TWinControl* form) {
    if (!SkinManager || !form || !form->HandleAllocated()) return nullptr;
    return SkinManager->FindSkinForm(form->Handle());
}
}  // namespace

void TSkinData::AddNestForm(TWinControl* form, TWinControl* nested) {
    if (!nested) return;
    if (TFormSkinner* skinner = SkinnerOf(form)) skinner->InitNestform(nested);
}

void TSkinData::UpdateSkinControl(TWinControl* form, TControl* control) {
    // A null control stands for the whole form.
    if (TFormSkinner* skinner = SkinnerOf(form)) skinner->InitControls(control ? control : form);
}

void TSkinData::UpdateMenu(TWinControl* form) {
    if (TFormSkinner* skinner = SkinnerOf(form)) skinner->InitPopMenu();
}

// Switching on also refreshes the buttons of every form the manager has skinned, while switching
// off just stores the flag.
void TSkinData::UpdateMainMenu(bool value) {
    MainMenuUpdate = value;
    if (!value || !SkinManager || !SkinManager->SkinForms) return;
    for (TFormSkinner* skinner : *SkinManager->SkinForms) skinner->UpdataBtn();
}

void TSkinData::DeleteGraphicControl(TWinControl* form, TControl* control) {
    if (TFormSkinner* skinner = SkinnerOf(form)) skinner->DeleteGraphicControl(control);
}

void TSkinData::InstallThread(DWORD threadId) {
    if (SkinManager) SkinManager->InstallThread(threadId);
}

void TSkinData::UnInstallThread(DWORD threadId) {
    if (SkinManager) SkinManager->UnInstallThread(threadId);
}

void TSkinData::DoDebug(const std::string& text) {
    if (DebugLines) DebugLines->Add(text);
}

// Cuts at the first dot, so "blue.old.ini" gives "blue". A name without a dot gives an empty
// string.
std::string TSkinData::GetFileName(const std::string& name) const {
    const auto dot = name.find('.');
    return dot == std::string::npos ? std::string() : name.substr(0, dot);
}

// Sets an enumeration property from the name of its value. An unknown property, one of another
// kind, or a name with a negative ordinal leaves the object unchanged.
void TSkinData::ChangeProperty(TObject* object, const std::string& propertyName, const std::string& value) {
    if (!object) return;
    const TPropInfo* prop = GetPropInfo(object, propertyName);
    if (!prop || prop->PropType->Kind != TTypeKind::tkEnumeration) return;
    const std::int64_t ordinal = prop->PropType->EnumValue(value);
    if (ordinal >= 0) SetOrdProp(object, *prop, ordinal);
}

// The function is looked up at run time, and where user32 lacks it the answer is false and info is
// untouched.
bool TSkinData::GetScrollBarInfo(HWND window, LONG objectId, SCROLLBARINFO& info) const {
    auto call = OptionalUser32().GetScrollBarInfo;
    return call && call(window, objectId, &info);
}

// Copies the system's caption font into a new TFont and swaps it in at the end. If the system call
// fails, the earlier font stays.
void TSkinData::CreateCaptionFont() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = NonClientMetricsSize;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, NonClientMetricsSize, &metrics, 0)) return;
    const LOGFONTA& font = metrics.lfCaptionFont;
    auto caption = std::make_unique<TFont>();
    caption->SetName(font.lfFaceName);
    caption->SetHeight(font.lfHeight);
    caption->SetCharset(static_cast<TFontCharset>(font.lfCharSet));
    TFontStyles style;
    // FW_BOLD is 700, so a semibold caption font of weight 600 counts as plain.
    if (font.lfWeight >= FW_BOLD) style.Include(TFontStyle::fsBold);
    if (font.lfItalic) style.Include(TFontStyle::fsItalic);
    if (font.lfUnderline) style.Include(TFontStyle::fsUnderline);
    if (font.lfStrikeOut) style.Include(TFontStyle::fsStrikeOut);
    caption->SetStyle(style);
    FCaptionFont = std::move(caption);
}

void TSkinData::GetAppIcon() {
    if (!Application) return;
    HWND window = Application->Handle();
    // The small icon is asked for first and the big one second. Either still belongs to the
    // window, so it is not destroyed here, unlike the resized copy made below.
    HICON icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0));
    if (!icon) return;
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    HICON sized = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, width, height, 0));
    if (!sized) return;
    FAppIcon->SetPixelFormat(TPixelFormat::pf24bit);
    FAppIcon->SetSize(width, height);
    TCanvas* canvas = FAppIcon->Canvas();
    // The background is filled before the icon is drawn, so its transparent parts keep the magenta
    // that is named as the transparent colour at the end.
    canvas->Brush()->SetColor(Magenta);
    canvas->FillRect({0, 0, width, height});
    DrawIconEx(canvas->Handle(), 0, 0, sized, width, height, 0, nullptr, DI_NORMAL);
    DestroyIcon(sized);
    FAppIcon->SetTransparentColor(Magenta);
}

// Runs once the form's properties are in, and from UpdateSkin when no manager exists. The
// main-form type installs the hook and requests skinning of everything; the other types skin just
// the owning form.
void TSkinData::Loaded() {
    TComponent::Loaded();
    if (Designing()) return;
    // Scroll bars are left unskinned where the system has no GetScrollBarInfo.
    if (!OptionalUser32().GetScrollBarInfo) SkinControls.Exclude(TSkinControlType::xcScrollbar);
    if (!SkinManager) SkinManager = new TSkinManage(false);
    SkinManager->AddSkinData(this);
    CreateCaptionFont();
    if (SkinFormtype == TSkinFormType::sfMainform) {
        SkinManager->InstallHook();
        if (FActive) {
            if (Empty) {
                // The flag is cleared so that a later SetActive(true), once a theme is loaded, is
                // not taken for no change.
                FActive = false;
            } else {
                SkinManager->ActionSkinData = this;
                SkinManager->SetAction(saSkinAll, ComponentActionDelay);
            }
        }
        // One menu type is dropped in either case: with xcMainMenu chosen it is xcMenuItem, and
        // without it xcSystemMenu.
        if (SkinControls.Contains(TSkinControlType::xcMainMenu))
            SkinControls.Exclude(TSkinControlType::xcMenuItem);
        else
            SkinControls.Exclude(TSkinControlType::xcSystemMenu);
        GetAppIcon();
        return;
    }
    SkinManager->Enabled = true;
    ++SkinManager->State;
    // An owner that is not a form is passed over, and an inactive component does not skin its form
    // here.
    if (auto* form = dynamic_cast<TCustomForm*>(Owner()); form && FActive) SkinManager->AddForm(form->Handle());
}

// Stores the theme's bytes inside the form under "SkinStream", written by WriteData and read back
// by ReadData.
void TSkinData::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "SkinStream", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, true);
}

// The data is a 4-byte length followed by that many bytes. A length of 0 or less leaves the
// present theme alone.
void TSkinData::ReadData(TStream& stream) {
    std::int32_t length = 0;
    stream.ReadBuffer(&length, sizeof length);
    if (length <= 0) return;
    // Checked before anything is copied: a length of 500 with 300 bytes left throws while
    // FSkinStream still holds its earlier bytes.
    if (length > stream.Size() - stream.Position())
        throw EReadError("The stored theme is shorter than its length says");
    TMemoryStream bytes;
    bytes.CopyFrom(stream, length);
    ReplaceThemeStream(bytes);
    // No UpdateSkin follows, because Loaded requests the skinning once the form has been read.
    if (!Designing()) LoadSkin();
}

void TSkinData::WriteData(TStream& stream) {
    const auto length = static_cast<std::int32_t>(FSkinStream.Size());
    stream.WriteBuffer(&length, sizeof length);
    if (length > 0) {
        // The position is put back afterwards, so storing the form does not disturb a later read
        // of the stream.
        const std::int64_t position = FSkinStream.Position();
        FSkinStream.SetPosition(0);
        stream.CopyFrom(FSkinStream, length);
        FSkinStream.SetPosition(position);
    }
}

// Registration lets a stored form create these classes by name, so it has to come before such a
// form is read.
void RegisterSkinDataClasses() {
    RegisterClasses({&TSkinData::StaticClass()});
    RegisterSkinStoreClasses();
}
