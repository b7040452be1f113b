/*
 * Reads the INI text of a theme into one plain TSkinDescription, without opening a single picture.
 * ReadSkinDescription drives the work: it lists the sections once, reads the borders and colours,
 * and then calls one reader for each kind of object. The object readers take their fallback text
 * colour from the scheme, so the colours have to be read before them. A reader that returns an
 * optional gives nothing when its main picture key is empty, while borders, buttons and title are
 * always filled in. The readers keep no state between calls.
 */
#include "theme/data/SkinDescription.h"

#include <algorithm>

#include "framework/core/FileNames.h"
#include "framework/core/StringList.h"
#include "framework/core/StringRoutines.h"
#include "theme/data/QuickIni.h"

namespace {

// A frame count below 1 would divide a picture by nothing: it counts as 1.
std::int32_t AtLeastOne(std::int32_t frames) { return std::max(frames, 1); }

std::int32_t Int(const TQuickIni& ini, const std::string& section, const std::string& key, std::int32_t Default) {
    return ini.ReadInteger(section, key, Default);
}

// A missing key leaves a margin of 0, so that side has no fixed strip.
void ReadMargins(const TQuickIni& ini, const std::string& section, TSkinObjectFields& object) {
    object.Margins.Left = Int(ini, section, "LeftWidth", 0);
    object.Margins.Right = Int(ini, section, "RightWidth", 0);
    object.Margins.Top = Int(ini, section, "TopHeight", 0);
    object.Margins.Bottom = Int(ini, section, "BottomHeight", 0);
}

// Reads two sets of colours with different rules. The first three are plain integers, with -1 for
// a missing key; the second three are colour texts that fall back to the scheme's button text
// colour. That fallback is why `colors` must already be filled by ReadColor.
void ReadTextColours(const TQuickIni& ini, const std::string& section, const TShemeColors& colors,
                     TSkinObjectFields& object) {
    object.NormalColour = Int(ini, section, "NormalColour", -1);
    object.MouseOverColour = Int(ini, section, "MouseOverColour", -1);
    object.PressedColour = Int(ini, section, "PressedColour", -1);
    const TColor text = colors[csButtonText];
    object.NormalColour2 = GetColor(ini.ReadString(section, "NormalColour2", ""), text);
    object.MouseOverColour2 = GetColor(ini.ReadString(section, "MouseOverColour2", ""), text);
    object.PressedColour2 = GetColor(ini.ReadString(section, "PressedColour2", ""), text);
}

// The body of ReadObject, ReadObject2 and ReadBoxLabel: everything but the frame key.
template <class Fields>
std::optional<Fields> ReadObjectBody(const TQuickIni& ini, const std::string& section, const TShemeColors& colors) {
    const std::string image = ini.ReadString(section, "Image", "");
    // The picture decides whether the object exists: without an Image key the rest of the section
    // is ignored and callers get an empty optional.
    if (image.empty()) return std::nullopt;
    Fields object;
    object.Name = section;
    object.Image = image;
    object.Style = Int(ini, section, "Style", 0);
    ReadMargins(ini, section, object);
    object.Trans = Int(ini, section, "Trans", 0);
    object.Tile = Int(ini, section, "Tile", 0);
    // A Tile above 1 is dropped to 0 here, while ReadProgress, ReadMenuBar and ReadBord bring it
    // down to 1. With Tile=2 a plain object therefore gets 0 and a progress bar 1. Negative values
    // pass unchanged in all of them.
    if (object.Tile > 1) object.Tile = 0;
    ReadTextColours(ini, section, colors, object);
    return object;
}

// Copies the list into a vector, so that the colour and caption-button readers can each walk the
// same names in the same order.
std::vector<std::string> SectionNames(const TQuickIni& ini) {
    TStringList list;
    ini.ReadSections(&list);
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Strings(i));
    return names;
}

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string BitmapEntryName(std::string_view imageKey) {
    const std::string name = ExtractFileName(imageKey);
    // The comparison is case-sensitive: "Close.bmp" is returned as written, while "Close.BMP"
    // counts as no picture.
    if (name.empty() || ExtractFileExt(name) != ".bmp") return {};
    return name;
}

