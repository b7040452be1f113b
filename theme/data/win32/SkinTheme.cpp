/*
 * Turns a theme's parsed description into theme objects that own their pictures. LoadFromIni
 * copies the fields, decodes each picture through Readbmp with the reader held in FReader, then
 * runs the derivations, which build on the objects already read. It ends by noting the addresses
 * of the pictures now held, which OwnsPicture answers from until the next load. Optional objects
 * missing from the description become null, except the two tracks, which ReadTrack fills in.
 */
#include "theme/data/win32/SkinTheme.h"

#include "framework/core/MemoryStream.h"
#include "framework/ui/GdiCount.h"
#include "theme/controls/win32/ImgUtil.h"
#include "theme/data/QuickIni.h"
#include "theme/data/SkinReader.h"

namespace {

// The order matches the indexes of Borders and of the description's borders, so index 2 is the
// top.
constexpr const char* BorderNames[] = {"Left", "Right", "Top", "Bottom"};

}  // namespace

// A null module falls back to the running executable. The borders, Buttons and Title are made here
// once, so a load can assign into them without testing for null.
TSkinTheme::TSkinTheme(HINSTANCE resources) : FResources(resources ? resources : GetModuleHandleA(nullptr)) {
    for (int side = 0; side < 4; ++side) Borders[side] = std::make_unique<TDataSkinBorder>(BorderNames[side]);
    Buttons = std::make_unique<TDataSkinButton>("Buttons");
    Title = std::make_unique<TDataSkinTitle>("Title");
}

TSkinTheme::~TSkinTheme() {
    // The brush is a raw GDI handle, so no member's destructor frees it.
    if (FaceBrush) gdi::Delete(FaceBrush);
}

bool TSkinTheme::OwnsPicture(const TBitmap* picture) const { return picture && FOwnedPictures.contains(picture); }

void TSkinTheme::RecordOwnedPictures() {
    // Addresses from the previous load may belong to freed bitmaps, and a new bitmap could reuse
    // one.
    FOwnedPictures.clear();
    auto record = [this](const TDataSkinObject* object) {
        if (!object) return;
        FOwnedPictures.insert(object->Bitmap.get());
        // The objects arrive as base pointers, so the cast is what finds a border's second
        // picture.
        if (const auto* border = dynamic_cast<const TDataSkinBorder*>(object)) FOwnedPictures.insert(border->Bitmap2.get());
    };
    for (const auto& border : Borders) record(border.get());
    for (const auto& button : SysButtons) record(button.get());
    // The check and radio pictures need their own insert, because record knows only Bitmap and a
    // border's Bitmap2.
    if (Buttons) FOwnedPictures.insert({Buttons->CheckBitmap.get(), Buttons->RadioBitmap.get()});
    // MinCaption is left out: it is made again on request, between loads.
    const TDataSkinObject* objects[] = {Buttons.get(), Title.get(), Progress.get(), ProgressChunk.get(), MenuBar.get(),
                                        GroupBoxEdge.get(), GroupBox.get(), Tabs.get(), StatusBarEdges.get(),
                                        TabPane.get(), ToolBars.get(), ComboButton.get(), SunkEdge.get(),
                                        ExtraImages.get(), Headerbar.get(), MenuItem.get(), MenuBackground.get(),
                                        Scrollbar.get(), HorzScroll.get(), VertScroll.get(), HorzScrollThumb.get(),
                                        VertScrollThumb.get(), TrackThumbHorz.get(), TrackThumbVert.get(),
                                        TrackThumbLeft.get(), TrackThumbRight.get(), TrackThumbUp.get(),
                                        TrackThumbDown.get(), UpDownHorz.get(), UpDownVert.get(), Track.get(),
                                        TrackVert.get(), ComboxArrow.get(), Toolbar.get()};
    for (const TDataSkinObject* object : objects) record(object);
    FOwnedPictures.erase(nullptr);
}

void TSkinTheme::Readbmp(TBitmap* bitmap, const std::string& imageKey) const {
    // Emptying first means that every early return leaves no picture, so a reused object such as a
    // border cannot keep the previous theme's.
    bitmap->Assign(nullptr);
    const std::string entry = BitmapEntryName(imageKey);
    if (entry.empty() || !FReader) return;
    TMemoryStream bytes;
    FReader->readfile(entry, bytes);
    if (bytes.Size() == 0) return;
    try {
        bitmap->LoadFromStream(bytes);
    } catch (const EInvalidGraphic&) {
        // A damaged picture in a theme is no picture, like a missing one.
        bitmap->Assign(nullptr);
    }
}

