/*
 * Translates component descriptions between binary and text with two recursive walkers that mirror
 * each other: objects, properties, values and collections have a method on either side.
 * BinaryToText pulls values from a TReader and collects the text in a string, which goes to the
 * output in one piece at the end. TextToBinary looks one token ahead in a TParser and writes
 * through a TWriter while it parses. Its convert methods start on the first token of their
 * construct and leave the parser on the token after it. Both walkers count nesting and give up
 * beyond a common limit.
 */
#include "framework/core/ObjectText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/MemoryStream.h"
#include "framework/core/Parser.h"
#include "framework/core/Reader.h"
#include "framework/core/Writer.h"
#include "framework/platform/CodePage.h"

namespace {

// Objects and values count alike, properties do not: a list in a property of the root makes the
// root level 1, the list level 2 and its elements level 3.
constexpr int MaxDepth = 100;
constexpr std::size_t StringChunk = 64;   // bytes of a string on one line
constexpr std::size_t BinaryChunk = 32;   // bytes of binary data on one line
constexpr const char* NewLine = "\r\n";

// The shortest decimal text that reads back as the same value, always with a '.' or exponent so
// it reads back as a float.
template <class Float>
std::string FloatText(Float value, int maxDigits) {
    // "inf" or "nan" in the text would come back from TParser as an identifier, not as a number.
    if (!std::isfinite(value)) throw EWriteError("A float that is not a number cannot be written as text");
    char text[48];
    // Precision grows until the text reads back equal. The comparison is made in Float, so a
    // single 0.1 stops at "0.1" although its double value has more digits.
    for (int digits = 1; digits <= maxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<Float>(std::strtod(text, nullptr)) == value) break;
    }
    std::string result = text;
    // 1.0 prints as "1", which would read back as an integer, so it becomes "1.0". 100.0 already
    // stops at one digit as "1e+02" and stays as it is.
    if (result.find_first_of(".eE") == std::string::npos) result += ".0";
    return result;
}

// Serves one conversion. FReader and FInput work on the same stream, and FText belongs to the
// caller.
class BinaryToText {
public:
    BinaryToText(TStream& input, std::string& text) : FReader(input), FInput(input), FText(text) {}

    void Convert() {
        FReader.ReadSignature();
        ConvertObject(0);
    }

private:
    void Indent(int level) { FText.append(static_cast<std::size_t>(level) * 2, ' '); }

    // Keeps malformed input from driving the recursion without bound. An exception leaves FDepth
    // raised, which is harmless only because the converter is dropped with it.
    void Enter() {
        if (++FDepth > MaxDepth) throw EReadError("Stored description is nested too deeply");
    }

    // The stored order is prefix, class name, name, the properties up to a list end, then the
    // child objects up to a second list end.
    void ConvertObject(int level) {
        Enter();
        std::uint8_t flags;
        int childPos;
        FReader.ReadPrefix(flags, childPos);
        const std::string className = FReader.ReadStr();
        const std::string name = FReader.ReadStr();
        Indent(level);
        // With both bits set, "inherited" wins over "inline".
        FText += (flags & ffInherited) ? "inherited " : (flags & ffInline) ? "inline " : "object ";
        // An unnamed object is written without the colon, as in "object TButton", and the text
        // parser relies on that to tell a class from a name.
        if (!name.empty()) FText += name + ": ";
        FText += className;
        if (flags & ffChildPos) FText += " [" + std::to_string(childPos) + "]";
        FText += NewLine;
        while (!FReader.EndOfList()) ConvertProperty(level + 1);
        FReader.ReadListEnd();
        while (!FReader.EndOfList()) ConvertObject(level + 1);
        FReader.ReadListEnd();
        Indent(level);
        FText += "end";
        FText += NewLine;
        --FDepth;
    }

    void ConvertProperty(int level) {
        Indent(level);
        FText += FReader.ReadStr() + " = ";
        ConvertValue(level);
        FText += NewLine;
    }