std::optional<TSkinObjectFields> ReadObject(const TQuickIni& ini, const std::string& section, const TShemeColors& colors) {
    auto object = ReadObjectBody<TSkinObjectFields>(ini, section, colors);
    // Both a missing Frame and a Frame of 0 become 1, so the count can be used as a divisor.
    if (object) object->Frame = AtLeastOne(Int(ini, section, "Frame", 0));
    return object;
}

// Reads no Frame key, so Frame keeps its initial 1. A missing second picture leaves Image2 empty
// but does not make the object absent.
std::optional<TSkinObjectFields> ReadObject2(const TQuickIni& ini, const std::string& section,
                                             const std::string& secondKey, const TShemeColors& colors) {
    auto object = ReadObjectBody<TSkinObjectFields>(ini, section, colors);
    if (object) object->Image2 = ini.ReadString(section, secondKey, "");
    return object;
}

std::optional<TSkinBoxLabelFields> ReadBoxLabel(const TQuickIni& ini, const std::string& section,
                                                const TShemeColors& colors) {
    auto label = ReadObjectBody<TSkinBoxLabelFields>(ini, section, colors);
    // The extra keys are read only for a label that exists; dereferencing the empty optional would
    // be undefined.
    if (!label) return label;
    label->BackgroundAlignment = Int(ini, section, "BackgroundAlignment", 0);
    label->BackgroundLeftShift = Int(ini, section, "BackgroundLeftShift", 0);
    label->BackgroundRightShift = Int(ini, section, "BackgroundRightShift", 0);
    return label;
}

// Differs from ReadObject in its picture key, which is "Bitmap", and in reading neither colours
// nor a frame count; those keep the defaults of the struct.
std::optional<TSkinObjectFields> ReadProgress(const TQuickIni& ini, const std::string& section) {
    const std::string image = ini.ReadString(section, "Bitmap", "");
    if (image.empty()) return std::nullopt;
    TSkinObjectFields progress;
    progress.Name = section;
    progress.Image = image;
    progress.Style = Int(ini, section, "Style", 0);
    ReadMargins(ini, section, progress);
    progress.Trans = Int(ini, section, "Trans", 0);
    progress.Tile = Int(ini, section, "Tile", 0);
    if (progress.Tile > 1) progress.Tile = 1;
    return progress;
}

std::optional<TSkinObjectFields> ReadMenuBar(const TQuickIni& ini) {
    const std::string section = "Personality";
    const std::string image = ini.ReadString(section, "menuBar", "");
    if (image.empty()) return std::nullopt;
    TSkinObjectFields bar;
    bar.Name = "Personality";
    bar.Image = image;
    // The menu bar has no section of its own, so its keys carry a Menu suffix. Tile is 1 unless
    // the INI gives less: 5 becomes 1 and 0 stays 0.
    bar.Tile = std::min(Int(ini, section, "TileMenu", 1), 1);
    bar.Margins.Left = Int(ini, section, "TileLeftMenu", 1);
    bar.Margins.Right = Int(ini, section, "TileRightMenu", 1);
    return bar;
}

TSkinObjectFields ReadBord(const TQuickIni& ini, TSkinBorderSide side) {
    // Indexed by TSkinBorderSide, so the order must follow that enum. The name is also the picture
    // key and the prefix of the other keys, as in "LeftTopHeight" or "LeftFrame".
    static const char* const names[] = {"Left", "Right", "Top", "Bottom"};
    const std::string section = "Personality";
    const std::string name = names[side];
    TSkinObjectFields border;
    border.Name = name;
    border.Image = ini.ReadString(section, name, "");
    const std::int32_t first = Int(ini, section, name + "TopHeight", 0);
    const std::int32_t last = Int(ini, section, name + "BotHeight", 0);
    // The same two keys describe the fixed ends along the length of the border. For the left and
    // right sides these are top and bottom; for the top and bottom sides they are left and right,
    // so TopTopHeight=30 sets Margins.Left to 30.
    if (side == bsLeft || side == bsRight) {
        border.Margins.Top = first;
        border.Margins.Bottom = last;
    } else {
        border.Margins.Left = first;
        border.Margins.Right = last;
    }
    border.Frame = AtLeastOne(Int(ini, section, name + "Frame", 1));
    border.Tile = std::min(Int(ini, section, name + "Stretch", 1), 1);
    border.Trans = Int(ini, section, name + "Trans", 1);
    return border;
}

