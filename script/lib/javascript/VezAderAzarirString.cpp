/*
 * Implements the String and Number constructors and the String methods that need no pattern. A
 * method takes its text from the call through CalledText or CalledTextValue, converts arguments
 * with TextArgument or NumberArgument, and leaves its answer in body.Result. ByteCount and ByteAt
 * stand behind both the script calls and the forms registered for compiled loops, so both give the
 * same numbers. A String object can also answer a read of its length directly, without running the
 * reader.
 */
#include "script/lib/javascript/VezAderAzarirString.h"

#include <string>

#include "framework/core/Format.h"
#include "script/engine/ClassEngine.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/MethodBody.h"
#include "script/engine/ScriptConversions.h"
#include "script/host/PureTextMembers.h"
#include "script/lib/javascript/VezAderAzarirCalls.h"
#include "script/lib/javascript/VezAderAzarirObject.h"
#include "script/lib/javascript/VezAderAzarirReaders.h"
#include "script/lib/javascript/VezAderAzarirSlices.h"
#include "script/lib/javascript/VezAderAzarirTexts.h"

namespace vezAderAzarir {

namespace {

std::string TextArgument(const TVOVMethodBody& body, int i) { return ToString(Argument(body, i)); }
std::int32_t NumberArgument(const TVOVMethodBody& body, int i) { return ToInteger(Argument(body, i)); }

// A new object of the class, made the call's Self, holding `value`, which is also the call's result.
template <class T>
void ConstructHolding(TVOVMethodBody& body, const char* className, const Variant& value) {
    ConstructCalled<T>(body, className)->SetDefaultValue(value);
    body.Result->SetAsVariant(value);
}

void Wrap(TVOVMethodBody& body, const char* opening, const char* closing) {
    body.Result->SetAsString(std::string(opening) + CalledText(body) + closing);
}

// An opening tag with the parameter between double quotes ("undefined" when it is missing).
void WrapWith(TVOVMethodBody& body, const char* start, const char* closing) {
    const std::string parameter = body.ParamCount > 0 ? TextArgument(body, 0) : "undefined";
    body.Result->SetAsString(std::string(start) + "\"" + parameter + "\">" + CalledText(body) + closing);
}

}  // namespace

void ConstructString(TVOVMethodBody& body) {
    // Only a call with exactly one argument converts it; with none, or with two or more, the
    // object holds an empty text.
    ConstructHolding<TVEZAderAzarirStringObject>(body, "String",
                                          Variant(body.ParamCount == 1 ? TextArgument(body, 0) : std::string()));
}

void ConstructNumber(TVOVMethodBody& body) {
    Variant value{std::string()};
    // ToNumber runs only for exactly one argument; with any other count the object keeps the
    // initial value above.
    if (body.ParamCount == 1) ToNumber(Argument(body, 0), value);
    ConstructHolding<TVEZAderAzarirNumberObject>(body, "Number", value);
}

namespace {

// The members below as compiled loops read them on a text: bytes, positions from 0, and -1 for a
// position outside the text.
bool ByteCount(const std::string& text, const std::int32_t*, std::int32_t& result) {
    // The arguments are never looked at, which is why ReadStringMember can pass null for them.
    result = static_cast<std::int32_t>(text.size());
    return true;
}

std::int32_t ByteAt(const std::string& text, std::int32_t i) {
    // The cast to unsigned char keeps bytes from 128 up positive: 0xE9 gives 233, not -23. So -1
    // can only mean a position outside the text.
    return i >= 0 && i < static_cast<std::int32_t>(text.size()) ? static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) : -1;
}

bool ByteCodeAt(const std::string& text, const std::int32_t* arguments, std::int32_t& result) {
    // The first argument is read without a check, so the caller must supply one.
    result = ByteAt(text, arguments[0]);
    return true;
}

}  // namespace

void RegisterPureStringMembers() {
    RegisterPureTextMember(&ReadStringMember, "length", &ByteCount, 0);
    RegisterPureTextMember(&CharCodeAt, std::string(), &ByteCodeAt, 1);
}

}  // namespace vezAderAzarir

// The length the reader gives: the bytes of the text the object stands for.
bool TVEZAderAzarirStringObject::ReadsUnknownMemberItself(const std::string& name, int indexCount, Variant& result) {
    // The shortcut must give what the call would give, so it applies only while ReadStringMember
    // is the class's reader. An indexed read, another name or another reader returns false and
    // leaves the result untouched.
    if (indexCount != 0 || name != "length" || !ReadsUnknownMembersBy(*this, &vezAderAzarir::ReadStringMember)) return false;
    // A text held as such is measured in place, without another hold of it.
    const Variant value = DefaultValue();
    const std::size_t bytes = value.VType == varString ? value.Text().size() : AsTextVariant(value).Text().size();
    result = Variant(static_cast<std::int32_t>(bytes));
    return true;
}

