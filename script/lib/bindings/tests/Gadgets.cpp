/*
 * Implements the gadget classes and the table that binds them to scripts. The StaticClass
 * functions build the class-info records, whose constructor entries ConstructObject uses when a
 * script creates an object. GadgetsTable pairs each heading with an adaptor; some adaptors receive
 * the gadget as their first argument, while the property shims fetch it through ShimSelf. Writing
 * Level from a script runs PutLevel, then SetLevel, then the OnChange handler, and PutLevel
 * records the current object on both sides of that call.
 */
#include "script/lib/bindings/tests/Gadgets.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <numeric>
#include <vector>

#include "framework/core/AbstractError.h"
#include "framework/core/Format.h"
#include "framework/core/Properties.h"
#include "framework/core/VariantConvert.h"
#include "script/host/Registration.h"
#include "script/lib/bindings/ShimSelf.h"

namespace {

// The names stand in the order of the enumerators, so the index is the value: gmBroken is 2. A new
// enumerator needs its name at the same position.
constexpr const char* GadgetModeNames[] = {"gmIdle", "gmBusy", "gmBroken"};

}  // namespace

namespace TypeInfos {
// The extern declarations in the header give these constants external linkage although they are
// constexpr. GadgetModes refers to GadgetMode, so it has to come second.
constexpr TTypeInfo GadgetMode = EnumTypeInfo("TGadgetMode", GadgetModeNames);
constexpr TTypeInfo GadgetModes = SetTypeInfo("TGadgetModes", GadgetMode);
}  // namespace TypeInfos

int TGadget::Destroyed = 0;
TObject* SelfBeforeChange = nullptr;
TObject* SelfAfterChange = nullptr;

const TClassInfo& TGadget::StaticClass() {
    // Static like the record below, which is built from this array at the first call and outlives
    // it.
    static const TPropInfo props[] = {
        Property<&TGadget::OnChange, &TGadget::SetOnChange>("OnChange", TypeInfos::NotifyEvent),
    };
    static const TClassInfo info = ClassInfoOf<TGadget>("TGadget", &TComponent::StaticClass(), props);
    return info;
}

const TClassInfo& TSmallGadget::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TSmallGadget>("TSmallGadget", &TGadget::StaticClass());
    return info;
}

const TClassInfo& TGadgetPart::StaticClass() {
    // Lists the parameter types by which ConstructObject finds this constructor: a gadget, then a
    // 32-bit size. A call with the size alone matches no entry and throws EClassNotFound.
    static const TConstructorEntry constructors[] = {ConstructorOf<TGadgetPart, TGadget*, std::int32_t>()};
    static const TClassInfo info = ClassInfoOf<TGadgetPart>("TGadgetPart", &TObject::StaticClass(), {}, {}, constructors);
    return info;
}

const TClassInfo& TLooseThing::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TLooseThing>("TLooseThing", &TObject::StaticClass());
    return info;
}

// Also runs for a TSmallGadget, so derived gadgets are counted too.
TGadget::~TGadget() { ++Destroyed; }

void TGadget::SetLevel(std::int32_t value) {
    // The level is stored before the event fires, so a handler that reads Level sees the new
    // value. The event fires even when the value is unchanged.
    FLevel = value;
    FOnChange(this);
}