// Push button, check box and radio button pictures share this one section. The result is not
// optional: a theme without the section still gets a record, with empty picture names and default
// numbers.
TSkinButtonFields ReadButton(const TQuickIni& ini, const TShemeColors& colors) {
    const std::string section = "Buttons";
    TSkinButtonFields buttons;
    buttons.Name = "Buttons";
    ReadMargins(ini, section, buttons);
    buttons.Trans = Int(ini, section, "Trans", 0);
    buttons.Image = ini.ReadString(section, "Bitmap", "");
    buttons.Tile = Int(ini, section, "Tile", 0);
    if (buttons.Tile > 1) buttons.Tile = 0;
    buttons.CheckImage = ini.ReadString(section, "CheckButton", "");
    buttons.RadioImage = ini.ReadString(section, "RadioButton", "");
    ReadTextColours(ini, section, colors, buttons);
    // 0 asks for the count to be derived from the picture.
    buttons.RadioFrame = std::max(Int(ini, section, "RadioButtonFrame", 0), 0);
    buttons.CheckFrame = std::max(Int(ini, section, "CheckButtonFrame", 0), 0);
    // The second colours have already fallen back to the button text colour, so their values
    // cannot show whether the INI gave them. These flags keep that fact.
    buttons.HasNormalColour2 = !ini.ReadString(section, "NormalColour2", "").empty();
    buttons.HasMouseOverColour2 = !ini.ReadString(section, "MouseOverColour2", "").empty();
    buttons.HasPressedColour2 = !ini.ReadString(section, "PressedColour2", "").empty();
    return buttons;
}

TSkinTitleFields ReadTitle(const TQuickIni& ini) {
    const std::string section = "Personality";
    TSkinTitleFields title;
    title.Name = "Title";
    title.Image = ini.ReadString(section, "TextBack", "");
    // The margins hold text offsets here instead of picture slices: Left and Top take the shifts,
    // Right takes the clipping on the right.
    title.Margins.Left = Int(ini, section, "TextShift", 0);
    title.Margins.Top = Int(ini, section, "TextShiftVert", 0);
    title.Margins.Right = Int(ini, section, "TextRightClip", 0);
    title.TextAlignment = Int(ini, section, "TextAlignment", 0);
    title.Textbackground = Int(ini, section, "Textbackground", 0);
    title.TXTBackleft = Int(ini, section, "TXTBackleft", 0);
    title.TXTBackRight = Int(ini, section, "TXTBackRight", 0);
    // The one title value that comes from another section, [Fonts].
    title.FontHeight = Int(ini, "Fonts", "FontHeight", 14);
    // Each colour stays clNone unless its R, G and B keys are all present and not negative.
    ReadRGB(ini, section, "ActiveText", title.ActiveText);
    ReadRGB(ini, section, "InActiveText", title.InActiveText);
    return title;
}

// Fills the colour scheme first, then the extra colours from the numbered or named COLOUR
// sections, and last the ten custom colours. It writes straight into `theme`, because later
// readers look the scheme up there.
void ReadColor(const TQuickIni& ini, const std::vector<std::string>& sections, TSkinDescription& theme) {
    TShemeColors& c = theme.Colors;
    // A missing key and an empty value both read as "", so both take the default.
    auto read = [&](const char* key, TColor Default) { return GetColor(ini.ReadString("Colours", key, ""), Default); };
    c[csText] = read("WindowText", SystemColor(0x08));
    c[csButtonFace] = read("ButtonFace", SystemColor(0x0F));
    c[csScrollbar] = read("Scrollbar", SystemColor(0x00));
    c[csHilightText] = read("HilightText", SystemColor(0x0E));
    c[csHilight] = read("Hilight", SystemColor(0x0D));
    // Falls back to the button face just read, not to a system colour, so this line must stay
    // below the one for csButtonFace.
    c[csMenuBar] = read("Menubar", c[csButtonFace]);
    c[csMenubg] = read("Menu", SystemColor(0x04));
    c[csMenuText] = read("MenuText", SystemColor(0x07));
    c[csButtonText] = read("ButtonText", SystemColor(0x12));
    c[csButtonHilight] = read("ButtonHilight", SystemColor(0x14));
    c[csButtonlight] = read("Buttonlight", SystemColor(0x14));
    c[csButtonShadow] = read("ButtonShadow", SystemColor(0x10));
    c[csButtonDkshadow] = read("ButtonDkShadow", SystemColor(0x15));
    c[csMenuBarText] = read("MenuBarText", SystemColor(0x07));
    c[csTitleTextActive] = read("TitleTextActive", SystemColor(0x09));
    c[csTitleTextNoActive] = read("TitleTextNoActive", SystemColor(0x13));

    // Emptied first, so that reading into the same description again does not append a second set.
    theme.PreColors.clear();
    for (const std::string& section : sections) {
        // Section names are compared in upper case: "Colour1" adds an entry, while "Colours", the
        // scheme itself, does not. A matching section without a "color" key still adds the system
        // default, which keeps one entry per section.
        const std::string upper = UpperCase(section);
        if (StartsWith(upper, "COLOUR") && upper != "COLOURS")
            theme.PreColors.push_back(GetColor(ini.ReadString(section, "color", ""), SystemColor(0x08)));
    }
    // The bound equals the size of CustomColors, and the keys run from Color0 to Color9.
    for (int i = 0; i < 10; ++i)
        theme.CustomColors[i] = GetColor(ini.ReadString("Customcolors", "Color" + std::to_string(i), ""), clWhite);
}

