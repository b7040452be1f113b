#pragma once
#include "framework/core/Alignment.h"
#include "framework/core/TypeInfo.h"
#include "framework/ui/ControlTypes.h"

// Settings shared by several control families.
enum class TLeftRight { taLeftJustify, taRightJustify };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum class TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
enum class TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
enum class TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odComboBoxEdit };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;
enum class TTabOrientation { tpTop, tpBottom, tpLeft, tpRight };
enum class TProgressBarOrientation { pbHorizontal, pbVertical };
enum class TTrackBarOrientation { trHorizontal, trVertical };
enum class TUDOrientation { udHorizontal, udVertical };

class TCanvas;
class TWinControl;
// Owner drawing of list items: draw item `index` into `rect`; measure its height.
using TDrawItemEvent = TEvent<TWinControl*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TWinControl*, int, int&>;

namespace TypeInfos {
extern const TTypeInfo LeftRight, TextLayout, ScrollStyle, EditCharCase, CheckBoxState, ComboBoxStyle,
    ListBoxStyle, TabOrientation, ProgressBarOrientation, TrackBarOrientation, UDOrientation, DrawItemEvent,
    MeasureItemEvent;
}  // namespace TypeInfos

// The system's DrawText flags for an alignment.
unsigned AlignmentTextFlags(TAlignment alignment);
// The flags of a control's owner-drawn item state.
TOwnerDrawState OwnerDrawStateOf(unsigned itemState);