    void ConvertValue(int level) {
        Enter();
        // NextValue only looks at the type. ReadInteger, ReadFloat, ReadString, ReadBinary and
        // ReadIdent take the type themselves, while the list, set, wide string and collection
        // branches must first consume it with ReadValue.
        const TValueType type = FReader.NextValue();
        if (IsIntegerValue(type)) {
            FText += std::to_string(FReader.ReadInteger());
        } else {
            switch (type) {
            case TValueType::vaList:
                FReader.ReadValue();
                FText += "(";
                while (!FReader.EndOfList()) {
                    // The break comes before each element, so the closing bracket follows the last
                    // one directly and an empty list is "()".
                    FText += NewLine;
                    Indent(level + 1);
                    ConvertValue(level + 1);
                }
                FReader.ReadListEnd();
                FText += ")";
                break;
            case TValueType::vaExtended:
            case TValueType::vaDate:
            case TValueType::vaCurrency: {
                const double value = FReader.ReadFloat();
                FText += FloatText(value, 17);
                // The suffix carries the stored type through the text: ConvertFloat picks
                // WriteDate or WriteCurrency by it, and a number without one goes to WriteFloat.
                if (type == TValueType::vaDate) FText += "d";
                if (type == TValueType::vaCurrency) FText += "c";
                break;
            }
            case TValueType::vaSingle:
                // The cast back to float makes FloatText compare in single precision, where nine
                // digits are enough.
                FText += FloatText(static_cast<float>(FReader.ReadFloat()), 9) + "s";
                break;
            case TValueType::vaString:
            case TValueType::vaLString: WriteString(FReader.ReadString(), level); break;
            case TValueType::vaWString: WriteWideString(); break;
            case TValueType::vaBinary: WriteBinary(FReader.ReadBinary(), level); break;
            case TValueType::vaSet: {
                FReader.ReadValue();
                FText += "[";
                bool first = true;
                // An empty name ends the stored set, matching the empty string ConvertSet writes
                // last.
                for (std::string name = FReader.ReadStr(); !name.empty(); name = FReader.ReadStr()) {
                    if (!first) FText += ", ";
                    FText += name;
                    first = false;
                }
                FText += "]";
                break;
            }
            case TValueType::vaCollection: ConvertCollection(level); break;
            default: FText += FReader.ReadIdent(); break;  // vaIdent, vaFalse, vaTrue, vaNil, vaNull
            }
        }
        --FDepth;
    }

    void ConvertCollection(int level) {
        FReader.ReadValue();
        FText += "<";
        while (!FReader.EndOfList()) {
            FText += NewLine;
            Indent(level + 1);
            FText += "item";
            // An item may carry an integer index ahead of its property list; it is recognised by
            // its value type alone.
            if (IsIntegerValue(FReader.NextValue())) FText += " [" + std::to_string(FReader.ReadInteger()) + "]";
            FText += NewLine;
            FReader.ReadListBegin();
            while (!FReader.EndOfList()) ConvertProperty(level + 2);
            FReader.ReadListEnd();
            Indent(level + 1);
            FText += "end";
        }
        FReader.ReadListEnd();
        FText += ">";
    }

    // One line holds at most StringChunk bytes; a double-byte character is never split.
    void WriteString(const std::string& value, int level) {
        // The loop below would write nothing for an empty string and leave the property without a
        // value.
        if (value.empty()) {
            FText += "''";
            return;
        }
        std::size_t start = 0;
        while (start < value.size()) {
            std::size_t end = start;
            while (end < value.size() && end - start < StringChunk) {
                const std::size_t width =
                    platform::IsLeadByte(static_cast<unsigned char>(value[end])) && end + 1 < value.size() ? 2 : 1;
                // With 63 bytes taken, a two-byte character would make 65, so it starts the next
                // line instead. A lead byte at the very end of the string counts as a single byte.
                if (end - start + width > StringChunk) break;
                end += width;
            }
            if (start > 0) {
                // The plus sign tells ConvertString that the next line continues the same string.
                FText += " +";
                FText += NewLine;
                Indent(level + 1);
            }
            FText += Quoted(value.substr(start, end - start));
            start = end;
        }
    }