std::vector<TSkinSysButtonFields> ReadSysButtonSections(const TQuickIni& ini, const std::vector<std::string>& sections) {
    std::vector<TSkinSysButtonFields> buttons;
    for (const std::string& section : sections) {
        const std::string upper = UpperCase(section);
        // The prefix test also catches the sections of ordinary buttons, check boxes and radio
        // buttons; these are filtered out by their exact names.
        if (!StartsWith(upper, "BUTTON") || upper == "BUTTONS" || upper == "BUTTON.RADIO" ||
            upper == "BUTTON.CHECKBOX" || upper == "BUTTON")
            continue;
        // A section with Action=-1 is kept only when it states Visibility=0. The default of -1
        // makes a missing key count as not 0, unlike the later read of Visibility, which defaults
        // to 0.
        if (Int(ini, section, "Action", 0) == -1 && Int(ini, section, "Visibility", -1) != 0) continue;
        TSkinSysButtonFields button;
        button.Name = upper;
        button.Action = Int(ini, section, "Action", 0);
        button.Align = Int(ini, section, "Align", 0);
        button.Xcoord = Int(ini, section, "Xcoord", 0);
        button.Ycoord = Int(ini, section, "Ycoord", 0);
        button.Visibility = Int(ini, section, "Visibility", 0);
        // Depends on Action having been read above: without the key the result is -1 for Action -1
        // and 0 otherwise.
        button.Visibility1 = Int(ini, section, "Visibility1", button.Action == -1 ? -1 : 0);
        button.CombineOp = Int(ini, section, "CombineOp", -1);
        // 0 asks for the count to be derived from the picture.
        button.Frame = std::max(Int(ini, section, "frame", 0), 0);
        button.Image = ini.ReadString(section, "ButtonImage", "");
        buttons.push_back(button);
    }
    return buttons;
}

std::int32_t CaptionButtonFrames(std::int32_t action, int width, int height) {
    // Without a usable picture size there is nothing to measure, and this test also keeps the
    // division below from a height of 0.
    if (width <= 0 || height <= 0) return 6;
    if (action < 0) return 6;
    // Judges by the shape of the strip: 63 by 21 has a ratio of 3 and gives 3 frames, 126 by 21
    // has a ratio of 6 and gives 6. The division must be in floating point, since 80 by 21 is
    // about 3.81 and gives 6, where a whole-number 3 would give 3.
    return static_cast<double>(width) / height <= 3.8 ? 3 : 6;
}

// The result is also the first free number. A gap ends the count: with sections 0, 1 and 3 it
// returns 2.
int GetSectionNum(const TQuickIni& ini, const std::string& prefix, const std::string& key) {
    int count = 0;
    while (!ini.ReadString(prefix + std::to_string(count), key, "").empty()) ++count;
    return count;
}

