#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "theme/data/SkinColors.h"

class TQuickIni;

// Nine-slice thicknesses: Left = width of the left column, Top = height of the top row, and so on.
struct TSkinMargins {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TSkinMargins&) const = default;
};

// What a theme's INI text says of one theme object: its numbers and colours, and the archive
// entries its pictures come from (as the INI names them; `BitmapEntryName` picks the entry).
struct TSkinObjectFields {
    std::string Name;
    TSkinMargins Margins;
    std::int32_t Trans = 0;
    std::int32_t Tile = 0;
    std::int32_t Frame = 1;
    std::int32_t Style = 0;
    TColor NormalColour = -1, MouseOverColour = -1, PressedColour = -1;
    TColor NormalColour2 = 0, MouseOverColour2 = 0, PressedColour2 = 0;
    std::string Image;
    std::string Image2;  // the second picture of a border object
};

// What some kinds of objects add to the common fields.
struct TSkinButtonExtras {
    std::string CheckImage, RadioImage;
    std::int32_t RadioFrame = 0, CheckFrame = 0;
    bool HasNormalColour2 = false, HasMouseOverColour2 = false, HasPressedColour2 = false;
};
struct TSkinTitleExtras {
    std::int32_t TextAlignment = 0, Textbackground = 0, FontHeight = 14, TXTBackleft = 0, TXTBackRight = 0;
    TColor ActiveText = clNone, InActiveText = clNone;
};
struct TSkinSysButtonExtras {
    std::int32_t Action = 0, Align = 0, Xcoord = 0, Ycoord = 0, CombineOp = -1, Visibility = 0, Visibility1 = 0;
};
struct TSkinBoxLabelExtras {
    std::int32_t BackgroundLeftShift = 0, BackgroundRightShift = 0, BackgroundAlignment = 0;
};

struct TSkinButtonFields : TSkinObjectFields, TSkinButtonExtras {};
struct TSkinTitleFields : TSkinObjectFields, TSkinTitleExtras {};
struct TSkinSysButtonFields : TSkinObjectFields, TSkinSysButtonExtras {};
struct TSkinBoxLabelFields : TSkinObjectFields, TSkinBoxLabelExtras {};

enum TSkinBorderSide { bsLeft, bsRight, bsTop, bsBottom };

// The whole theme as its INI text gives it, read in the order the engine reads it, so that
// defaults taken from colours read earlier show through.
struct TSkinDescription {
    std::string SkinName;
    std::array<TSkinObjectFields, 4> Borders;
    TShemeColors Colors{};
    std::vector<TColor> PreColors;
    std::array<TColor, 10> CustomColors{};
    std::vector<TSkinSysButtonFields> SysButtons;  // the kept sections, without the MDI entries
    std::string MdiControlsImage;
    TSkinButtonFields Buttons;
    TSkinTitleFields Title;
    std::optional<TSkinObjectFields> Progress, ProgressChunk, MenuBar, GroupBoxEdge, Tabs, StatusBarEdges, TabPane,
        ToolBars, ComboButton, SunkEdge, ExtraImages, Headerbar, MenuItem, MenuBackground, Scrollbar, HorzScroll,
        VertScroll, HorzScrollThumb, VertScrollThumb, TrackThumbHorz, TrackThumbVert, TrackThumbLeft,
        TrackThumbRight, TrackThumbUp, TrackThumbDown, UpDownHorz, UpDownVert, Track, TrackVert;
    std::optional<TSkinBoxLabelFields> GroupBox;
    // The frame keys the derivations read: [Headerbar] Frame as given, the thumbs' FrameCount.
    std::int32_t HeaderbarFrame = 0;
    std::int32_t HorzScrollThumbFrames = 3, VertScrollThumbFrames = 3;
};

// The entry a picture key names: the file-name part, when its extension is exactly ".bmp";
// empty for no picture.
std::string BitmapEntryName(std::string_view imageKey);

// The readers, each of one kind of section.
std::optional<TSkinObjectFields> ReadObject(const TQuickIni& ini, const std::string& section, const TShemeColors& colors);
std::optional<TSkinObjectFields> ReadObject2(const TQuickIni& ini, const std::string& section,
                                             const std::string& secondKey, const TShemeColors& colors);
std::optional<TSkinBoxLabelFields> ReadBoxLabel(const TQuickIni& ini, const std::string& section,
                                                const TShemeColors& colors);
std::optional<TSkinObjectFields> ReadProgress(const TQuickIni& ini, const std::string& section);
std::optional<TSkinObjectFields> ReadMenuBar(const TQuickIni& ini);
TSkinObjectFields ReadBord(const TQuickIni& ini, TSkinBorderSide side);
TSkinButtonFields ReadButton(const TQuickIni& ini, const TShemeColors& colors);
TSkinTitleFields ReadTitle(const TQuickIni& ini);
void ReadColor(const TQuickIni& ini, const std::vector<std::string>& sections, TSkinDescription& theme);
// The caption-button sections kept, in file order, read; their frame counts still as given.
std::vector<TSkinSysButtonFields> ReadSysButtonSections(const TQuickIni& ini, const std::vector<std::string>& sections);
// A caption button's frame count when its section gave none (below 1): from its picture's size.
std::int32_t CaptionButtonFrames(std::int32_t action, int width, int height);
// Counts the sections prefix0, prefix1, … whose key has a value, up to the first without one.
int GetSectionNum(const TQuickIni& ini, const std::string& prefix, const std::string& key);

TSkinDescription ReadSkinDescription(const TQuickIni& ini);
