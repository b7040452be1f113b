#pragma once
#include <string>
#include <string_view>

// The control skinners control discovery can choose, one per skinner class; skNone is no skinner.
enum class TSkinnerKind {
    skNone, skTabBtn, skTab, skTab31, skTabSheet, skHeader, skCheckBox, skTrackBar, skUpDown, skMP, skRadioButton,
    skGroupBox, skBox, skBoxH, skObjImage, skStatusBar, skProgress, skScControl, skComBox, skEdit, skDateTime,
    skScrollbar, skBitButton, skMenuButton, skSpeedButton, skListView, skButton, skAdvPage, skSizer
};

// The class name of the skinner of a kind ("" for skNone).
constexpr std::string_view SkinnerClassName(TSkinnerKind kind) {
    constexpr std::string_view names[] = {
        "",           "TSkinTabBtn",      "TSkinTab",        "TSkinTab31",     "TSkinTabSheet", "TSkinHeader",
        "TSkinCheckBox", "TSkinTrackBar", "TSkinUpDown",     "TSkinMP",        "TSkinRadioButton",
        "TSkinGroupBox", "TSkinBox",      "TSkinBoxH",       "TSkinObjImage",  "TSkinStatusBar", "TSkinProgress",
        "TSkinScControl", "TSkinComBox",  "TSkinEdit",       "TSkinDateTime",  "TSkinScrollbar", "TSkinBitButton",
        "TSkinMenuButton", "TSkinSpeedButton", "TSkinListView", "TSkinButton", "TSkinAdvPage",   "TSkinSizer"};
    return names[static_cast<int>(kind)];
}

// How a skinner takes its control over.
enum class TSkinnerInit { siInit, siInitScrollbar, siInitGraphicControl, siInithwnd };

// One skinner to make, as control discovery chose it.
struct TSkinnerChoice {
    TSkinnerKind Kind = TSkinnerKind::skNone;
    bool ChangeColor = false;            // the colour flag: the control wears the face colour
    int Mode = 0;                        // the skinner's mode member
    int ImageKind = 0;                   // TSkinObjImage: 1 check box, 2 radio button, 3 check box
    TSkinnerInit Init = TSkinnerInit::siInit;
    std::string GlyphProperty;           // the glyph's property name, when not "Glyph"

    bool operator==(const TSkinnerChoice&) const = default;
};