    // Control characters leave the quotes and become decimal codes, and a quote is doubled: a,
    // tab, b gives 'a'#9'b', and it's gives 'it''s'. Bytes from 0x80 up stay inside the quotes
    // unchanged.
    static std::string Quoted(const std::string& bytes) {
        std::string text;
        bool inQuotes = false;
        for (unsigned char c : bytes) {
            if (c < 0x20 || c == 0x7F) {
                if (inQuotes) text += '\'';
                inQuotes = false;
                text += "#" + std::to_string(c);
                continue;
            }
            if (!inQuotes) text += '\'';
            inQuotes = true;
            text += static_cast<char>(c);
            if (c == '\'') text += '\'';
        }
        if (inQuotes) text += '\'';
        return text;
    }

    // Reads the stored form by hand: the type, a four-byte count of UTF-16 units, then the units,
    // low byte first.
    void WriteWideString() {
        FReader.ReadValue();
        std::int32_t count;
        std::uint8_t header[4];
        FReader.Read(header, 4);
        // The lowest byte comes first, so 02 01 00 00 is 2 + 256 = 258 units.
        count = static_cast<std::int32_t>(header[0] | (header[1] << 8) | (header[2] << 16) |
                                          (static_cast<std::uint32_t>(header[3]) << 24));
        // Checked before the buffer is allocated, so a corrupt count cannot ask for more memory
        // than the stream has bytes left. The product is taken in 64 bits because doubling a large
        // count would overflow 32.
        if (count < 0 || std::int64_t{count} * 2 > FInput.Size() - FInput.Position()) throw EReadError(SReadError);
        std::string bytes(static_cast<std::size_t>(count) * 2, '\0');
        FReader.Read(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        std::string text;
        bool inQuotes = false;
        for (std::int32_t i = 0; i < count; ++i) {
            const unsigned c = static_cast<unsigned char>(bytes[2 * i]) | (static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
            // Only printable ASCII goes in quotes, so the text does not depend on the code page.
            // U+20AC becomes #8364, and a code above 255 makes the parser return a wide string
            // token.
            if (c >= 0x20 && c < 0x7F) {
                if (!inQuotes) text += '\'';
                inQuotes = true;
                text += static_cast<char>(c);
                if (c == '\'') text += '\'';
            } else {
                if (inQuotes) text += '\'';
                inQuotes = false;
                text += "#" + std::to_string(c);
            }
        }
        if (inQuotes) text += '\'';
        FText += text.empty() ? "''" : text;
    }

    void WriteBinary(const std::string& bytes, int level) {
        static const char digits[] = "0123456789ABCDEF";
        FText += "{";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // Index 0 also breaks the line, so the digits start below the brace; 32 bytes make 64
            // digits a line.
            if (i % BinaryChunk == 0) {
                FText += NewLine;
                Indent(level + 1);
            }
            const unsigned char b = static_cast<unsigned char>(bytes[i]);
            FText += digits[b >> 4];
            FText += digits[b & 15];
        }
        FText += "}";
    }

    TReader FReader;
    TStream& FInput;
    std::string& FText;
    int FDepth = 0;
};

// Recursive descent with one token of lookahead; TParser's constructor has already read the first
// token when Convert begins.
class TextToBinary {
public:
    TextToBinary(TStream& input, TStream& output) : FParser(input), FWriter(output) {}

