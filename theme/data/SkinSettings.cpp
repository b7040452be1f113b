/*
 * Supplies the fixed tables behind the theme settings: the names of the enum values, the type
 * descriptions built from them, the default sets and the built-in rows of foreign classes. The
 * name tables feed both the type descriptions and, for the control kinds, the size of the default
 * set, so a change to a table reaches further than its text. Nothing here changes while the
 * program runs.
 */
#include "theme/data/SkinSettings.h"

namespace {
// A name is tied to its enum value by position alone, so this table must follow the order of
// TSkinControlType exactly. A name put in the wrong place would shift the names after it onto
// other values. Its length also sets the mask in DefaultSkinControls.
constexpr const char* ControlTypeNames[] = {
    "xcMainMenu", "xcPopupMenu", "xcMenuItem", "xcToolbar", "xcControlbar", "xcCombo", "xcCheckBox", "xcRadioButton",
    "xcProgress", "xcScrollbar", "xcEdit", "xcButton", "xcBitBtn", "xcSpeedButton", "xcSpin", "xcPanel", "xcGroupBox",
    "xcStatusBar", "xcTab", "xcTrackBar", "xcSystemMenu", "xcFastReport"};
// Ten names in the order of TSkinOption; a new option needs its name at the same position here.
constexpr const char* OptionNames[] = {"xoMDIScrollbar", "xoMenuMerge",   "xoTransparent",    "xoPreview",
                                       "xoParentBackGround", "xoNoFocusRect", "xoToolbarBK", "xoMDIChildBorder",
                                       "xoMenuBG", "xoFormScrollbar"};
// Four names in the order of TSkinFormType, under the same rule.
constexpr const char* FormTypeNames[] = {"sfMainform", "sfOnlyThisForm", "sfDialog", "sfDLL"};

// Foreign control classes and the skinner kind each gets; the form skinner matches a class
// against them without regard to case, first row first.
constexpr const char* Skin3rdRows[] = {
    "TCategoryButtons=scrollbar", "TPngBitBtn=pngbitbtn", "TVirtualStringTree=scrollbar",
    "TVirtualDrawTree=scrollbar", "TTBXDockablePanel=Panel", "TAdvPanelGroup=scrollbar", "TComboboxex=combobox",
    "TRxSpeedButton=speedbutton", "THTMLViewer=scrollbar", "TDBCtrlGrid=scrollbar", "TfrSpeedButton=speedbutton",
    "TfrTBButton=speedbutton", "TControlBar=Panel", "TTBDock=Panel", "TTBToolbar=Panel", "TImageEnMView=scrollbar",
    "TImageEnView=scrollbar", "TAdvMemo=scrollbar", "TDBAdvMemo=scrollbar", "TcxDBLookupComboBox=combobox",
    "TcxDBComboBox=combobox", "TcxDBDateEdit=combobox", "TcxDBImageComboBox=combobox", "TcxDBCalcEdit=combobox",
    "TcxDBBlobEdit=combobox", "TcxDBPopupEdit=combobox", "TcxDBFontNameComboBox=combobox",
    "TcxDBShellComboBox=combobox", "TRxLookupEdit=combobox", "TRxDBLookupCombo=combobox", "TRzGroup=panel",
    "TRzButton=button", "TRzBitbtn=bitbtn", "TRzMenuButton=menubtn", "TRzCheckGroup=CheckGroup",
    "TRzRadioGroup=Radiogroup", "TRzButtonEdit=Edit", "TRzDBRadioGroup=Radiogroup", "TRzDBRadioButton=Radiobutton",
    "TRzDateTimeEdit=combobox", "TRzColorEdit=combobox", "TRzDateTimePicker=combobox", "TRzDBDateTimeEdit=combobox",
    "TRzDbColorEdit=combobox", "TRzDBDateTimePicker=combobox", "TLMDButton=bitbtn", "TLMDGroupBox=Groupbox",
    "TDBCheckboxEh=Checkbox", "TDBCheckboxEh=Checkbox", "TLMDCHECKBOX=Checkbox", "TLMDDBCHECKBOX=Checkbox",
    "TLMDRadiobutton=Radiobutton", "TLMDCalculator=panel", "TLMDGROUPBOX=Panel", "TLMDSIMPLEPANEL=Panel",
    "TLMDDBCalendar=Panel", "TLMDButtonPanel=Panel", "TLMDLMDCalculator=Panel", "TLMDHeaderPanel=Panel",
    "TLMDTechnicalLine=Panel", "TLMDLMDClock=Panel", "TLMDTrackbar=panel", "TLMDListCombobox=combobox",
    "TLMDCheckListCombobox=combobox", "TLMDHeaderListCombobox=combobox", "TLMDImageCombobox=combobox",
    "TLMDColorCombobox=combobox", "TLMDFontCombobox=combobox", "TLMDFontSizeCombobox=combobox",
    "TLMDFontSizeCombobox=combobox", "TLMDPrinterCombobox=combobox", "TLMDDriveCombobox=combobox",
    "TLMDCalculatorComboBox=combobox", "TLMDTrackBarComboBox=combobox", "TLMDCalendarComboBox=combobox",
    "TLMDTreeComboBox=combobox", "TLMDRADIOGROUP=radiogroup", "TLMDCheckGroup=CheckGroup",
    "TLMDDBRADIOGROUP=radiogroup", "TLMDDBCheckGroup=CheckGroup", "TLMDCalculatorEdit=edit", "TLMDEDIT=Edit",
    "TLMDMASKEDIT=Edit", "TLMDBROWSEEDIT=Edit", "TLMDEXTSPINEDIT=Edit", "TLMDCALENDAREDIT=Edit",
    "TLMDFILEOPENEDIT=Edit", "TLMDFILESAVEEDIT=Edit", "TLMDCOLOREDIT=Edit", "TLMDDBEDIT=Edit", "TLMDDBMASKEDIT=Edit",
    "TLMDDBEXTSPINEDIT=Edit", "TLMDDBSPINEDIT=Edit", "TLMDDBEDITDBLookup=Edit", "TLMDEDITDBLookup=Edit",
    "TDBLookupCombobox=Combobox", "TWWDBCombobox=Combobox", "TWWDBLookupCombo=Combobox", "TWWDBCombobox=Combobox",
    "TWWKeyCombo=Combobox", "TWWTempKeyCombo=combobox", "TWWDBDateTimePicker=Combobox", "TWWRADIOGROUP=radiogroup",
    "TWWDBEDIT=Edit", "TcxButton=bitbtn", "TcxDBRadioGroup=radiogroup", "TcxRadioGroup=radiogroup",
    "TcxGroupbox=groupbox", "TOVCPICTUREFIELD=Edit", "TOVCDBPICTUREFIELD=Edit", "TOVCSLIDEREDIT=Edit",
    "TOVCDBSLIDEREDIT=Edit", "TOVCSIMPLEFIELD=Edit", "TOVCDBSIMPLEFIELD=Edit", "TO32DBFLEXEDIT=Edit",
    "TOVCNUMERICFIELD=Edit", "TOVCDBNUMERICFIELD=Edit", "trmtoolbarsize=Panel", "trmtoolbar=panel",
    "trmtoolbaredit=panel", "trmtoolbarborder=panel", "trmtoolbaralign=panel", "trmtoolbarstandard=panel",
    "trmtoolbaraddintools=panel",
};
}  // namespace

