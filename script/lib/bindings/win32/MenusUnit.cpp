// The Menus unit: menu items, main and popup menus, the popup list and the menu item stack as
// scripts see them.
#include "framework/ui/ImageList.h"
#include "framework/ui/MainMenu.h"
#include "framework/ui/MenuItemStack.h"
#include "framework/ui/PopupMenu.h"
#include "script/lib/bindings/BindingRows.h"
#include "script/lib/bindings/BindingUnit.h"
#include "script/lib/bindings/BindingUnits.h"
#include "script/lib/bindings/ShimSelf.h"
#include "script/lib/bindings/win32/UnknownTypes.h"

// A namespace of its own keeps these names apart from the other units built with them.
namespace menus_unit {
namespace {

using namespace bindings;
using I = TMenuItem;

// One text for the menu item and the menus, which are all created with an owner. It goes together
// with Constructor below, whose function takes that owner.
constexpr const char* CreateHeading = "constructor Create(AOwner: TComponent); override;";

// A class adaptor is handed the class that the script named, so the same function can create a
// menu item, a main menu or a popup menu.
TVOVTypedAdaptor Constructor() { return MakeClassAdaptor<&CreateWithOwner>(); }

// The images a menu shows are an image list of the framework's own kind.
TImageList* MenuImages(TCustomImageList* images) {
    // A script may assign nil, which passes as a null pointer. This has to come before the cast,
    // because a failed cast also gives null and could no longer be told from it.
    if (!images) return nullptr;
    // Gives null for an image list that descends from TCustomImageList but not from TImageList.
    // The next line refuses such a list instead of letting it reach SetImages as if the script had
    // assigned nil.
    auto* list = dynamic_cast<TImageList*>(images);
    if (!list) AdaptorIncompatibleTypes();
    return list;
}

// A key message a script asks a menu about: the key's virtual-key code in the variable, the
// shift keys as they are held; the variable gets the answer's message result back.
bool IsShortCutOf(TMenu* self, TVOVHandle& key) {
    // GetKeyState returns a negative number while the key is down. KF_ALTDOWN is meant for the
    // high word of lParam, so it is shifted by 16: 0x2000 becomes 0x20000000, the bit Windows sets
    // in a key message while Alt is held. The last 0 is the result the message starts with.
    TMessage message{WM_KEYDOWN, static_cast<WPARAM>(key.Value), GetKeyState(VK_MENU) < 0 ? KF_ALTDOWN << 16 : 0, 0};
    // Kept in a variable because the message's result can be read only after the call, and the
    // function still has to return this answer.
    const bool used = self->IsShortCut(message);
    // Overwrites the key code. A script that asks with 112, the code of F1, finds the result in
    // its variable afterwards and must store 112 again before it asks a second menu.
    key.Value = message.Result;
    return used;
}

TBindingTable MenuItemRows() {
    // Items has no writer and is not a default property: a script reads Menu.Items[0] by its full
    // name and changes the list through Add, Insert, Delete and Remove. MenuIndex can be written,
    // while Parent and Count are only read.
    return {
        Class(&TMenuItem::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure InitiateAction; virtual;", MakeMethodAdaptor<[](I* self) { self->InitiateAction(); }>()),
        Method("procedure Insert(Index: Integer; Item: TMenuItem);",
               MakeMethodAdaptor<[](I* self, std::int32_t index, I* item) { self->Insert(index, item); }>()),
        Method("procedure Delete(Index: Integer);", MakeMethodAdaptor<[](I* self, std::int32_t index) { self->Delete(index); }>()),
        Method("procedure Clear;", MakeMethodAdaptor<[](I* self) { self->Clear(); }>()),
        Method("function Find(ACaption: string): TMenuItem;",
               MakeMethodAdaptor<[](I* self, const std::string& caption) { return self->Find(caption); }>()),
        Method("function IsLine: Boolean;", MakeMethodAdaptor<[](I* self) { return self->IsLine(); }>()),
        Method("function InsertNewLineBefore(AItem: TMenuItem): Integer;",
               MakeMethodAdaptor<[](I* self, I* item) { return self->InsertNewLineBefore(&Required(item)); }>()),
        Method("function InsertNewLineAfter(AItem: TMenuItem): Integer;",
               MakeMethodAdaptor<[](I* self, I* item) { return self->InsertNewLineAfter(&Required(item)); }>()),
        Method("function RethinkHotkeys: Boolean;", MakeMethodAdaptor<[](I* self) { return self->RethinkHotkeys(); }>()),
        Method("procedure Click; virtual;", MakeMethodAdaptor<[](I* self) { self->Click(); }>()),
        Method("function IndexOf(Item: TMenuItem): Integer;", MakeMethodAdaptor<[](I* self, I* item) { return self->IndexOf(item); }>()),
        Method("function GetParentComponent: TComponent; override;",
               MakeMethodAdaptor<[](I* self) { return self->GetParentComponent(); }>()),
        Method("function GetParentMenu: TMenu;", MakeMethodAdaptor<[](I* self) { return self->GetParentMenu(); }>()),
        Method("function HasParent: Boolean; override;", MakeMethodAdaptor<[](I* self) { return self->HasParent(); }>()),
        Method("procedure Add(Item: TMenuItem); overload;", MakeMethodAdaptor<[](I* self, I* item) { self->Add(item); }>()),
        Method("procedure Remove(Item: TMenuItem);", MakeMethodAdaptor<[](I* self, I* item) { self->Remove(item); }>()),
        Shim("function GetCount: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->Count(); }>()),
        Property("property Count: Integer read GetCount;"),
        Shim("function GetItem(Index: Integer): TMenuItem;",
             MakeRoutineAdaptor<[](std::int32_t index) { return ShimSelf<I>()->Items(index); }>()),
        Property("property Items[Index: Integer]: TMenuItem read GetItem;"),
        Shim("function GetMenuIndex: Integer;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->MenuIndex(); }>()),
        Shim("procedure SetMenuIndex(Value: Integer);",
             MakeRoutineAdaptor<[](std::int32_t value) { ShimSelf<I>()->SetMenuIndex(value); }>()),
        Property("property MenuIndex: Integer read GetMenuIndex write SetMenuIndex;"),
        Shim("function GetParent: TMenuItem;", MakeRoutineAdaptor<[] { return ShimSelf<I>()->Parent(); }>()),
        Property("property Parent: TMenuItem read GetParent;"),
    };
}

// Three classes share this table, each opened by its Class row. Images is declared on TMenu and so
// has to stay above the row for TMainMenu.
TBindingTable MenuRows() {
    return {
        Class(&TMenu::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("function FindItem(Value: Integer; Kind: TFindItemKind): TMenuItem;",
               MakeMethodAdaptor<[](TMenu* self, std::int32_t value, TVOVHandle kind) {
                   // The kind has no registered type and arrives as a number in a handle.
                   // PassedEnum makes the enumeration value from it and is told fkShortCut, the
                   // last of the framework's kinds.
                   return self->FindItem(value, PassedEnum(kind, TFindItemKind::fkShortCut));
               }>()),
        Method("function IsShortCut(var Message: TWMKey): Boolean; dynamic;", MakeMethodAdaptor<&IsShortCutOf>()),
        Shim("function GetImages: TCustomImageList;", MakeRoutineAdaptor<[] {
                 // The cast to the ancestor makes the adaptor's result type agree with the
                 // heading, which promises a TCustomImageList. The writer goes the other way
                 // through MenuImages, where the check is needed.
                 return static_cast<TCustomImageList*>(ShimSelf<TMenu>()->Images());
             }>()),
        Shim("procedure SetImages(Value: TCustomImageList);",
             MakeRoutineAdaptor<[](TCustomImageList* value) { ShimSelf<TMenu>()->SetImages(MenuImages(value)); }>()),
        Property("property Images: TCustomImageList read GetImages write SetImages;"),
        // The main menu's constructor is the menu's, making the class the script named.
        Class(&TMainMenu::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Merge(Menu: TMainMenu);", MakeMethodAdaptor<[](TMainMenu* self, TMainMenu* menu) { self->Merge(menu); }>()),
        Method("procedure Unmerge(Menu: TMainMenu);",
               MakeMethodAdaptor<[](TMainMenu* self, TMainMenu* menu) { self->Unmerge(menu); }>()),
        Class(&TPopupMenu::StaticClass()),
        Method(CreateHeading, Constructor()),
        Method("procedure Popup(X, Y: Integer); virtual;",
               MakeMethodAdaptor<[](TPopupMenu* self, std::int32_t x, std::int32_t y) { self->Popup(x, y); }>()),
        Shim("function GetPopupComponent: TComponent;", MakeRoutineAdaptor<[] { return ShimSelf<TPopupMenu>()->PopupComponent(); }>()),
        Shim("procedure SetPopupComponent(Value: TComponent);",
             MakeRoutineAdaptor<[](TComponent* value) { ShimSelf<TPopupMenu>()->SetPopupComponent(value); }>()),
        Property("property PopupComponent: TComponent read GetPopupComponent write SetPopupComponent;"),
    };
}

// The popup list and the item stack, both created without an owner. Add sends its menu through
// Required before the list gets it, while Remove and ClearItem pass their argument on unchanged.
TBindingTable ListRows() {
    return {
        Class(&TPopupList::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("procedure Add(Popup: TPopupMenu);",
               MakeMethodAdaptor<[](TPopupList* self, TPopupMenu* popup) { self->Add(&Required(popup)); }>()),
        Method("procedure Remove(Popup: TPopupMenu);",
               MakeMethodAdaptor<[](TPopupList* self, TPopupMenu* popup) { self->Remove(popup); }>()),
        Class(&TMenuItemStack::StaticClass()),
        Method(PlainCreateHeading, PlainConstructor()),
        Method("procedure ClearItem(AItem: TMenuItem);",
               MakeMethodAdaptor<[](TMenuItemStack* self, TMenuItem* item) { self->ClearItem(item); }>()),
    };
}

TBindingTable MenusTable() {
    // The Namespace row leads, so the classes appended below belong to Menus; this unit declares
    // nothing at the top level.
    TBindingTable table{Namespace("Menus")};
    Append(table, MenuItemRows());
    Append(table, MenuRows());
    Append(table, ListRows());
    return table;
}

// Receives the function that builds the rows, not the rows themselves.
TBindingUnit Menus("Menus", &MenusTable);

}  // namespace
}  // namespace menus_unit

// Stands outside menus_unit, so other code finds the unit under a plain name. The address of a
// static object is a constant, so the pointer is set before any dynamic initialisation runs,
// possibly earlier than the unit it points to is constructed.
TBindingUnit* const MenusUnit = &menus_unit::Menus;
