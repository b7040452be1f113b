#pragma once
#include <memory>
#include <string>

#include "framework/core/Set.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ParaAttributes.h"
#include "framework/ui/RichEditConversion.h"
#include "framework/ui/TextAttributes.h"

class TPrinter;

enum class TSearchType { stWholeWord, stMatchCase };
using TSearchTypes = TSet<TSearchType>;
namespace TypeInfos {
extern const TTypeInfo SearchType, SearchTypes;
}

// The system's rich edit control: a memo whose text carries character and paragraph formats.
// Its lines load and save through a converter chosen by the file's extension, as rich text
// unless the control is plain.
class TCustomRichEdit : public TCustomMemo {
    TESS_CLASS(TCustomRichEdit)
public:
    explicit TCustomRichEdit(TComponent* owner);
    ~TCustomRichEdit() override;

    // Empties the text, which is then unmodified.
    void Clear();
    // The position of `searchStr` within `length` characters from `startPos`; -1 when it is not
    // there.
    int FindText(const std::string& searchStr, int startPos, int length, TSearchTypes options);
    // Copies the selected text into `buffer` (at most bufSize - 1 bytes and a terminating zero);
    // answers the number of bytes copied.
    int GetSelTextBuf(char* buffer, int bufSize);
    // Prints the whole text on the program's printer as a job named `caption`, page after page
    // within PageRect.
    void Print(const std::string& caption);
    static void RegisterConversionFormat(const std::string& extension, TConversionClass conversionClass);

    TConversionClass DefaultConverter() const { return FDefaultConverter; }
    // Null chooses TConversion again.
    void SetDefaultConverter(TConversionClass value);
    TTextAttributes* DefAttributes() const { return FDefAttributes.get(); }
    void SetDefAttributes(TTextAttributes* value) { FDefAttributes->Assign(value); }
    TTextAttributes* SelAttributes() const { return FSelAttributes.get(); }
    void SetSelAttributes(TTextAttributes* value) { FSelAttributes->Assign(value); }
    // The part of the printer's page printed on, in the printer's pixels; an empty rectangle
    // prints on the whole page.
    TRect PageRect() const { return FPageRect; }
    void SetPageRect(const TRect& value) { FPageRect = value; }
    TParaAttributes* Paragraph() const { return FParagraph.get(); }
    bool PlainText() const { return FPlainText; }
    void SetPlainText(bool value);

    // The control's text to and from a stream through `converter` (null: a TConversion).
    void StreamIn(TStream& stream, TConversion* converter);
    void StreamOut(TStream& stream, TConversion* converter);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    std::string GetText() const override;

private:
    void PrintLines(TPrinter& printer, const TRect& page);

    std::unique_ptr<TTextAttributes> FDefAttributes;
    std::unique_ptr<TTextAttributes> FSelAttributes;
    std::unique_ptr<TParaAttributes> FParagraph;
    TConversionClass FDefaultConverter;
    TRect FPageRect{};
    bool FPlainText = false;
    // The formatted text kept while the window is made again.
    std::string FKeptText;
    bool FKept = false;
};

class TRichEdit : public TCustomRichEdit {
    TESS_CLASS(TRichEdit)
public:
    explicit TRichEdit(TComponent* owner);
};