    void Convert() {
        FWriter.WriteSignature();
        ConvertObject();
        // The root's closing "end" must be the last token, so a second root object is an error.
        if (FParser.Token() != toEOF) FParser.Error("End of text expected");
    }

private:
    void Enter() {
        if (++FDepth > MaxDepth) FParser.Error("Nested too deeply");
    }

    bool AtObject() const {
        return FParser.TokenSymbolIs("object") || FParser.TokenSymbolIs("inherited") || FParser.TokenSymbolIs("inline");
    }

    void ConvertObject() {
        Enter();
        if (!AtObject()) FParser.Error("'object' expected");
        std::uint8_t flags = FParser.TokenSymbolIs("inherited") ? ffInherited
                             : FParser.TokenSymbolIs("inline") ? ffInline : 0;
        FParser.NextToken();
        FParser.CheckToken(toSymbol);
        std::string name;
        std::string className = FParser.TokenString();
        // The first symbol is a name only if a colon follows. "object Form1: TForm1" moves Form1
        // to the name and reads the class next; "object TForm1" has a class and an empty name.
        if (FParser.NextToken() == ':') {
            FParser.NextToken();
            FParser.CheckToken(toSymbol);
            name = className;
            className = FParser.TokenString();
            FParser.NextToken();
        }
        int childPos = 0;
        if (FParser.Token() == '[') {
            FParser.NextToken();
            FParser.CheckToken(toInteger);
            childPos = static_cast<int>(FParser.TokenInt());
            flags |= ffChildPos;
            FParser.NextToken();
            FParser.CheckToken(']');
            FParser.NextToken();
        }
        // Checked before any byte of this object is written.
        if (className.size() > 255 || name.size() > 255) FParser.Error("Name too long");
        FWriter.WritePrefix(flags, childPos);
        // The text puts the name first, but the binary form wants the class first.
        FWriter.WriteStr(className);
        FWriter.WriteStr(name);
        while (!AtObject() && !FParser.TokenSymbolIs("end")) ConvertProperty();
        // From here only objects are accepted, so a property after a child object raises "'object'
        // expected", as does text that ends before "end".
        FWriter.WriteListEnd();
        while (!FParser.TokenSymbolIs("end")) ConvertObject();
        FWriter.WriteListEnd();
        FParser.NextToken();
        --FDepth;
    }

    void ConvertProperty() {
        // Joins a dotted name such as Font.Style; TokenString alone would give just its last part.
        const std::string name = FParser.TokenComponentIdent();
        if (name.size() > 255) FParser.Error("Property name too long");
        FParser.NextToken();
        FParser.CheckToken('=');
        FParser.NextToken();
        FWriter.WriteStr(name);
        ConvertValue();
    }

    void ConvertValue() {
        Enter();
        // At the end of the text no case matches and the default raises, which also ends the list
        // loop below when its ")" is missing.
        switch (FParser.Token()) {
        case toInteger:
            FWriter.WriteInteger(FParser.TokenInt());
            FParser.NextToken();
            break;
        case toFloat: ConvertFloat(); break;
        case toString:
        case toWString: ConvertString(); break;
        case toSymbol: {
            const std::string ident = FParser.TokenComponentIdent();
            if (ident.size() > 255) FParser.Error("Identifier too long");
            FWriter.WriteIdent(ident);
            FParser.NextToken();
            break;
        }
        case '[': ConvertSet(); break;
        case '(':
            FParser.NextToken();
            FWriter.WriteListBegin();
            while (FParser.Token() != ')') ConvertValue();
            FWriter.WriteListEnd();
            FParser.NextToken();
            break;
        case '{': {
            // This reads the first digits as an ordinary token. HexToBinary goes back to where
            // that token starts and reads them again as bytes, then leaves the closing brace as
            // the current token.
            FParser.NextToken();
            TMemoryStream bytes;
            FParser.HexToBinary(bytes);
            FParser.CheckToken('}');
            FWriter.WriteBinary(bytes.Bytes());
            FParser.NextToken();
            break;
        }
        case '<': ConvertCollection(); break;
        default: FParser.Error("Invalid property value");
        }
        --FDepth;
    }