// Gives null when the theme has no such section. Only the common fields reach the constructor, so
// this suits objects without extras; Bitmap2 is touched only for border types, the ones that have
// it, and stays empty when Image2 is.
template <class Object, class Fields>
std::unique_ptr<Object> TSkinTheme::MakeObject(const std::optional<Fields>& fields) const {
    if (!fields) return nullptr;
    auto object = std::make_unique<Object>(static_cast<const TSkinObjectFields&>(*fields));
    Readbmp(object->Bitmap.get(), fields->Image);
    if constexpr (std::is_base_of_v<TDataSkinBorder, Object>) {
        if (!fields->Image2.empty()) Readbmp(object->Bitmap2.get(), fields->Image2);
    }
    return object;
}

void TSkinTheme::LoadFromIni(const TSkinReader& reader, const TQuickIni& ini) {
    // Must precede the first Readbmp, which yields an empty picture while no reader is set.
    FReader = &reader;
    // Cells are keyed by picture, so those cut from the old theme must go before the pictures
    // change.
    Cells.Clear();
    const TSkinDescription theme = ReadSkinDescription(ini);
    SkinName = theme.SkinName;

    for (int side = 0; side < 4; ++side) {
        // Assigning through the base replaces only the INI fields; the object and its bitmap stay
        // at the same addresses across loads.
        static_cast<TSkinObjectFields&>(*Borders[side]) = theme.Borders[side];
        Readbmp(Borders[side]->Bitmap.get(), theme.Borders[side].Image);
    }
    Colors = theme.Colors;
    PreColors = theme.PreColors;
    CustomColors = theme.CustomColors;
    ReadSysButtons(theme);
    static_cast<TSkinObjectFields&>(*Buttons) = theme.Buttons;
    static_cast<TSkinButtonExtras&>(*Buttons) = theme.Buttons;
    Readbmp(Buttons->Bitmap.get(), theme.Buttons.Image);
    Readbmp(Buttons->CheckBitmap.get(), theme.Buttons.CheckImage);
    Readbmp(Buttons->RadioBitmap.get(), theme.Buttons.RadioImage);
    static_cast<TSkinObjectFields&>(*Title) = theme.Title;
    static_cast<TSkinTitleExtras&>(*Title) = theme.Title;
    Readbmp(Title->Bitmap.get(), theme.Title.Image);

    Progress = MakeObject<TDataSkinBorder>(theme.Progress);
    ProgressChunk = MakeObject<TDataSkinObject>(theme.ProgressChunk);
    MenuBar = MakeObject<TDataSkinObject>(theme.MenuBar);
    GroupBoxEdge = MakeObject<TDataSkinObject>(theme.GroupBoxEdge);
    // Built by hand because its constructor needs the full box label fields, while MakeObject
    // passes on only the common part.
    GroupBox.reset();
    if (theme.GroupBox) {
        GroupBox = std::make_unique<TDataSkinBoxLabel>(*theme.GroupBox);
        Readbmp(GroupBox->Bitmap.get(), theme.GroupBox->Image);
    }
    Tabs = MakeObject<TDataSkinBorder>(theme.Tabs);
    StatusBarEdges = MakeObject<TDataSkinObject>(theme.StatusBarEdges);
    TabPane = MakeObject<TDataSkinObject>(theme.TabPane);
    ToolBars = MakeObject<TDataSkinObject>(theme.ToolBars);
    ComboButton = MakeObject<TDataSkinBorder>(theme.ComboButton);
    SunkEdge = MakeObject<TDataSkinObject>(theme.SunkEdge);
    // Replaces whatever Image2 supplied with a 24-bit copy of the first picture, which then goes
    // through SpiegelnHorizontal.
    if (ComboButton && !ComboButton->Bitmap->Empty()) {
        ComboButton->Bitmap2->Assign(ComboButton->Bitmap.get());
        ComboButton->Bitmap2->SetPixelFormat(TPixelFormat::pf24bit);
        SpiegelnHorizontal(ComboButton->Bitmap2.get());
    }

    ExtraImages = MakeObject<TDataSkinObject>(theme.ExtraImages);
    Headerbar = MakeObject<TDataSkinObject>(theme.Headerbar);
    MenuItem = MakeObject<TDataSkinObject>(theme.MenuItem);
    MenuBackground = MakeObject<TDataSkinObject>(theme.MenuBackground);
    Scrollbar = MakeObject<TDataSkinObject>(theme.Scrollbar);
    HorzScroll = MakeObject<TDataSkinObject>(theme.HorzScroll);
    VertScroll = MakeObject<TDataSkinObject>(theme.VertScroll);
    HorzScrollThumb = MakeObject<TDataSkinObject>(theme.HorzScrollThumb);
    VertScrollThumb = MakeObject<TDataSkinObject>(theme.VertScrollThumb);
    TrackThumbHorz = MakeObject<TDataSkinObject>(theme.TrackThumbHorz);
    TrackThumbVert = MakeObject<TDataSkinObject>(theme.TrackThumbVert);
    TrackThumbLeft = MakeObject<TDataSkinObject>(theme.TrackThumbLeft);
    TrackThumbRight = MakeObject<TDataSkinObject>(theme.TrackThumbRight);
    TrackThumbUp = MakeObject<TDataSkinObject>(theme.TrackThumbUp);
    TrackThumbDown = MakeObject<TDataSkinObject>(theme.TrackThumbDown);
    UpDownHorz = MakeObject<TDataSkinBorder>(theme.UpDownHorz);
    UpDownVert = MakeObject<TDataSkinBorder>(theme.UpDownVert);
    Track = MakeObject<TDataSkinObject>(theme.Track);
    TrackVert = MakeObject<TDataSkinObject>(theme.TrackVert);
    // Runs after both tracks were read from the theme, since it fills in only those still null.
    ReadTrack(Track, "TRACK");
    ReadTrack(TrackVert, "TRACKVERT");

    SetFrame(theme);
    ReBuildCombobox();
    ReBuildComboxArrow();
    RebuildToolbar();
    // Overrides the caption colour copied from the theme above. It waits for SetFrame because the
    // sample is taken within the top border's first frame.
    Colors[csCaption] = GetCaptionColor();
    ReplaceFaceBrush();
    // Comes after the derivations so that pictures they create or replace are counted as owned
    // too.
    RecordOwnedPictures();
    FReader = nullptr;
}