TSkinDescription ReadSkinDescription(const TQuickIni& ini) {
    TSkinDescription theme;
    const std::vector<std::string> sections = SectionNames(ini);
    theme.SkinName = ini.ReadString("TitlebarSkin", "SkinName", "");

    for (TSkinBorderSide side : {bsLeft, bsRight, bsTop, bsBottom}) theme.Borders[side] = ReadBord(ini, side);
    // Must come before ReadButton and the object readers below, which take their default text
    // colour from theme.Colors.
    ReadColor(ini, sections, theme);
    theme.SysButtons = ReadSysButtonSections(ini, sections);
    theme.MdiControlsImage = ini.ReadString("MDICONTROLS", "Image", "");
    theme.Buttons = ReadButton(ini, theme.Colors);
    theme.Title = ReadTitle(ini);

    // A reference into `theme`, not a copy, so it shows the scheme as ReadColor left it.
    const TShemeColors& colors = theme.Colors;
    theme.Progress = ReadProgress(ini, "Progress");
    theme.ProgressChunk = ReadObject(ini, "Progress.Chunk", colors);
    theme.MenuBar = ReadMenuBar(ini);
    theme.GroupBoxEdge = ReadObject(ini, "GroupBoxEdge", colors);
    theme.GroupBox = ReadBoxLabel(ini, "GroupBox", colors);
    theme.Tabs = ReadObject2(ini, "Tabs", "Border", colors);
    theme.StatusBarEdges = ReadObject(ini, "StatusBarEdges", colors);
    theme.TabPane = ReadObject(ini, "Tab.Pane", colors);
    if (theme.TabPane) {
        TSkinMargins& m = theme.TabPane->Margins;
        // Caps each side at 4, so margins of 10, 2, 4, 0 become 4, 2, 4, 0. The values are listed
        // in the member order of TSkinMargins: left, top, right, bottom.
        m = {std::min(m.Left, 4), std::min(m.Top, 4), std::min(m.Right, 4), std::min(m.Bottom, 4)};
    }
    theme.ToolBars = ReadObject(ini, "ToolBars", colors);
    // Image2 stays empty unless the section has a key spelled exactly "****". As with the other
    // ReadObject2 objects, Frame stays 1.
    theme.ComboButton = ReadObject2(ini, "ComboButton", "****", colors);
    theme.SunkEdge = ReadObject(ini, "SunkEdge", colors);

    theme.ExtraImages = ReadObject(ini, "ExtraImages", colors);
    theme.Headerbar = ReadObject(ini, "Headerbar", colors);
    theme.MenuItem = ReadObject(ini, "MenuItem", colors);
    theme.MenuBackground = ReadObject(ini, "MenuBackground", colors);
    theme.Scrollbar = ReadObject(ini, "Scrollbar", colors);
    theme.HorzScroll = ReadObject(ini, "HorzScroll", colors);
    theme.VertScroll = ReadObject(ini, "VertScroll", colors);
    theme.HorzScrollThumb = ReadObject(ini, "HorzScrollThumb", colors);
    theme.VertScrollThumb = ReadObject(ini, "VertScrollThumb", colors);
    theme.TrackThumbHorz = ReadObject(ini, "Trackbar.ThumbHorz", colors);
    theme.TrackThumbVert = ReadObject(ini, "Trackbar.ThumbVert", colors);
    theme.TrackThumbLeft = ReadObject(ini, "Trackbar.ThumbLeft", colors);
    theme.TrackThumbRight = ReadObject(ini, "Trackbar.ThumbRight", colors);
    theme.TrackThumbUp = ReadObject(ini, "Trackbar.ThumbUp", colors);
    theme.TrackThumbDown = ReadObject(ini, "Trackbar.ThumbDown", colors);
    theme.UpDownHorz = ReadObject2(ini, "UpDown.Horz", "GlyphImage", colors);
    theme.UpDownVert = ReadObject2(ini, "UpDown.Vert", "GlyphImage", colors);
    theme.Track = ReadObject(ini, "Track", colors);
    theme.TrackVert = ReadObject(ini, "TRACKVERT", colors);

    // Kept apart from Headerbar->Frame, which ReadObject has raised to at least 1. Here 0 survives
    // and still tells that no count was given.
    theme.HeaderbarFrame = std::max(Int(ini, "Headerbar", "Frame", 0), 0);
    // A missing FrameCount gives 3, but an explicit 0 or negative one gives 1. Both counts are
    // read even when the thumb object itself is absent.
    theme.HorzScrollThumbFrames = AtLeastOne(Int(ini, "HorzScrollThumb", "FrameCount", 3));
    theme.VertScrollThumbFrames = AtLeastOne(Int(ini, "VertScrollThumb", "FrameCount", 3));
    return theme;
}