    void ConvertFloat() {
        const double value = FParser.TokenFloat();
        // Tested before the cast below, because converting a double outside float's range is
        // undefined in C++.
        if (FParser.FloatType() == 's' && std::fabs(value) > 3.4028234663852886e38)
            FParser.Error("Floating point number out of range");
        if (FParser.FloatType() == 'c' && std::fabs(value) >= 922337203685477.0)
            FParser.Error("Currency value out of range");
        switch (FParser.FloatType()) {
        case 's': FWriter.WriteSingle(static_cast<float>(value)); break;
        case 'c': FWriter.WriteCurrency(value); break;
        case 'd': FWriter.WriteDate(value); break;
        default: FWriter.WriteFloat(value); break;
        }
        FParser.NextToken();
    }

    // Pieces joined with '+' make one string; a piece with a character code above 255 makes it wide.
    void ConvertString() {
        std::string bytes;
        std::u16string wide;
        bool isWide = false;
        for (;;) {
            if (FParser.Token() == toWString) {
                // The first wide piece converts the bytes gathered so far, and later narrow pieces
                // are converted as they come. For 'a' + #8364 + 'b', wide becomes a, then a and
                // U+20AC, then all three characters.
                if (!isWide) wide = platform::AnsiToWide(bytes);
                isWide = true;
                wide += FParser.TokenWideString();
            } else {
                if (isWide) wide += platform::AnsiToWide(FParser.TokenString());
                bytes += FParser.TokenString();
            }
            if (FParser.NextToken() != '+') break;
            FParser.NextToken();
            // Neither kind of string is present here, so CheckToken is certain to raise "String
            // expected".
            if (FParser.Token() != toString && FParser.Token() != toWString) FParser.CheckToken(toString);
        }
        if (isWide) FWriter.WriteWideString(wide);
        else FWriter.WriteString(bytes);
    }

    void ConvertSet() {
        FParser.NextToken();
        FWriter.WriteValue(TValueType::vaSet);
        while (FParser.Token() != ']') {
            FParser.CheckToken(toSymbol);
            if (FParser.TokenString().size() > 255) FParser.Error("Identifier too long");
            FWriter.WriteStr(FParser.TokenString());
            if (FParser.NextToken() == ']') break;
            FParser.CheckToken(',');
            FParser.NextToken();
        }
        // The empty name marks the end of the set for the reader.
        FWriter.WriteStr("");
        FParser.NextToken();
    }

    void ConvertCollection() {
        FParser.NextToken();
        FWriter.WriteValue(TValueType::vaCollection);
        while (FParser.Token() != '>') {
            // Items follow each other without a separator, and anything but "item" or ">" raises,
            // including the end of the text.
            FParser.CheckTokenSymbol("item");
            FParser.NextToken();
            if (FParser.Token() == '[') {
                FParser.NextToken();
                FParser.CheckToken(toInteger);
                FWriter.WriteInteger(FParser.TokenInt());
                FParser.NextToken();
                FParser.CheckToken(']');
                FParser.NextToken();
            }
            FWriter.WriteListBegin();
            while (!FParser.TokenSymbolIs("end")) ConvertProperty();
            FWriter.WriteListEnd();
            FParser.NextToken();
        }
        // Closes the collection itself; each item's property list was closed in the loop.
        FWriter.WriteListEnd();
        FParser.NextToken();
    }

    TParser FParser;
    TWriter FWriter;
    int FDepth = 0;
};

}  // namespace

void ObjectBinaryToText(TStream& input, TStream& output) {
    // Text is gathered first, so bad binary input raises before anything reaches the output.
    std::string text;
    BinaryToText(input, text).Convert();
    output.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void ObjectTextToBinary(TStream& input, TStream& output) { TextToBinary(input, output).Convert(); }
