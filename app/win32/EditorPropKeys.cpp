/*
 * Flattens an editor property object into the plain record for the settings file: font size and
 * name first, then the colours as integers in one fixed order.
 */
#include "app/win32/EditorPropKeys.h"

#include "editor/EditorBars.h"
#include "editor/EditorMarks.h"
#include "editor/EditorViewInfo.h"
#include "editor/fountains/EditorFountain.h"
#include "editor/win32/EditorProp.h"
#include "framework/core/GraphicsObjects.h"

TEditorPropKeys EditorPropKeysOf(const TEditorProp& prop) {
    const TEditorColors& colors = *prop.View()->Colors();
    TEditorPropKeys keys;
    keys.FontSize = prop.Font()->Size();
    keys.FontName = prop.Font()->Name();
    // The position in this list is the colour's index in keys.Colors, so reordering changes what
    // each saved entry means. Ank, ruler and left bar give background first, but Select gives its
    // text colour first.
    const TColor values[] = {colors.Ank()->BkColor(),     colors.Ank()->Color(),    prop.Ruler()->BkColor(),
                             prop.Ruler()->Color(),       prop.Leftbar()->BkColor(), prop.Leftbar()->Color(),
                             colors.Comment()->Color(),   colors.DBCS()->Color(),   colors.Int()->Color(),
                             colors.Str()->Color(),       colors.Symbol()->Color(), colors.Reserve()->Color(),
                             colors.Url()->Color(),       colors.Mail()->Color(),   colors.Select()->Color(),
                             colors.Select()->BkColor(),  prop.Marks()->EofMark()->Color(),
                             prop.Marks()->RetMark()->Color()};
    // The loop is bounded by keys.Colors, which therefore must not outgrow the list above.
    for (std::size_t i = 0; i < keys.Colors.size(); ++i) keys.Colors[i] = static_cast<int>(values[i]);
    return keys;
}
