/*
 * Supplies the run-time type descriptions of the enums and owner-draw events that several control
 * families share, and turns system flags into framework values and back. Name tables feed the enum
 * descriptions, and parameter tables feed the event descriptions, all built as constants. The two
 * functions at the end work on their arguments alone and keep no state.
 */
#include "framework/ui/StdControlTypes.h"

#include "framework/core/Properties.h"

namespace {
// The names in each table stand in the order in which the header declares the enumerators, so a
// name's position equals the enumerator's ordinal: "ssVertical" is entry 2 of its table and
// TScrollStyle::ssVertical has the value 2. Insert or reorder in both places together.
constexpr const char* LeftRightNames[] = {"taLeftJustify", "taRightJustify"};
constexpr const char* TextLayoutNames[] = {"tlTop", "tlCenter", "tlBottom"};
constexpr const char* ScrollStyleNames[] = {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
constexpr const char* EditCharCaseNames[] = {"ecNormal", "ecUpperCase", "ecLowerCase"};
constexpr const char* CheckBoxStateNames[] = {"cbUnchecked", "cbChecked", "cbGrayed"};
constexpr const char* ComboBoxStyleNames[] = {"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
                                              "csOwnerDrawVariable"};
constexpr const char* ListBoxStyleNames[] = {"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
constexpr const char* TabOrientationNames[] = {"tpTop", "tpBottom", "tpLeft", "tpRight"};
constexpr const char* ProgressBarOrientationNames[] = {"pbHorizontal", "pbVertical"};
constexpr const char* TrackBarOrientationNames[] = {"trHorizontal", "trVertical"};
constexpr const char* UDOrientationNames[] = {"udHorizontal", "udVertical"};
}  // namespace

namespace TypeInfos {
// A constexpr object at namespace scope would normally be private to this file. The extern
// declarations in the header give these descriptions external linkage, so a new one needs a
// declaration there too.
constexpr TTypeInfo LeftRight = EnumTypeInfo("TLeftRight", LeftRightNames);
constexpr TTypeInfo TextLayout = EnumTypeInfo("TTextLayout", TextLayoutNames);
constexpr TTypeInfo ScrollStyle = EnumTypeInfo("TScrollStyle", ScrollStyleNames);
constexpr TTypeInfo EditCharCase = EnumTypeInfo("TEditCharCase", EditCharCaseNames);
constexpr TTypeInfo CheckBoxState = EnumTypeInfo("TCheckBoxState", CheckBoxStateNames);
constexpr TTypeInfo ComboBoxStyle = EnumTypeInfo("TComboBoxStyle", ComboBoxStyleNames);
constexpr TTypeInfo ListBoxStyle = EnumTypeInfo("TListBoxStyle", ListBoxStyleNames);
constexpr TTypeInfo TabOrientation = EnumTypeInfo("TTabPosition", TabOrientationNames);
constexpr TTypeInfo ProgressBarOrientation = EnumTypeInfo("TProgressBarOrientation", ProgressBarOrientationNames);
constexpr TTypeInfo TrackBarOrientation = EnumTypeInfo("TTrackBarOrientation", TrackBarOrientationNames);
constexpr TTypeInfo UDOrientation = EnumTypeInfo("TUDOrientation", UDOrientationNames);
constexpr TParamInfo DrawItemEventParams[] = {{0, "Control", "TWinControl"}, {0, "Index", "Integer"},
                                              {0, "Rect", "TRect"}, {0, "State", "TOwnerDrawState"}};
// Height carries pfVar because the event takes it as int&: the handler hands the measured height
// back through it.
constexpr TParamInfo MeasureItemEventParams[] = {
    {0, "Control", "TWinControl"}, {0, "Index", "Integer"}, {pfVar, "Height", "Integer"}};
constexpr TTypeInfo DrawItemEvent = MethodTypeInfo<TDrawItemEvent>("TDrawItemEvent", DrawItemEventParams);
constexpr TTypeInfo MeasureItemEvent = MethodTypeInfo<TMeasureItemEvent>("TMeasureItemEvent", MeasureItemEventParams);
}  // namespace TypeInfos

unsigned AlignmentTextFlags(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taRightJustify: return DT_RIGHT;
        case TAlignment::taCenter: return DT_CENTER;
        // Left alignment has no case of its own and arrives here, as would a value outside the
        // enum.
        default: return DT_LEFT;
    }
}

// The bits are tested one by one since an item can have several at once: ODS_SELECTED | ODS_FOCUS
// yields a set of odSelected and odFocused. Bits without a line here are dropped.
TOwnerDrawState OwnerDrawStateOf(unsigned itemState) {
    TOwnerDrawState state;
    if (itemState & ODS_SELECTED) state.Include(TOwnerDrawStateFlag::odSelected);
    if (itemState & ODS_GRAYED) state.Include(TOwnerDrawStateFlag::odGrayed);
    if (itemState & ODS_DISABLED) state.Include(TOwnerDrawStateFlag::odDisabled);
    if (itemState & ODS_CHECKED) state.Include(TOwnerDrawStateFlag::odChecked);
    if (itemState & ODS_FOCUS) state.Include(TOwnerDrawStateFlag::odFocused);
    if (itemState & ODS_DEFAULT) state.Include(TOwnerDrawStateFlag::odDefault);
    if (itemState & ODS_COMBOBOXEDIT) state.Include(TOwnerDrawStateFlag::odComboBoxEdit);
    return state;
}