namespace {

using namespace bindings;

// cls is the class the script named, not necessarily the one whose heading was found. That is how
// TGadget's Create heading makes a TSmallGadget.
TObject* CreateWithOwner(TClass cls, TComponent* owner) { return ConstructObject(cls, owner); }
TObject* CreatePart(TClass cls, TGadget* gadget, std::int32_t size) { return ConstructObject(cls, gadget, size); }

// The setter's shim notes its current object around the event, whose handlers may run shims.
void PutLevel(std::int32_t value) {
    SelfBeforeChange = _Self();
    ShimSelf<TGadget>()->SetLevel(value);
    SelfAfterChange = _Self();
}

// Copies the gadget's name as a routine that fills a caller's buffer of BufSize bytes does: at
// most BufSize - 1 characters and the terminating zero.
std::int32_t GetTextBuf(TGadget* self, TVOVCharBuffer& buffer, std::int32_t bufSize) {
    // Reserve comes before the size test so that a negative size is reported to the script as an
    // index error instead of quietly returning 0.
    char* p = buffer.Reserve(bufSize);
    if (bufSize <= 0) return 0;
    const std::string name = self->Name();
    // The size is at least 1 here, so the subtraction cannot wrap. For the name "Gadget1" and size
    // 4 the count is min(7, 3) = 3: "Gad" is copied and the zero goes to p[3]. Size 1 writes just
    // the zero.
    const std::size_t count = std::min(name.size(), static_cast<std::size_t>(bufSize) - 1);
    std::memcpy(p, name.data(), count);
    p[count] = '\0';
    return static_cast<std::int32_t>(count);
}

// Works on the text in place, as the upper-casing routines of null-terminated texts do.
void Shout(TGadget*, TVOVCharBuffer& text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char* p = text.Data(); *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

std::int32_t PressedKeys(TGadget*, const TGadgetKeys& keys) {
    // Tests the high bit alone, so a byte of 128 counts as pressed and one of 1 does not.
    return static_cast<std::int32_t>(std::count_if(std::begin(keys.Keys), std::end(keys.Keys), [](std::uint8_t k) { return k & 0x80; }));
}

std::string Joined(const std::vector<Variant>& args) {
    std::string text;
    // The comma is added once there is text before it, so the values 1, 'x', 2.5 and true give
    // "1,x,2.5,True".
    for (const Variant& v : args) text += (text.empty() ? "" : ",") + VarToText(v);
    return text;
}

// Row order matters: members belong to the Class row above them, and shims stand before the
// property that names them. Each adaptor's C++ signature must fit its heading in parameter kinds,
// var passing and result, or registration throws.
TBindingTable GadgetsTable() {
    return {
        Namespace("gadgets"),
        Constant("GadgetLimit", Variant(7)),
        Int64Constant("GadgetHuge", 5000000000),
        Record("TGadgetKeys", sizeof(TGadgetKeys)),
        RecordField("Shift", "Byte", 0x10),
        RecordField("Control", "Byte", 0x11),
        Type(TypeInfos::GadgetMode),
        Type(TypeInfos::GadgetModes),
        Class(&TGadget::StaticClass()),
        Method("constructor Create(AOwner: TComponent); override;", MakeClassAdaptor<&CreateWithOwner>()),
        Method("destructor Destroy; override;", MakeMethodAdaptor<[](TGadget* self) { delete self; }>()),
        Shim("function TGadget_GetLevel:Integer;", MakeRoutineAdaptor<[] { return ShimSelf<TGadget>()->Level(); }>()),
        Shim("procedure TGadget_PutLevel(const Value: Integer);", MakeRoutineAdaptor<&PutLevel>()),
        Property("property Level:Integer read TGadget_GetLevel write TGadget_PutLevel;"),
        Shim("function TGadget_GetWhere:TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<TGadget>()->Where(); }>()),
        Shim("procedure TGadget_PutWhere(const Value: TPoint);",
             MakeRoutineAdaptor<[](const TGadgetPoint& p) { ShimSelf<TGadget>()->SetWhere(p); }>()),
        Property("property Where:TPoint read TGadget_GetWhere write TGadget_PutWhere;"),
        Shim("function TGadget__GetName(Self:TGadget):string;",
             MakeMethodAdaptor<[](TGadget* self) { return self->Name(); }>()),
        Method("function Moved(P: TPoint;  DX: Integer): TPoint;",
               MakeMethodAdaptor<[](TGadget*, TGadgetPoint p, std::int32_t dx) {
                   // p is a copy, so the caller's point stays as it was: (3, 4) moved by 10
                   // returns (13, 4).
                   p.X += dx;
                   return p;
               }>()),
        Method("procedure Grow(var P: TPoint);", MakeMethodAdaptor<[](TGadget*, TGadgetPoint& p) { p.X *= 2, p.Y *= 2; }>()),
        Method("function Swap(var S: string; var N: Integer; var B: Boolean; var M: TGadgetMode): Boolean;",
               MakeMethodAdaptor<[](TGadget*, std::string& s, std::int32_t& n, bool& b, TGadgetMode& m) {
                   // From 'a', 5, true and gmIdle the script gets back 'a!', -5, false and 2,
                   // besides the result true.
                   s += "!";
                   n = -n;
                   b = !b;
                   m = TGadgetMode::gmBroken;
                   return true;
               }>()),
        Method("function Modes(M: TGadgetModes): TGadgetModes;",
               MakeMethodAdaptor<[](TGadget*, TGadgetModes m) { return m + TGadgetModes{TGadgetMode::gmBroken}; }>()),
        Method("function Sum(const A: array of Integer): Integer;",
               MakeMethodAdaptor<[](TGadget*, std::vector<std::int32_t> a) { return std::accumulate(a.begin(), a.end(), 0); }>()),
        Method("function Joined(const Args: array of const): string;", MakeMethodAdaptor<[](TGadget*, std::vector<Variant> a) {
                   return Joined(a);
               }>()),
        Method("function Narrow(B: Byte; W: Word; S: ShortInt; M: SmallInt): Integer;",
               MakeMethodAdaptor<[](TGadget*, std::uint8_t b, std::uint16_t w, std::int8_t s, std::int16_t m) {
                   // The narrow operands are promoted to int before adding, so nothing wraps: 255
                   // + 65535 - 128 - 32768 = 32894.
                   return b + w + s + m;
               }>()),
        Method("procedure Bump(var B: Byte; var M: SmallInt);",
               MakeMethodAdaptor<[](TGadget*, std::uint8_t& b, std::int16_t& m) { ++b, --m; }>()),
        Method("function Twice(H: HThing): HThing;",
               MakeMethodAdaptor<[](TGadget*, TVOVHandle h) { return TVOVHandle{h.Value * 2}; }>()),
        Method("procedure Double(var H: HThing);", MakeMethodAdaptor<[](TGadget*, TVOVHandle& h) { h.Value *= 2; }>()),
        Method("function Owned(G: TGadget): Boolean;",
               MakeMethodAdaptor<[](TGadget* self, TGadget* g) { return g && g->Owner() == self; }>()),
        Method("function Loose: TObject;", MakeMethodAdaptor<[](TGadget*) -> TObject* {
                   // Static so that the returned address stays valid after the call. The class has
                   // no row in this table, so a script asking for the object gets a "not imported"
                   // error.
                   static TLooseThing loose;
                   return &loose;
               }>()),
        Method("function GetTextBuf(Buffer: PChar; BufSize: Integer): Integer;", MakeMethodAdaptor<&GetTextBuf>()),
        Method("procedure Shout(Text: PChar);", MakeMethodAdaptor<&Shout>()),
        Method("function Pressed(const Keys: TGadgetKeys): Integer;", MakeMethodAdaptor<&PressedKeys>()),
        Method("procedure Press(var Keys: TGadgetKeys; Key: Byte);",
               MakeMethodAdaptor<[](TGadget*, TGadgetKeys& keys, std::uint8_t key) { keys.Keys[key] |= 0x80; }>()),
        Method("function NoKeys: TGadgetKeys;", MakeMethodAdaptor<[](TGadget*) { return TGadgetKeys{}; }>()),
        Method("procedure Again(Times: Integer; Handler: TNotifyEvent);",
               MakeMethodAdaptor<[](TGadget* self, std::int32_t times, TNotifyEvent handler) {
                   // With times at 0 or below the handler is not called at all. Each call passes
                   // the gadget as the sender.
                   for (std::int32_t i = 0; i < times; ++i) handler(self);
               }>()),
        Method("procedure Watch(Handler: TNotifyEvent);",
               MakeMethodAdaptor<[](TGadget* self, TNotifyEvent handler) { self->SetOnChange(handler); }>()),
        Method("procedure Break;", MakeMethodAdaptor<[](TGadget*) { throw EAbstractError(); }>()),
        // Named before the unit registers a class of that name: a number to the engine for good.
        Routine("procedure GadgetDouble(var H: TGadgetPart);", MakeRoutineAdaptor<[](TVOVHandle& h) { h.Value *= 2; }>()),
        Class(&TSmallGadget::StaticClass()),
        Class(&TGadgetPart::StaticClass()),
        Method("constructor Create(AGadget: TGadget; ASize: Integer);", MakeClassAdaptor<&CreatePart>()),
        Routine("function GadgetCount(const A: array of Integer): Integer;",
                MakeRoutineAdaptor<[](std::vector<std::int32_t> a) { return static_cast<std::int32_t>(a.size()); }>()),
    };
}

}  // namespace

// Stands outside the unnamed namespace because the header declares it extern for the tests.
TBindingUnit GadgetsUnit("gadgets", &GadgetsTable);
