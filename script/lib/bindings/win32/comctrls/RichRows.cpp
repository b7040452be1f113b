// Rich edits with their text and paragraph attributes and the converters of their files.
#include "framework/ui/RichEdit.h"
#include "script/lib/bindings/win32/UnknownTypes.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

namespace {

// An enumeration value from a script: "Incompatible types" past the enumeration's last value.
template <class E>
E Ordinal(TLooseOrdinal value, E last) {
    // The test runs on the wide value before the cast, so a large number cannot wrap round into a
    // valid one: 4294967296 would become 0 in 32 bits but is refused here. With a last value of 2,
    // the numbers 0 to 2 pass, while -1 and 3 go to AdaptorIncompatibleTypes.
    if (value.Value < 0 || value.Value > static_cast<std::int64_t>(last)) AdaptorIncompatibleTypes();
    // Reached with a value from 0 to last, provided the enumeration starts at zero and the caller
    // names its highest member; a new member added behind last would be refused until the caller
    // is changed.
    return static_cast<E>(value.Value);
}

// A paragraph's indents and tab stops, which the framework keeps as long.
template <long (TParaAttributes::*Reader)() const>
TVOVTypedAdaptor ReadsPoints() {
    // The script side declares these as Longint, which is 32 bits, while the width of a C++ long
    // depends on the platform. The cast fixes the width that the adaptor sees.
    return MakeRoutineAdaptor<[] { return static_cast<std::int32_t>((ShimSelf<TParaAttributes>()->*Reader)()); }>();
}
// The counterpart for writing: it takes the script's 32-bit number and lets it convert to long,
// which is at least as wide, so no value is lost on the way in.
template <void (TParaAttributes::*Writer)(long)>
TVOVTypedAdaptor WritesPoints() {
    return MakeRoutineAdaptor<[](std::int32_t value) { (ShimSelf<TParaAttributes>()->*Writer)(value); }>();
}

// Binds the character attributes of a rich edit. The class and its enumerations come first, then
// the constructor and Assign, then one group of accessors and property for each attribute.
TBindingTable TextAttributeRows() {
    using A = TTextAttributes;
    // The conversion depends on the attribute. Charset and Color are cast from a number, Pitch
    // goes through Ordinal and so is refused past fpFixed, Name travels as TLooseText, and Style
    // is packed by MaskOf and unpacked by SetOf. Protected, Size and Height need no conversion and
    // use Reads and Writes. ConsistentAttributes has no setter, so a script can look at it but not
    // assign it.
    return {
        Type(TypeInfos::AttributeType),
        Type(TypeInfos::ConsistentAttribute),
        Class(&A::StaticClass()),
        Method("constructor Create(AOwner: TCustomRichEdit; AttributeType: TAttributeType);",
               MakeClassAdaptor<[](TClass cls, TCustomRichEdit* owner, TAttributeType type) {
                   // The object is built from the class reference passed to the adaptor and not
                   // from a fixed type, and both the owner and the attribute type go on to its
                   // constructor.
                   return ConstructObject(cls, owner, type);
               }>()),
        Method(AssignHeading, Assign<A>()),
        Shim("function TTextAttributes_GetCharset:TFontCharset;", MakeRoutineAdaptor<[] { return TLooseOrdinal{ShimSelf<A>()->Charset()}; }>()),
        Shim("procedure TTextAttributes_PutCharset(const Value: TFontCharset);",
             MakeRoutineAdaptor<[](TLooseOrdinal value) { ShimSelf<A>()->SetCharset(static_cast<TFontCharset>(value.Value)); }>()),
        Property("property Charset:TFontCharset read TTextAttributes_GetCharset write TTextAttributes_PutCharset;"),
        Shim("function TTextAttributes_GetColor:TColor;", MakeRoutineAdaptor<[] { return Untyped(ShimSelf<A>()->Color()); }>()),
        Shim("procedure TTextAttributes_PutColor(const Value: TColor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<A>()->SetColor(static_cast<TColor>(value.Value)); }>()),
        Property("property Color:TColor read TTextAttributes_GetColor write TTextAttributes_PutColor;"),
        Shim("function TTextAttributes_GetConsistentAttributes:TConsistentAttributes;",
             MakeRoutineAdaptor<[] { return MaskOf(ShimSelf<A>()->ConsistentAttributes()); }>()),
        Property("property ConsistentAttributes:TConsistentAttributes read TTextAttributes_GetConsistentAttributes;"),
        Shim("function TTextAttributes_GetName:TFontName;", MakeRoutineAdaptor<[] { return TLooseText{ShimSelf<A>()->Name()}; }>()),
        Shim("procedure TTextAttributes_PutName(const Value: TFontName);",
             MakeRoutineAdaptor<[](const TLooseText& value) { ShimSelf<A>()->SetName(value.Value); }>()),
        Property("property Name:TFontName read TTextAttributes_GetName write TTextAttributes_PutName;"),
        Shim("function TTextAttributes_GetPitch:TFontPitch;", MakeRoutineAdaptor<[] { return TLooseOrdinal{static_cast<std::int64_t>(ShimSelf<A>()->Pitch())}; }>()),
        Shim("procedure TTextAttributes_PutPitch(const Value: TFontPitch);",
             MakeRoutineAdaptor<[](TLooseOrdinal value) { ShimSelf<A>()->SetPitch(Ordinal(value, TFontPitch::fpFixed)); }>()),
        Property("property Pitch:TFontPitch read TTextAttributes_GetPitch write TTextAttributes_PutPitch;"),
        Shim("function TTextAttributes_GetProtected:Boolean;", Reads<A, &A::Protected>()),
        Shim("procedure TTextAttributes_PutProtected(const Value: Boolean);", Writes<A, &A::SetProtected>()),
        Property("property Protected:Boolean read TTextAttributes_GetProtected write TTextAttributes_PutProtected;"),
        Shim("function TTextAttributes_GetSize:Integer;", Reads<A, &A::Size>()),
        Shim("procedure TTextAttributes_PutSize(const Value: Integer);", Writes<A, &A::SetSize>()),
        Property("property Size:Integer read TTextAttributes_GetSize write TTextAttributes_PutSize;"),
        Shim("function TTextAttributes_GetStyle:TFontStyles;", MakeRoutineAdaptor<[] { return MaskOf(ShimSelf<A>()->Style()); }>()),
        Shim("procedure TTextAttributes_PutStyle(const Value: TFontStyles);",
             MakeRoutineAdaptor<[](TLooseOrdinal value) { ShimSelf<A>()->SetStyle(SetOf<TFontStyles>(value)); }>()),
        Property("property Style:TFontStyles read TTextAttributes_GetStyle write TTextAttributes_PutStyle;"),
        Shim("function TTextAttributes_GetHeight:Integer;", Reads<A, &A::Height>()),
        Shim("procedure TTextAttributes_PutHeight(const Value: Integer);", Writes<A, &A::SetHeight>()),
        Property("property Height:Integer read TTextAttributes_GetHeight write TTextAttributes_PutHeight;"),
    };
}

// Binds the paragraph attributes, using ReadsPoints and WritesPoints for the three indents because
// their C++ members deal in long.
TBindingTable ParaAttributeRows() {
    using P = TParaAttributes;
    // Numbering has its type row here and passes as a typed value through Reads and Writes,
    // whereas Alignment crosses as a loose number and is checked by Ordinal against taCenter. The
    // Tab accessors need lambdas because they take an index and must narrow it. TabCount is a
    // separate writable property, and the Tab rows do not compare their index with it.
    return {
        Type(TypeInfos::NumberingStyle),
        Class(&P::StaticClass()),
        Method("constructor Create(AOwner: TCustomRichEdit);", ConstructorWith<TCustomRichEdit*>()),
        Method(AssignHeading, Assign<P>()),
        Shim("function TParaAttributes_GetAlignment:TAlignment;", MakeRoutineAdaptor<[] { return TLooseOrdinal{static_cast<std::int64_t>(ShimSelf<P>()->Alignment())}; }>()),
        Shim("procedure TParaAttributes_PutAlignment(const Value: TAlignment);",
             MakeRoutineAdaptor<[](TLooseOrdinal value) { ShimSelf<P>()->SetAlignment(Ordinal(value, TAlignment::taCenter)); }>()),
        Property("property Alignment:TAlignment read TParaAttributes_GetAlignment write TParaAttributes_PutAlignment;"),
        Shim("function TParaAttributes_GetFirstIndent:Longint;", ReadsPoints<&P::FirstIndent>()),
        Shim("procedure TParaAttributes_PutFirstIndent(const Value: Longint);", WritesPoints<&P::SetFirstIndent>()),
        Property("property FirstIndent:Longint read TParaAttributes_GetFirstIndent write TParaAttributes_PutFirstIndent;"),
        Shim("function TParaAttributes_GetLeftIndent:Longint;", ReadsPoints<&P::LeftIndent>()),
        Shim("procedure TParaAttributes_PutLeftIndent(const Value: Longint);", WritesPoints<&P::SetLeftIndent>()),
        Property("property LeftIndent:Longint read TParaAttributes_GetLeftIndent write TParaAttributes_PutLeftIndent;"),
        Shim("function TParaAttributes_GetNumbering:TNumberingStyle;", Reads<P, &P::Numbering>()),
        Shim("procedure TParaAttributes_PutNumbering(const Value: TNumberingStyle);", Writes<P, &P::SetNumbering>()),
        Property("property Numbering:TNumberingStyle read TParaAttributes_GetNumbering write TParaAttributes_PutNumbering;"),
        Shim("function TParaAttributes_GetRightIndent:Longint;", ReadsPoints<&P::RightIndent>()),
        Shim("procedure TParaAttributes_PutRightIndent(const Value: Longint);", WritesPoints<&P::SetRightIndent>()),
        Property("property RightIndent:Longint read TParaAttributes_GetRightIndent write TParaAttributes_PutRightIndent;"),
        // The index is a byte: only its low eight bits reach the paragraph.
        Shim("function TParaAttributes_GetTab(Index: Byte):Longint;", MakeRoutineAdaptor<[](std::int32_t index) {
                 // The cast wraps instead of failing: an index of 256 reads tab 0, 257 reads tab 1
                 // and -1 reads tab 255. The long that comes back is narrowed to the 32 bits of
                 // Longint.
                 return static_cast<std::int32_t>(ShimSelf<P>()->Tab(static_cast<std::uint8_t>(index)));
             }>()),
        Shim("procedure TParaAttributes_PutTab(Index: Byte;const Value: Longint);",
             MakeRoutineAdaptor<[](std::int32_t index, std::int32_t value) {
                 // Uses the same cast as the getter, so a given index reaches the same tab for
                 // reading and for writing. The position itself is not narrowed.
                 ShimSelf<P>()->SetTab(static_cast<std::uint8_t>(index), value);
             }>()),
        Property("property Tab[Index: Byte]:Longint read TParaAttributes_GetTab write TParaAttributes_PutTab;"),
        Shim("function TParaAttributes_GetTabCount:Integer;", Reads<P, &P::TabCount>()),
        Shim("procedure TParaAttributes_PutTabCount(const Value: Integer);", Writes<P, &P::SetTabCount>()),
        Property("property TabCount:Integer read TParaAttributes_GetTabCount write TParaAttributes_PutTabCount;"),
    };
}

// Binds the converter class that rich edits use for their files, with its two stream calls and a
// constructor without arguments.
TBindingTable ConversionRows() {
    using C = TConversion;
    // The search type is declared here although no converter row uses it: the FindText heading in
    // RichEditClassRows needs it, so this table has to stay ahead of that one. Both stream calls
    // take the script's PChar as a TVOVCharBuffer by reference and return the converter's result
    // unchanged.
    return {
        Type(TypeInfos::SearchType),
        Class(&C::StaticClass()),
        Method("function ConvertReadStream(Stream: TStream; Buffer: PChar; BufSize: Integer): Integer; virtual;",
               MakeMethodAdaptor<[](C* self, TStream* stream, TVOVCharBuffer& buffer, std::int32_t bufSize) {
                   // The buffer is reserved for bufSize before the call, and the same number is
                   // passed on as the size, so the converter is told the length that was asked
                   // for. Passing a different size in one of the two places would break that
                   // match.
                   char* bytes = buffer.Reserve(bufSize);
                   // The stream goes through Required before the converter starts, but after the
                   // buffer was reserved. The converter then writes through the pointer obtained
                   // above.
                   return self->ConvertReadStream(Required(stream), bytes, bufSize);
               }>()),
        Method("function ConvertWriteStream(Stream: TStream; Buffer: PChar; BufSize: Integer): Integer; virtual;",
               MakeMethodAdaptor<[](C* self, TStream* stream, TVOVCharBuffer& buffer, std::int32_t bufSize) {
                   // Reserve also supplies the pointer for writing out, but it is kept as const
                   // because the converter reads from the buffer in this direction.
                   const char* bytes = buffer.Reserve(bufSize);
                   // As in the reading call, the stream passes through Required first and bufSize
                   // describes the reserved buffer.
                   return self->ConvertWriteStream(Required(stream), bytes, bufSize);
               }>()),
        Method("constructor Create;", PlainConstructor()),
    };
}

// Binds the rich edit control itself and ties it to the attribute and converter classes of the
// other tables through its properties.
TBindingTable RichEditClassRows() {
    using R = TCustomRichEdit;
    // RegisterConversionFormat ignores the object it is called on and calls a static member, so a
    // registration made through one rich edit is not kept per control. The setter of
    // DefaultConverter takes a TClass in a lambda, while its getter can use Reads. Paragraph has
    // no setter: a script changes the paragraph through the properties of the object it gets,
    // whereas DefAttributes and SelAttributes can also be assigned as a whole.
    return {
        Class(&R::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method(DestroyHeading, Destructor<R>()),
        Method("procedure Clear; override;", MakeMethodAdaptor<[](R* self) { self->Clear(); }>()),
        Method("function FindText(const SearchStr: string;      StartPos, Length: Integer; Options: TSearchTypes): Integer;",
               MakeMethodAdaptor<[](R* self, const std::string& text, std::int32_t start, std::int32_t length, TLooseOrdinal options) {
                   // The options arrive as one number and become a TSearchTypes set here; start
                   // and length go on as given, with no check against the text in this row.
                   return self->FindText(text, start, length, SetOf<TSearchTypes>(options));
               }>()),
        Method("function GetSelTextBuf(Buffer: PChar; BufSize: Integer): Integer; override;",
               MakeMethodAdaptor<[](R* self, TVOVCharBuffer& buffer, std::int32_t bufSize) {
                   // The argument is evaluated before the call, so the buffer is reserved by the
                   // time the control fills it, and bufSize serves as both the reserved and the
                   // reported size.
                   return self->GetSelTextBuf(buffer.Reserve(bufSize), bufSize);
               }>()),
        Method("procedure Print(const Caption: string); virtual;",
               MakeMethodAdaptor<[](R* self, const std::string& caption) { self->Print(caption); }>()),
        Method("procedure RegisterConversionFormat(const AExtension: string;      AConversionClass: TConversionClass);",
               MakeMethodAdaptor<[](R*, const std::string& extension, TClass cls) { R::RegisterConversionFormat(extension, cls); }>()),
        Shim("function TCustomRichEdit_GetDefaultConverter:TConversionClass;", Reads<R, &R::DefaultConverter>()),
        Shim("procedure TCustomRichEdit_PutDefaultConverter(const Value: TConversionClass);",
             MakeRoutineAdaptor<[](TClass value) { ShimSelf<R>()->SetDefaultConverter(value); }>()),
        Property("property DefaultConverter:TConversionClass read TCustomRichEdit_GetDefaultConverter write TCustomRichEdit_PutDefaultConverter;"),
        Shim("function TCustomRichEdit_GetDefAttributes:TTextAttributes;", Reads<R, &R::DefAttributes>()),
        Shim("procedure TCustomRichEdit_PutDefAttributes(const Value: TTextAttributes);", Writes<R, &R::SetDefAttributes>()),
        Property("property DefAttributes:TTextAttributes read TCustomRichEdit_GetDefAttributes write TCustomRichEdit_PutDefAttributes;"),
        Shim("function TCustomRichEdit_GetSelAttributes:TTextAttributes;", Reads<R, &R::SelAttributes>()),
        Shim("procedure TCustomRichEdit_PutSelAttributes(const Value: TTextAttributes);", Writes<R, &R::SetSelAttributes>()),
        Property("property SelAttributes:TTextAttributes read TCustomRichEdit_GetSelAttributes write TCustomRichEdit_PutSelAttributes;"),
        Shim("function TCustomRichEdit_GetPageRect:TRect;", Reads<R, &R::PageRect>()),
        Shim("procedure TCustomRichEdit_PutPageRect(const Value: TRect);", Writes<R, &R::SetPageRect>()),
        Property("property PageRect:TRect read TCustomRichEdit_GetPageRect write TCustomRichEdit_PutPageRect;"),
        Shim("function TCustomRichEdit_GetParagraph:TParaAttributes;", Reads<R, &R::Paragraph>()),
        Property("property Paragraph:TParaAttributes read TCustomRichEdit_GetParagraph;"),
        Class(&TRichEdit::StaticClass()),
        Method(CreateHeading, Constructor()),
    };
}

}  // namespace

// Joins the four rich edit tables into the one that callers receive. Each of them opens its own
// classes, so none continues the class of the table before it, unlike the list view tables.
TBindingTable RichRows() {
    // The order still matters for types: the search type declared in ConversionRows comes before
    // the FindText heading in RichEditClassRows that takes a set of it.
    TBindingTable table = TextAttributeRows();
    Append(table, ParaAttributeRows());
    Append(table, ConversionRows());
    Append(table, RichEditClassRows());
    return table;
}

}  // namespace comctrls_rows
