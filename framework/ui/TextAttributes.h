#pragma once
#include "framework/ui/WinApi.h"

#include <richedit.h>

#include <string>

#include "framework/core/Color.h"
#include "framework/core/GraphicsObjects.h"
#include "framework/core/Persistent.h"
#include "framework/core/Set.h"

class TCustomRichEdit;

// Whether a text-attributes object stands for the selection or for the text typed where there
// is no other format.
enum class TAttributeType { atSelected, atDefaultText };
// The attributes the whole selection has in common.
enum class TConsistentAttribute { caBold, caColor, caFace, caItalic, caSize, caStrikeOut, caUnderline, caProtected };
using TConsistentAttributes = TSet<TConsistentAttribute>;
namespace TypeInfos {
extern const TTypeInfo AttributeType, ConsistentAttribute, ConsistentAttributes;
}

// The character format of a rich edit's selection or default text, read from and written to
// the window on every access: nothing is kept apart from it.
class TTextAttributes : public TPersistent {
    TESS_CLASS(TTextAttributes)
public:
    TTextAttributes(TCustomRichEdit* owner, TAttributeType attributeType);

    // Takes a font's or other attributes' format; anything else as a persistent object does.
    void Assign(const TPersistent* source) override;

    TFontCharset Charset() const;
    void SetCharset(TFontCharset value);
    TColor Color() const;
    void SetColor(TColor value);
    TConsistentAttributes ConsistentAttributes() const;
    std::string Name() const;
    void SetName(const std::string& value);
    TFontPitch Pitch() const;
    void SetPitch(TFontPitch value);
    bool Protected() const;
    void SetProtected(bool value);
    // In points.
    int Size() const;
    void SetSize(int value);
    TFontStyles Style() const;
    void SetStyle(TFontStyles value);
    // In pixels of the screen.
    int Height() const;
    void SetHeight(int value);

protected:
    void AssignTo(TPersistent* dest) const override;

private:
    CHARFORMAT2A Read() const;
    void Write(CHARFORMAT2A& format) const;

    TCustomRichEdit* FRichEdit;
    TAttributeType FType;
};
