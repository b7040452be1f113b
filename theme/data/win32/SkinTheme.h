#pragma once
#include "framework/ui/WinApi.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "theme/data/SkinDescription.h"
#include "theme/data/win32/SkinObjects.h"
#include "theme/data/win32/ThemeCells.h"

class TQuickIni;
class TSkinReader;

// The theme members of the theme component: the theme objects, the colour scheme and what is
// derived from them after reading. `Borders`, `Buttons` and `Title` always exist; every other
// object exists only when its theme gives it a picture, and every reader tests for it.
class TSkinTheme {
public:
    // `resources`: the module holding the built-in TRACK and TRACKVERT pictures.
    explicit TSkinTheme(HINSTANCE resources = nullptr);
    ~TSkinTheme();
    TSkinTheme(const TSkinTheme&) = delete;
    TSkinTheme& operator=(const TSkinTheme&) = delete;

    // Reads the whole theme from the INI text of a load and the archive its pictures are in, then
    // derives frame counts, combo-box cells, the arrow strip, the tool-bar gradient, the caption
    // colour and the face brush.
    void LoadFromIni(const TSkinReader& reader, const TQuickIni& ini);

    // PreColors[index] when there is one.
    bool GetPrecolor(TColor& colour, int index) const;
    // The colour of the top border's picture a third into its first frame; the face colour
    // without one.
    TColor GetCaptionColor() const;
    // Whether the picture is one of the theme objects' (read or derived at the last load), so a
    // cell made of it holds until the next load. Asked at every shared cell's draw.
    bool OwnsPicture(const TBitmap* picture) const;
    // The cell the key names, shared by every window until the theme is read again; made anew at
    // every call for a picture the theme does not hold, whose address says nothing of its content.
    template <class T, class Make>
    std::shared_ptr<T> SharedCell(const TThemeCellKey& key, Make make) {
        if (!OwnsPicture(static_cast<const TBitmap*>(key.Picture))) return make();
        return Cells.Get<T>(key, make);
    }
    // An 80 × 29 caption of the caption colour for minimized windows (MinCaption).
    void CreateMinCaption();

    std::array<std::unique_ptr<TDataSkinBorder>, 4> Borders;  // Left, Right, Top, Bottom
    TShemeColors Colors{};
    std::vector<TColor> PreColors;
    std::array<TColor, 10> CustomColors{};
    std::vector<std::unique_ptr<TDataSkinSysButton>> SysButtons;  // the last three: MDI child buttons
    std::unique_ptr<TDataSkinButton> Buttons;
    std::unique_ptr<TDataSkinTitle> Title;
    std::unique_ptr<TDataSkinBorder> Progress;
    std::unique_ptr<TDataSkinObject> ProgressChunk, MenuBar, GroupBoxEdge;
    std::unique_ptr<TDataSkinBoxLabel> GroupBox;
    std::unique_ptr<TDataSkinBorder> Tabs;
    std::unique_ptr<TDataSkinObject> StatusBarEdges, TabPane, ToolBars;
    std::unique_ptr<TDataSkinBorder> ComboButton;
    std::unique_ptr<TDataSkinObject> SunkEdge, ExtraImages, Headerbar, MenuItem, MenuBackground, Scrollbar,
        HorzScroll, VertScroll, HorzScrollThumb, VertScrollThumb, TrackThumbHorz, TrackThumbVert, TrackThumbLeft,
        TrackThumbRight, TrackThumbUp, TrackThumbDown;
    std::unique_ptr<TDataSkinBorder> UpDownHorz, UpDownVert;
    std::unique_ptr<TDataSkinObject> Track, TrackVert;
    std::string SkinName;
    // Derived: kept across loads once made (MinCaption only on request).
    std::unique_ptr<TDataSkinObject> ComboxArrow, Toolbar, MinCaption;
    HBRUSH FaceBrush = nullptr;
    // Cells the windows cut from the pictures above; emptied when the theme is read again.
    TThemeCells Cells;

private:
    // The picture an INI key names, read from the archive of the load in progress.
    void Readbmp(TBitmap* bitmap, const std::string& imageKey) const;
    template <class Object, class Fields>
    std::unique_ptr<Object> MakeObject(const std::optional<Fields>& fields) const;
    void ReadSysButtons(const TSkinDescription& theme);
    void CreateMdibtn(const std::string& image, std::size_t first);
    void ReadTrack(std::unique_ptr<TDataSkinObject>& member, const char* resource);

    // The derivations, in the order a load runs them.
    void SetFrame(const TSkinDescription& theme);
    void ReBuildCombobox();
    void ReBuildComboxArrow();
    void RebuildToolbar();
    void ReplaceFaceBrush();
    // Notes the pictures the theme objects hold now, which OwnsPicture answers from.
    void RecordOwnedPictures();

    HINSTANCE FResources;
    std::unordered_set<const TBitmap*> FOwnedPictures;
    const TSkinReader* FReader = nullptr;  // during LoadFromIni only
};