namespace TypeInfos {
// These definitions are visible to other files only because the header declares them extern first;
// a namespace-level constexpr would otherwise be local to this file. An enum's description stands
// before its set's, which takes it as the element type.
constexpr TTypeInfo SkinControlType = EnumTypeInfo("TSkinControlType", ControlTypeNames);
constexpr TTypeInfo SkinControlTypes = SetTypeInfo("TSkinControlTypes", SkinControlType);
constexpr TTypeInfo SkinOption = EnumTypeInfo("TSkinOption", OptionNames);
constexpr TTypeInfo SkinOptions = SetTypeInfo("TSkinOptions", SkinOption);
constexpr TTypeInfo SkinFormType = EnumTypeInfo("TSkinFormType", FormTypeNames);
}  // namespace TypeInfos

TSkinControlTypes DefaultSkinControls() {
    // The 22 names give the mask 0x3FFFFF, one bit for each kind. The 64-bit one keeps the shift
    // valid past 31 kinds.
    TSkinControlTypes all = TSkinControlTypes::FromMask((std::uint64_t{1} << std::size(ControlTypeNames)) - 1);
    // Taking two kinds away from the full set leaves 20 of the 22, and a kind added later is on by
    // default unless it is listed here.
    return all - TSkinControlTypes{TSkinControlType::xcMenuItem, TSkinControlType::xcFastReport};
}

// The 10 is the number of values in TWinContainer, giving the mask 0x3FF. No name table backs this
// enum, so the number must be changed by hand when a container kind is added.
TWinContainers AllWinContainers() { return TWinContainers::FromMask((std::uint64_t{1} << 10) - 1); }

// The span points into a static array, so it stays valid for the whole run and the caller owns
// nothing. Row order matters to a lookup that ignores case: TLMDGroupBox=Groupbox stands before
// TLMDGROUPBOX=Panel, so the first decides, and sorting or merging rows could change a class's
// kind.
std::span<const char* const> DefaultSkin3rdRows() { return Skin3rdRows; }
