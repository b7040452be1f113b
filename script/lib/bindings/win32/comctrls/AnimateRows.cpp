// The animation control.
#include "framework/ui/Animate.h"
#include "script/lib/bindings/win32/comctrls/ComctrlsRows.h"

namespace comctrls_rows {

using namespace bindings;

// Builds the table rows that show TAnimate to scripts: its type row, its class row, then the
// members of that class. A property takes a reader shim, a writer shim if scripts may assign it,
// and a heading that names those shims, so a shim renamed in one string must be renamed in the
// other. FrameCount, FrameHeight and FrameWidth have no writer and are read-only to scripts.
TBindingTable AnimateRows() {
    using A = TAnimate;
    // Headings such as "procedure Stop;" name no class, so member rows must stay behind the Class
    // row. The lambda parameters mirror the heading's types: Word is unsigned 16-bit in Play,
    // Smallint is signed 16-bit in Seek.
    return {
        Type(TypeInfos::CommonAVI),
        Class(&A::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Play(FromFrame, ToFrame: Word; Count: Integer);",
               MakeMethodAdaptor<[](A* self, std::uint16_t from, std::uint16_t to, std::int32_t count) { self->Play(from, to, count); }>()),
        Method("procedure Reset;", MakeMethodAdaptor<[](A* self) { self->Reset(); }>()),
        Method("procedure Seek(Frame: Smallint);", MakeMethodAdaptor<[](A* self, std::int16_t frame) { self->Seek(frame); }>()),
        Method("procedure Stop;", MakeMethodAdaptor<[](A* self) { self->Stop(); }>()),
        Shim("function TAnimate_GetFrameCount:Integer;", Reads<A, &A::FrameCount>()),
        Property("property FrameCount:Integer read TAnimate_GetFrameCount;"),
        Shim("function TAnimate_GetFrameHeight:Integer;", Reads<A, &A::FrameHeight>()),
        Property("property FrameHeight:Integer read TAnimate_GetFrameHeight;"),
        Shim("function TAnimate_GetFrameWidth:Integer;", Reads<A, &A::FrameWidth>()),
        Property("property FrameWidth:Integer read TAnimate_GetFrameWidth;"),
        Shim("function TAnimate_GetOpen:Boolean;", Reads<A, &A::Open>()),
        Shim("procedure TAnimate_PutOpen(const Value: Boolean);", Writes<A, &A::SetOpen>()),
        Property("property Open:Boolean read TAnimate_GetOpen write TAnimate_PutOpen;"),
        // A module handle as the heading's THandle carries it: its low 32 bits.
        Shim("function TAnimate_GetResHandle:THandle;", MakeRoutineAdaptor<[] {
                 // The pointer goes through uintptr_t because a reinterpret_cast straight to a
                 // narrower integer does not compile in a 64-bit build. 0x0000000180400000 reaches
                 // the script as 0x80400000.
                 return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ShimSelf<A>()->ResHandle()));
             }>()),
        Shim("procedure TAnimate_PutResHandle(const Value: THandle);", MakeRoutineAdaptor<[](std::uint32_t value) {
                 // Widening from an unsigned value fills the upper half with zeros, not with the
                 // sign: 0x80400000 becomes 0x0000000080400000 in a 64-bit build, and 0 becomes a
                 // null HINSTANCE.
                 ShimSelf<A>()->SetResHandle(reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(value)));
             }>()),
        Property("property ResHandle:THandle read TAnimate_GetResHandle write TAnimate_PutResHandle;"),
        Shim("function TAnimate_GetResId:Integer;", Reads<A, &A::ResId>()),
        Shim("procedure TAnimate_PutResId(const Value: Integer);", Writes<A, &A::SetResId>()),
        Property("property ResId:Integer read TAnimate_GetResId write TAnimate_PutResId;"),
        Shim("function TAnimate_GetResName:String;", Reads<A, &A::ResName>()),
        Shim("procedure TAnimate_PutResName(const Value: String);", Writes<A, &A::SetResName>()),
        Property("property ResName:String read TAnimate_GetResName write TAnimate_PutResName;"),
    };
}

}  // namespace comctrls_rows
