// The Graphics unit: fonts, pens, brushes, canvases, pictures and bitmaps, the named colours and
// the bytes of a bitmap's rows as scripts see them.
#include "framework/ui/WinApi.h"

#include <memory>
#include <string>

#include "framework/core/Color.h"
#include "framework/ui/Bitmap.h"
#include "framework/ui/Icon.h"
#include "framework/ui/Picture.h"
#include "script/host/Registration.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/RowViews.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/FrameworkRecords.h"

// The extent of a text, which scripts hold as the engine's record TSize.
struct TTextSize {
    // Two 32-bit fields, width first and then height, eight bytes in all. TextExtent fills them
    // from the X and Y of the point the canvas returns, so a text 42 wide and 13 high reaches the
    // script as cx = 42 and cy = 13.
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};
// Marks the struct as a record for the adaptors, as FrameworkRecords.h does for TPoint and TRect.
// C++ wants a specialisation declared before the first use that would instantiate the general
// template, so this has to stay above the adaptor that returns a TTextSize.
template <>
inline constexpr bool IsAdaptorRecord<TTextSize> = true;

namespace {

using namespace bindings;

// The headings that several classes in this unit declare word for word are kept here once, each
// beside an adaptor that serves the same classes. A change to one of these texts changes the
// declaration for each class registered with it.
constexpr const char* AssignHeading = "procedure Assign(Source: TPersistent); override;";
// Used for the icon and the bitmap, whose constructors are declared as overrides. The other
// constructors of this unit take PlainCreateHeading, while the adaptor behind both headings is the
// same PlainConstructor.
constexpr const char* OverriddenCreateHeading = "constructor Create; override;";
constexpr const char* LoadFromStreamHeading = "procedure LoadFromStream(Stream: TStream); override;";
constexpr const char* SaveToStreamHeading = "procedure SaveToStream(Stream: TStream); override;";

// One adaptor does for fonts, pens, brushes, icons, pictures and bitmaps, because both sides are
// taken as TPersistent and the object's own Assign decides what it can copy from. The source is
// handed on as it came, without Required.
TVOVTypedAdaptor Assign() {
    return MakeMethodAdaptor<[](TPersistent* self, TPersistent* source) { self->Assign(source); }>();
}
// Works on TGraphic, so the icon and the bitmap rows share it. Required turns the stream pointer
// into the reference that the graphic's method is called with, so a missing stream is dealt with
// there and not inside the graphic.
TVOVTypedAdaptor LoadFromStream() {
    return MakeMethodAdaptor<[](TGraphic* self, TStream* stream) { self->LoadFromStream(Required(stream)); }>();
}
// The counterpart of LoadFromStream, with the same sharing between icon and bitmap and the same
// use of Required on the stream.
TVOVTypedAdaptor SaveToStream() {
    return MakeMethodAdaptor<[](TGraphic* self, TStream* stream) { self->SaveToStream(Required(stream)); }>();
}

// Colours are no type the engine knows: they travel as the 32-bit value, system colours with
// their high bit.
TColor ColorOf(TVOVHandle value) { return static_cast<TColor>(value.Value); }
// The way back from ColorOf: a colour read from the framework is wrapped in a handle for the
// script. Brace initialisation refuses a narrowing conversion, so this stops compiling if TColor
// ever becomes wider than the handle's value.
TVOVHandle ColorValue(TColor color) { return {color}; }

// Scripts cannot name a 64-bit module handle in a THandle: 0 stands for the program's own module.
HINSTANCE ProgramModule(std::uint32_t module) {
    // Any number but 0 is refused before a module is looked up: 0 goes on to the next line, 1 ends
    // here. The code counts on AdaptorIncompatibleTypes not returning, as otherwise a foreign
    // handle would silently be read as the program's own module.
    if (module != 0) AdaptorIncompatibleTypes();
    // With a null name Windows returns the module of the executable that started the process, even
    // when this code runs inside a DLL. The call adds no reference to the module, so there is
    // nothing to release afterwards.
    return GetModuleHandleA(nullptr);
}

// A class a picture format is read with: a graphic class, never nil.
TGraphicClass GraphicClass(TClass cls) {
    // The null test has to come first, since InheritsFrom is called through the same pointer. A
    // class outside the TGraphic family is refused here, before the picture's format functions are
    // called with it.
    if (!cls || !cls->InheritsFrom(&TGraphic::StaticClass())) AdaptorIncompatibleTypes();
    return cls;
}

// The row view of one row of the current bitmap, kept by the engine running the call.
TByteArray* ScanLineView(std::int32_t row) {
    // The bitmap is not among the parameters: a shim finds its object through ShimSelf, which is
    // why the function takes just the row the script put in the brackets.
    TBitmap* bitmap = ShimSelf<TBitmap>();
    // Fetched in a statement of its own so that ScanLine has finished before the byte count and
    // the watchers are asked for. C++ fixes no order for the arguments of one call, so folding
    // this into the next line would lose that.
    void* address = bitmap->ScanLine(row);
    // The view is made from the row's address, the length of a row in bytes and the bitmap's
    // watchers. Address and length must come from the same bitmap in the same state, which is why
    // nothing else touches the bitmap between these two lines.
    return RowView(address, bitmap->ScanLineBytes(), bitmap->RowWatchers());
}

// Turns the framework's colour names into top-level constants while the framework lists them.
class TRegClass {
public:
    // Keeps a reference to the caller's table, so an object of this class must not be used after
    // that table is gone.
    explicit TRegClass(TBindingTable& table) : FTable(table) {}
    void GetColorValuesProc(const std::string& name) {
        // IdentToColor fills this in and says whether it knew the name. A listed name that it
        // cannot resolve is passed over, so the starting 0 never reaches the table as a colour of
        // its own.
        TColor color = 0;
        if (IdentToColor(name, color)) FTable.push_back(TopLevelConstant(name, Variant(color)));
    }

private:
    // A reference and not a copy: the constants have to land in the table that ColorConstantRows
    // returns.
    TBindingTable& FTable;
};

// The sizes and offsets describe records of 4-byte integers laid end to end. A TPoint has two, at
// 0 and 4, which makes 8 bytes; a TRect has four, the last at 12, which makes 16. They must agree
// with the framework's own structures, because the adaptors treat TPoint and TRect as records
// shared with the engine.
TBindingTable RecordRows() {
    return {
        Record("TPoint", 8), RecordField("X", "Integer", 0), RecordField("Y", "Integer", 4),
        Record("TRect", 16), RecordField("Left", "Integer", 0), RecordField("Top", "Integer", 4),
        RecordField("Right", "Integer", 8), RecordField("Bottom", "Integer", 12),
    };
}

// Registers the class that ScanLine returns. Items is the default property, so a script can index
// the array itself, and Row[3] runs Get(3) while Row[3] := 7 runs Put(3, 7). No constructor is
// registered here; scripts come by an array through a bitmap's ScanLine property.
TBindingTable ByteArrayRows() {
    return {
        Class(&TByteArray::StaticClass()),
        Method("procedure Put(I: Integer; Value: Integer);",
               MakeMethodAdaptor<[](TByteArray* self, std::int32_t i, std::int32_t value) { self->Put(i, value); }>()),
        Method("function Get(I: Integer): Integer;",
               MakeMethodAdaptor<[](TByteArray* self, std::int32_t i) { return static_cast<std::int32_t>(self->Get(i)); }>()),
        Property("property Items[I: Integer]: Integer read Get write Put; default;"),
    };
}

// Builds the colour constants from the framework's own list instead of a list written out here, so
// a colour that the framework adds turns up in scripts without a change to this unit.
TBindingTable ColorConstantRows() {
    TBindingTable table;
    // The collector writes straight into the table above, which must therefore be declared first
    // and stay where it is until the listing is over.
    auto callback = std::make_unique<TRegClass>(table);
    // The lambda captures by reference, which is sound as long as GetColorValues calls it only
    // while it runs and does not keep it: the collector it reaches is destroyed on the next line.
    GetColorValues([&](const std::string& name) { callback->GetColorValuesProc(name); });
    // Ends the collector before the table is returned, so that no reference to the local table
    // outlives the work of filling it.
    callback.reset();
    return table;
}

// Member rows carry no class of their own; they belong to the Class row that stands before them.
// The order of the rows in this function is therefore part of their meaning.
TBindingTable GraphicsObjectRows() {
    // The base class gets a constructor row and no Assign row; Assign is declared on the font, the
    // pen and the brush.
    TBindingTable table{Class(&TGraphicsObject::StaticClass()), Method(PlainCreateHeading, PlainConstructor())};
    // The brush has to stay last in this list. The rows appended after the loop name no class and
    // join whichever Class row came last.
    for (TClass cls : {&TFont::StaticClass(), &TPen::StaticClass(), &TBrush::StaticClass()})
        Append(table, {Class(cls), Method(PlainCreateHeading, PlainConstructor()), Method(AssignHeading, Assign())});
    // The Bitmap property of TBrush. The shims ask for ShimSelf<TBrush>, so they fit only while
    // the brush is the class last opened. The property row ties the two shims together by the
    // names given in its text, so renaming a shim means changing that text too.
    Append(table, {
        Shim("function GetBitmap: TBitmap;", MakeRoutineAdaptor<[] { return ShimSelf<TBrush>()->Bitmap(); }>()),
        Shim("procedure SetBitmap(Value: TBitmap);",
             MakeRoutineAdaptor<[](TBitmap* value) { ShimSelf<TBrush>()->SetBitmap(value); }>()),
        Property("property Bitmap: TBitmap read GetBitmap write SetBitmap;"),
    });
    // The table ends inside the brush's rows; the next block has to begin with a Class row of its
    // own, as CanvasDrawingRows does.
    return table;
}

// The four-point figures take the bounding rectangle and two points on it.
template <void (TCanvas::*Figure)(int, int, int, int, int, int, int, int)>
TVOVTypedAdaptor EightPoints() {
    // The figure is a template argument, so the lambda captures nothing and can itself be a
    // template argument of MakeMethodAdaptor. In a call such as Arc(0, 0, 100, 50, 100, 25, 50, 0)
    // the first four numbers are the rectangle from (0, 0) to (100, 50), and the rest are the
    // points (100, 25) and (50, 0).
    return MakeMethodAdaptor<[](TCanvas* self, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                                std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) {
        (self->*Figure)(x1, y1, x2, y2, x3, y3, x4, y4);
    }>();
}

// Opens the canvas class and registers what draws on it. CanvasTextAndStateRows carries the same
// class on, so the two tables have to be appended one right after the other.
TBindingTable CanvasDrawingRows() {
    using I = std::int32_t;
    // The two Ellipse rows are told apart by their parameter lists and the overload directive.
    // Each lambda fixes its own parameter types and thereby picks the matching C++ overload, the
    // one with four numbers or the one with a rectangle.
    return {
        Class(&TCanvas::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("procedure Arc(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);", EightPoints<&TCanvas::Arc>()),
        Method("procedure Chord(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);", EightPoints<&TCanvas::Chord>()),
        Method("procedure CopyRect(const Dest: TRect; Canvas: TCanvas; const Source: TRect);",
               MakeMethodAdaptor<[](TCanvas* self, const TRect& dest, TCanvas* canvas, const TRect& source) {
                   // Required yields a reference and CopyRect wants a pointer, hence the address
                   // taken again. The detour puts the check of the source canvas ahead of the
                   // copying.
                   self->CopyRect(dest, &Required(canvas), source);
               }>()),
        Method("procedure Draw(X, Y: Integer; Graphic: TGraphic);",
               MakeMethodAdaptor<[](TCanvas* self, I x, I y, TGraphic* graphic) { self->Draw(x, y, graphic); }>()),
        Method("procedure DrawFocusRect(const Rect: TRect);",
               MakeMethodAdaptor<[](TCanvas* self, const TRect& rect) { self->DrawFocusRect(rect); }>()),
        Method("procedure Ellipse(X1, Y1, X2, Y2: Integer); overload;",
               MakeMethodAdaptor<[](TCanvas* self, I x1, I y1, I x2, I y2) { self->Ellipse(x1, y1, x2, y2); }>()),
        Method("procedure Ellipse(const Rect: TRect); overload;",
               MakeMethodAdaptor<[](TCanvas* self, const TRect& rect) { self->Ellipse(rect); }>()),
        Method("procedure FillRect(const Rect: TRect);",
               MakeMethodAdaptor<[](TCanvas* self, const TRect& rect) { self->FillRect(rect); }>()),
        Method("procedure LineTo(X, Y: Integer);", MakeMethodAdaptor<[](TCanvas* self, I x, I y) { self->LineTo(x, y); }>()),
        Method("procedure Lock;", MakeMethodAdaptor<[](TCanvas* self) { self->Lock(); }>()),
        Method("procedure MoveTo(X, Y: Integer);", MakeMethodAdaptor<[](TCanvas* self, I x, I y) { self->MoveTo(x, y); }>()),
        Method("procedure Pie(X1, Y1, X2, Y2, X3, Y3, X4, Y4: Integer);", EightPoints<&TCanvas::Pie>()),
        Method("procedure Rectangle(X1, Y1, X2, Y2: Integer); overload;",
               MakeMethodAdaptor<[](TCanvas* self, I x1, I y1, I x2, I y2) { self->Rectangle(x1, y1, x2, y2); }>()),
        Method("procedure Refresh;", MakeMethodAdaptor<[](TCanvas* self) { self->Refresh(); }>()),
        Method("procedure RoundRect(X1, Y1, X2, Y2, X3, Y3: Integer);",
               MakeMethodAdaptor<[](TCanvas* self, I x1, I y1, I x2, I y2, I x3, I y3) {
                   // Takes six numbers, so it cannot share EightPoints, whose member pointer type
                   // is fixed at eight.
                   self->RoundRect(x1, y1, x2, y2, x3, y3);
               }>()),
        Method("procedure StretchDraw(const Rect: TRect; Graphic: TGraphic);",
               MakeMethodAdaptor<[](TCanvas* self, const TRect& rect, TGraphic* graphic) {
                   // The graphic is handed on as the script gave it, as in Draw and unlike the
                   // canvas in CopyRect, which goes through Required.
                   self->StretchDraw(rect, graphic);
               }>()),
    };
}

// Continues the canvas begun in CanvasDrawingRows and so has no Class row. Put after any other
// table, these rows would be declared on the wrong class, while their shims would still ask for a
// TCanvas.
TBindingTable CanvasTextAndStateRows() {
    using I = std::int32_t;
    // Methods receive the canvas as their first parameter, whereas the shims behind the properties
    // fetch it with ShimSelf. ClipRect and LockCount have a reader only, so scripts cannot assign
    // them; the pen position and the pixels have both a reader and a writer.
    return {
        Method("function TextExtent(const Text: string): TSize;",
               MakeMethodAdaptor<[](TCanvas* self, const std::string& text) {
                   // The framework gives the extent as a point. It is copied into a TTextSize
                   // because the heading promises a TSize, whose fields a script reads as cx and
                   // cy.
                   const TPoint extent = self->TextExtent(text);
                   return TTextSize{extent.X, extent.Y};
               }>()),
        Method("function TextHeight(const Text: string): Integer;",
               MakeMethodAdaptor<[](TCanvas* self, const std::string& text) { return static_cast<I>(self->TextHeight(text)); }>()),
        Method("procedure TextOut(X, Y: Integer; const Text: string);",
               MakeMethodAdaptor<[](TCanvas* self, I x, I y, const std::string& text) { self->TextOut(x, y, text); }>()),
        Method("procedure TextRect(Rect: TRect; X, Y: Integer; const Text: string);",
               MakeMethodAdaptor<[](TCanvas* self, TRect rect, I x, I y, const std::string& text) {
                   // The rectangle is taken by value, to match a heading that has neither const
                   // nor var; nothing is written back to the script's variable.
                   self->TextRect(rect, x, y, text);
               }>()),
        Method("function TextWidth(const Text: string): Integer;",
               MakeMethodAdaptor<[](TCanvas* self, const std::string& text) { return static_cast<I>(self->TextWidth(text)); }>()),
        Method("function TryLock: Boolean;", MakeMethodAdaptor<[](TCanvas* self) { return self->TryLock(); }>()),
        Method("procedure Unlock;", MakeMethodAdaptor<[](TCanvas* self) { self->Unlock(); }>()),
        Shim("function GetClipRect: TRect;", MakeRoutineAdaptor<[] { return ShimSelf<TCanvas>()->ClipRect(); }>()),
        Property("property ClipRect: TRect read GetClipRect;"),
        Shim("function GetLockCount: Integer;",
             MakeRoutineAdaptor<[] { return static_cast<I>(ShimSelf<TCanvas>()->LockCount()); }>()),
        Property("property LockCount: Integer read GetLockCount;"),
        Shim("function GetPenPos: TPoint;", MakeRoutineAdaptor<[] { return ShimSelf<TCanvas>()->PenPos(); }>()),
        Shim("procedure SetPenPos(Value: TPoint);",
             MakeRoutineAdaptor<[](const TPoint& value) { ShimSelf<TCanvas>()->SetPenPos(value); }>()),
        Property("property PenPos: TPoint read GetPenPos write SetPenPos;"),
        Shim("function GetPixel(X, Y: Integer): TColor;",
             MakeRoutineAdaptor<[](I x, I y) { return ColorValue(ShimSelf<TCanvas>()->Pixels(x, y)); }>()),
        Shim("procedure SetPixel(X, Y: Integer; Value: TColor);",
             MakeRoutineAdaptor<[](I x, I y, TVOVHandle value) { ShimSelf<TCanvas>()->SetPixels(x, y, ColorOf(value)); }>()),
        Property("property Pixels[X, Y: Integer]: TColor read GetPixel write SetPixel;"),
    };
}

// Holds two classes: TGraphic with its file methods and its size and state properties, then TIcon.
// The stream methods are declared on the icon here and on the bitmap in BitmapRows, although their
// adaptors would accept any TGraphic.
TBindingTable GraphicRows() {
    using I = std::int32_t;
    // Rows for TGraphic must stay above the TIcon row, since a row added at the end of this list
    // becomes a member of the icon. Empty is the one property here without a writer.
    return {
        Class(&TGraphic::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("procedure LoadFromFile(const Filename: string); virtual;",
               MakeMethodAdaptor<[](TGraphic* self, const std::string& fileName) { self->LoadFromFile(fileName); }>()),
        Method("procedure SaveToFile(const Filename: string); virtual;",
               MakeMethodAdaptor<[](TGraphic* self, const std::string& fileName) { self->SaveToFile(fileName); }>()),
        Shim("function GetEmpty: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<TGraphic>()->Empty(); }>()),
        Property("property Empty: Boolean read GetEmpty;"),
        Shim("function GetHeight: Integer;", MakeRoutineAdaptor<[] { return static_cast<I>(ShimSelf<TGraphic>()->Height()); }>()),
        Shim("procedure SetHeight(Value: Integer);", MakeRoutineAdaptor<[](I value) { ShimSelf<TGraphic>()->SetHeight(value); }>()),
        Property("property Height: Integer read GetHeight write SetHeight;"),
        Shim("function GetModified: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<TGraphic>()->Modified(); }>()),
        Shim("procedure SetModified(Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<TGraphic>()->SetModified(value); }>()),
        Property("property Modified: Boolean read GetModified write SetModified;"),
        Shim("function GetTransparent: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<TGraphic>()->Transparent(); }>()),
        Shim("procedure SetTransparent(Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<TGraphic>()->SetTransparent(value); }>()),
        Property("property Transparent: Boolean read GetTransparent write SetTransparent;"),
        Shim("function GetWidth: Integer;", MakeRoutineAdaptor<[] { return static_cast<I>(ShimSelf<TGraphic>()->Width()); }>()),
        Shim("procedure SetWidth(Value: Integer);", MakeRoutineAdaptor<[](I value) { ShimSelf<TGraphic>()->SetWidth(value); }>()),
        Property("property Width: Integer read GetWidth write SetWidth;"),
        Class(&TIcon::StaticClass()),
        Method(OverriddenCreateHeading, PlainConstructor()),
        Method(AssignHeading, Assign()),
        Method(LoadFromStreamHeading, LoadFromStream()),
        Method(SaveToStreamHeading, SaveToStream()),
    };
}

// The picture's Bitmap, Icon and Graphic properties have readers of their own, but their three
// writers all end in SetGraphic. A script that assigns Icon thus replaces the same graphic it
// would replace through Bitmap. Width and Height have no writer: they can be read but not set.
TBindingTable PictureRows() {
    return {
        Class(&TPicture::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("procedure LoadFromFile(const Filename: string);",
               MakeMethodAdaptor<[](TPicture* self, const std::string& fileName) { self->LoadFromFile(fileName); }>()),
        Method("procedure SaveToFile(const Filename: string);",
               MakeMethodAdaptor<[](TPicture* self, const std::string& fileName) { self->SaveToFile(fileName); }>()),
        Method("class procedure RegisterFileFormat(const AExtension,ADescription: string; AGraphicClass: TGraphicClass);",
               MakeClassAdaptor<[](TClass, const std::string& extension, const std::string& description, TClass graphic) {
                   // The first parameter, the class on which the script called the procedure, is
                   // left unnamed because the registration does not depend on it. GraphicClass
                   // runs before RegisterFileFormat, so a nil or unrelated class is stopped before
                   // the format is registered.
                   TPicture::RegisterFileFormat(extension, description, GraphicClass(graphic));
               }>()),
        Method(AssignHeading, Assign()),
        Method("class procedure RegisterFileFormatRes(const AExtension: String; ADescriptionResID: Integer; "
               "AGraphicClass: TGraphicClass);",
               MakeClassAdaptor<[](TClass, const std::string& extension, std::int32_t description, TClass graphic) {
                   // Differs from RegisterFileFormat in the description, which is the number of a
                   // string resource and is passed on as it stands. The class goes through the
                   // same check.
                   TPicture::RegisterFileFormatRes(extension, description, GraphicClass(graphic));
               }>()),
        Method("class procedure UnregisterGraphicClass(AClass: TGraphicClass);",
               MakeClassAdaptor<[](TClass, TClass graphic) { TPicture::UnregisterGraphicClass(GraphicClass(graphic)); }>()),
        Shim("function GetBitmap: TBitmap;", MakeRoutineAdaptor<[] { return ShimSelf<TPicture>()->Bitmap(); }>()),
        Shim("procedure SetBitmap(Value: TBitmap);",
             MakeRoutineAdaptor<[](TBitmap* value) { ShimSelf<TPicture>()->SetGraphic(value); }>()),
        Property("property Bitmap: TBitmap read GetBitmap write SetBitmap;"),
        Shim("function GetGraphic: TGraphic;", MakeRoutineAdaptor<[] { return ShimSelf<TPicture>()->Graphic(); }>()),
        Shim("procedure SetGraphic(Value: TGraphic);",
             MakeRoutineAdaptor<[](TGraphic* value) { ShimSelf<TPicture>()->SetGraphic(value); }>()),
        Property("property Graphic: TGraphic read GetGraphic write SetGraphic;"),
        Shim("function GetHeight: Integer;",
             MakeRoutineAdaptor<[] { return static_cast<std::int32_t>(ShimSelf<TPicture>()->Height()); }>()),
        Property("property Height: Integer read GetHeight;"),
        Shim("function GetIcon: TIcon;", MakeRoutineAdaptor<[] { return ShimSelf<TPicture>()->Icon(); }>()),
        Shim("procedure SetIcon(Value: TIcon);", MakeRoutineAdaptor<[](TIcon* value) { ShimSelf<TPicture>()->SetGraphic(value); }>()),
        Property("property Icon: TIcon read GetIcon write SetIcon;"),
        Shim("function GetWidth: Integer;",
             MakeRoutineAdaptor<[] { return static_cast<std::int32_t>(ShimSelf<TPicture>()->Width()); }>()),
        Property("property Width: Integer read GetWidth;"),
    };
}

// Two enumerations are treated differently here. TPixelFormat is registered by the first row and
// its shims use the C++ type directly; the transparent mode has no such row and travels as a
// number in a handle, which its writer has to check by itself.
TBindingTable BitmapRows() {
    return {
        Type(TypeInfos::PixelFormat),
        Class(&TBitmap::StaticClass()),
        Method(OverriddenCreateHeading, PlainConstructor()),
        Method(AssignHeading, Assign()),
        Method("procedure Dormant;", MakeMethodAdaptor<[](TBitmap* self) { self->Dormant(); }>()),
        Method("procedure FreeImage;", MakeMethodAdaptor<[](TBitmap* self) { self->FreeImage(); }>()),
        Method(LoadFromStreamHeading, LoadFromStream()),
        Method("procedure LoadFromResourceName(Instance: THandle; const ResName: String);",
               MakeMethodAdaptor<[](TBitmap* self, std::uint32_t instance, const std::string& name) {
                   // The instance arrives as the 32-bit number that a script's THandle holds.
                   // ProgramModule lets only 0 through and turns it into the program's module, so
                   // scripts can load resources from there and from nowhere else.
                   self->LoadFromResourceName(ProgramModule(instance), name);
               }>()),
        Method("procedure LoadFromResourceID(Instance: THandle; ResID: Integer);",
               MakeMethodAdaptor<[](TBitmap* self, std::uint32_t instance, std::int32_t id) {
                   // The same rule for the instance as in LoadFromResourceName; only the way of
                   // naming the resource differs.
                   self->LoadFromResourceID(ProgramModule(instance), id);
               }>()),
        Method("procedure Mask(TransparentColor: TColor);",
               MakeMethodAdaptor<[](TBitmap* self, TVOVHandle color) { self->Mask(ColorOf(color)); }>()),
        Method(SaveToStreamHeading, SaveToStream()),
        Shim("function GetCanvas: TCanvas;", MakeRoutineAdaptor<[] { return ShimSelf<TBitmap>()->Canvas(); }>()),
        Property("property Canvas: TCanvas read GetCanvas;"),
        Shim("function GetMonochrome: Boolean;", MakeRoutineAdaptor<[] { return ShimSelf<TBitmap>()->Monochrome(); }>()),
        Shim("procedure SetMonochrome(Value: Boolean);",
             MakeRoutineAdaptor<[](bool value) { ShimSelf<TBitmap>()->SetMonochrome(value); }>()),
        Property("property Monochrome: Boolean read GetMonochrome write SetMonochrome;"),
        Shim("function GetPixelFormat: TPixelFormat;", MakeRoutineAdaptor<[] { return ShimSelf<TBitmap>()->PixelFormat(); }>()),
        Shim("procedure SetPixelFormat(Value: TPixelFormat);",
             MakeRoutineAdaptor<[](TPixelFormat value) { ShimSelf<TBitmap>()->SetPixelFormat(value); }>()),
        Property("property PixelFormat: TPixelFormat read GetPixelFormat write SetPixelFormat;"),
        Shim("function GetScanline(Row: Integer): TByteArray;", MakeRoutineAdaptor<&ScanLineView>()),
        Property("property ScanLine[Row: Integer]: TByteArray read GetScanLine;"),
        Shim("function GetTransparentColor: TColor;",
             MakeRoutineAdaptor<[] { return ColorValue(ShimSelf<TBitmap>()->TransparentColor()); }>()),
        Shim("procedure SetTransparentColor(Value: TColor);",
             MakeRoutineAdaptor<[](TVOVHandle value) { ShimSelf<TBitmap>()->SetTransparentColor(ColorOf(value)); }>()),
        Property("property TransparentColor: TColor read GetTransparentColor write SetTransparentColor;"),
        Shim("function GetTransparentMode: TTransparentMode;",
             MakeRoutineAdaptor<[] { return TVOVHandle{static_cast<std::int64_t>(ShimSelf<TBitmap>()->TransparentMode())}; }>()),
        Shim("procedure SetTransparentMode(Value: TTransparentMode);", MakeRoutineAdaptor<[](TVOVHandle value) {
                 // The number comes from the script and could be anything, while the two modes are
                 // 0 and 1. A value such as 2 is refused here; without the test the cast below
                 // would make a mode that the enumeration has no name for.
                 if (value.Value != 0 && value.Value != 1) AdaptorIncompatibleTypes();
                 // Reached only with 0 or 1, so the cast gives one of the two modes.
                 ShimSelf<TBitmap>()->SetTransparentMode(static_cast<TTransparentMode>(value.Value));
             }>()),
        Property("property TransparentMode: TTransparentMode read GetTransparentMode write SetTransparentMode;"),
    };
}

// Puts the unit together. What stands before the Namespace row is declared at the top level, what
// follows belongs to Graphics, and tables that carry on a class must directly follow the one that
// opened it.
TBindingTable GraphicsTable() {
    TBindingTable table = RecordRows();
    Append(table, ByteArrayRows());
    // The records and the byte array are placed above this row on purpose, so that scripts see
    // them without the unit's name.
    Append(table, {Namespace("Graphics")});
    // These rows come after the Namespace row and still become top-level names, because each is
    // made with TopLevelConstant.
    Append(table, ColorConstantRows());
    // A free function, added before the next Class row is opened.
    Append(table, {Routine("function IdentToColor(const Ident: string; var Color: Longint): Boolean;",
                           MakeRoutineAdaptor<[](const std::string& ident, std::int32_t& color) {
                               // The colour is a var parameter in the heading and a reference
                               // here, so what IdentToColor stores reaches the script's variable.
                               // The returned Boolean tells the script whether the name was known.
                               return IdentToColor(ident, color);
                           }>())});
    Append(table, GraphicsObjectRows());
    // This call and the next form one class and must not be parted or swapped.
    Append(table, CanvasDrawingRows());
    Append(table, CanvasTextAndStateRows());
    Append(table, GraphicRows());
    Append(table, PictureRows());
    // The bitmap comes last although the brush and picture rows already name TBitmap in their
    // headings.
    Append(table, BitmapRows());
    return table;
}

// The unit is given the function and not a finished table, so the rows, the framework's colour
// list among them, are put together only when that function is called.
TBindingUnit Graphics("Graphics", &GraphicsTable);

}  // namespace

// The unit object is hidden in the unnamed namespace, and this pointer is the way to it from
// outside. A const at namespace scope is local to its file in C++ unless an earlier declaration
// says extern, so the declaration has to be in view here.
TBindingUnit* const GraphicsUnit = &Graphics;