void TSkinTheme::ReadSysButtons(const TSkinDescription& theme) {
    SysButtons.clear();
    for (const TSkinSysButtonFields& fields : theme.SysButtons) {
        auto button = std::make_unique<TDataSkinSysButton>(fields);
        Readbmp(button->Bitmap.get(), fields.Image);
        // A frame count of 0 means the theme gave none: without a picture it becomes 6, otherwise
        // it follows from the action and the picture's size. That size must be read before actions
        // 3 and 11 drop their picture. A button with its own count, say 4, keeps both count and
        // picture.
        if (button->Frame == 0) {
            const TBitmap& image = *button->Bitmap;
            button->Frame = image.Empty() ? 6 : CaptionButtonFrames(button->Action, image.Width(), image.Height());
            if (button->Action == 3 || button->Action == 11) button->Bitmap->Assign(nullptr);
        }
        SysButtons.push_back(std::move(button));
    }
    // The buttons of a maximized MDI child: minimize, restore, close.
    const std::size_t first = SysButtons.size();
    for (int action : {7, 8, 9}) {
        TSkinSysButtonFields fields;
        fields.Action = action;
        fields.Align = fields.Visibility = fields.Visibility1 = 100;
        fields.Frame = 4;
        SysButtons.push_back(std::make_unique<TDataSkinSysButton>(fields));
    }
    // The index taken before the loop tells where the three added buttons start: after five theme
    // buttons it is 5, and they sit at 5, 6 and 7.
    CreateMdibtn(theme.MdiControlsImage, first);
}

// Keeps a track the theme supplied. Otherwise it makes one with fixed margins and a single frame,
// using the same string as object name and resource name. If the picture cannot be loaded the
// object remains with an empty bitmap, so the member is non-null either way.
void TSkinTheme::ReadTrack(std::unique_ptr<TDataSkinObject>& member, const char* resource) {
    if (member) return;
    member = std::make_unique<TDataSkinObject>(resource);
    member->Margins = {3, 3, 3, 3};
    member->Tile = 0;
    member->Frame = 1;
    try {
        member->Bitmap->LoadFromResourceName(FResources, resource);
    } catch (const EInvalidGraphic&) {
        // A program built without the engine's pictures has no built-in track.
    }
}

// On failure the caller's colour is left untouched; with three entries, indexes 0 to 2 succeed and
// 3 returns false.
bool TSkinTheme::GetPrecolor(TColor& colour, int index) const {
    if (index < 0 || index >= static_cast<int>(PreColors.size())) return false;
    colour = PreColors[static_cast<std::size_t>(index)];
    return true;
}