namespace vezAderAzarir {

void ReadStringMember(TVOVMethodBody& body) {
    // The length comes from the text before any property search, so a property of that name on the
    // object or its prototypes is not consulted.
    if (body.Name == "length") {
        std::int32_t count = 0;
        ByteCount(CalledTextValue(body).Text(), nullptr, count);
        body.Result->SetAsInteger(count);
        return;
    }
    Variant value;
    if (auto* self = dynamic_cast<TVEZAderAzarirObject*>(body.GetSelf()))
        value = self->GetProperty(CreateNameIndex(body.Name, *body.Scripter));
    body.Result->SetAsVariant(value);
    // As in ReadMember, the value found must not pass for an object the call made; the length
    // branch returns before this and leaves SelfCell alone.
    body.SelfCell = nullptr;
}

void StringValueOf(TVOVMethodBody& body) { body.Result->SetAsString(CalledText(body)); }

void CharAt(TVOVMethodBody& body) {
    // The Variant stays in a local because s below refers to the text inside it.
    const Variant text = CalledTextValue(body);
    const std::string& s = text.Text();
    // A missing position becomes -1 and fails the range test, giving an empty text. On "abc",
    // position 2 gives "c" and position 3 gives an empty text.
    const std::int32_t i = body.ParamCount > 0 ? NumberArgument(body, 0) : -1;
    body.Result->SetAsString(i >= 0 && i < static_cast<std::int32_t>(s.size()) ? s.substr(static_cast<std::size_t>(i), 1)
                                                                                : std::string());
}

void CharCodeAt(TVOVMethodBody& body) {
    const Variant text = CalledTextValue(body);
    // On "A", position 0 gives 65; a missing position is passed as -1, which ByteAt answers with
    // -1.
    body.Result->SetAsInteger(ByteAt(text.Text(), body.ParamCount > 0 ? NumberArgument(body, 0) : -1));
}

void StringConcat(TVOVMethodBody& body) {
    std::string s = CalledText(body);
    // Arguments are converted and appended from left to right; with none, the result is the text
    // itself.
    for (int i = 0; i < body.ParamCount; ++i) s += TextArgument(body, i);
    body.Result->SetAsString(s);
}

void FromCharCode(TVOVMethodBody& body) {
    std::string s;
    // Only the low eight bits of each number are kept, one byte per argument: 321 is 0x141 and
    // gives 0x41, the letter A.
    for (int i = 0; i < body.ParamCount; ++i) s += static_cast<char>(NumberArgument(body, i) & 0xFF);
    body.Result->SetAsString(s);
}

void IndexOf(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return body.Result->SetAsInteger(-1);
    // Positions count from 1 here, so a missing second argument means the first byte.
    const std::int32_t from = body.ParamCount > 1 ? NumberArgument(body, 1) : 1;
    body.Result->SetAsInteger(PositionOf(CalledText(body), TextArgument(body, 0), from, false));
}

// Differs from IndexOf only in the last flag passed to PositionOf.
void LastIndexOf(TVOVMethodBody& body) {
    if (body.ParamCount == 0) return body.Result->SetAsInteger(-1);
    const std::int32_t from = body.ParamCount > 1 ? NumberArgument(body, 1) : 1;
    body.Result->SetAsInteger(PositionOf(CalledText(body), TextArgument(body, 0), from, true));
}

void StringSlice(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    // The argument count tells SliceBounds which bounds were given, so the zeros standing in for
    // missing ones are never used as bounds. The end is inclusive: on "abcdef", 1 and 3 give start
    // 1 and count 3, "bcd"; -2 alone gives start 4 and count 2, "ef".
    const TSliceBounds bounds = SliceBounds(static_cast<std::int32_t>(s.size()), body.ParamCount,
                                            body.ParamCount > 0 ? NumberArgument(body, 0) : 0,
                                            body.ParamCount > 1 ? NumberArgument(body, 1) : 0);
    // An end before the start, such as 4 and 2 with count -1, returns without setting the result.
    if (bounds.Count <= 0) return;
    // The start counts from 0 and Copy from 1, hence the added 1.
    body.Result->SetAsString(Copy(s, bounds.Start + 1, bounds.Count));
}

void Substr(TVOVMethodBody& body) {
    const std::string s = CalledText(body);
    const std::int32_t start = body.ParamCount > 0 ? NumberArgument(body, 0) : 1;
    // The start counts from 1, unlike in StringSlice, and the second number is a count, not an
    // end. A missing count becomes the whole length, which covers whatever remains after a start
    // of 1 or more.
    const std::int32_t count = body.ParamCount > 1 ? NumberArgument(body, 1) : static_cast<std::int32_t>(s.size());
    body.Result->SetAsString(Copy(s, start, count));
}

// Both case conversions share FoldAscii; the flag is true for upper case.
void ToLowerCase(TVOVMethodBody& body) { body.Result->SetAsString(FoldAscii(CalledText(body), false)); }
void ToUpperCase(TVOVMethodBody& body) { body.Result->SetAsString(FoldAscii(CalledText(body), true)); }

// The opening text stops at the equals sign because WrapWith adds the quotes, the parameter and
// the closing bracket.
void Anchor(TVOVMethodBody& body) { WrapWith(body, "<A NAME=", "</A>"); }
// Wrap takes the complete opening tag and ignores any arguments of the call.
void Big(TVOVMethodBody& body) { Wrap(body, "<BIG>", "</BIG>"); }
void Blink(TVOVMethodBody& body) { Wrap(body, "<BLINK>", "</BLINK>"); }
void Bold(TVOVMethodBody& body) { Wrap(body, "<B>", "</B>"); }
void Fixed(TVOVMethodBody& body) { Wrap(body, "<TT>", "</TT>"); }
void FontColor(TVOVMethodBody& body) { WrapWith(body, "<FONT COLOR=", "</FONT>"); }
void FontSize(TVOVMethodBody& body) { WrapWith(body, "<FONT SIZE=", "</FONT>"); }
void Italics(TVOVMethodBody& body) { Wrap(body, "<I>", "</I>"); }
void Link(TVOVMethodBody& body) { WrapWith(body, "<A HREF=", "</A>"); }
void Small(TVOVMethodBody& body) { Wrap(body, "<SMALL>", "</SMALL>"); }
void Strike(TVOVMethodBody& body) { Wrap(body, "<STRIKE>", "</STRIKE>"); }
void Sub(TVOVMethodBody& body) { Wrap(body, "<SUB>", "</SUB>"); }
void Sup(TVOVMethodBody& body) { Wrap(body, "<SUP>", "</SUP>"); }

}  // namespace vezAderAzarir
