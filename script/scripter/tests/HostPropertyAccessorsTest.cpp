// A host property declared with reader and writer methods is read and written through them, so
// the host object sees every store a script makes and answers every read itself. A read with
// more indexes than its reader takes hands them to what the reader gave; a property without a
// reader or writer reads as nothing or ignores the store, leaving the machine's stack as it was.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "script/engine/TypedAdaptor.h"
#include "script/host/Registration.h"
#include "script/scripter/tests/HostForm.h"

namespace {

std::vector<std::string>* AccessLog = nullptr;

class TDial : public TComponent {
    TESS_CLASS(TDial)
public:
    explicit TDial(TComponent* owner) : TComponent(owner) {}
    std::int32_t GetLevel() {
        AccessLog->push_back("get " + std::to_string(Level));
        return Level;
    }
    void SetLevel(std::int32_t value) {
        AccessLog->push_back("set " + std::to_string(value));
        Level = value * 10;  // the host keeps its own form of the value
    }
    std::int32_t Level = 0;
};

// Titles by position; the default property, so a script indexes the object itself.
class TTitles : public TPersistent {
    TESS_CLASS(TTitles)
public:
    std::string GetTitle(std::int32_t index) const {
        if (index < 0 || index > 1) throw std::out_of_range("no such title");
        return index == 0 ? "Dune" : "Emma";
    }
};

// Books is an object, Label a text, Pick and Pages indexed properties (Pick's index has a
// default), Size read-only and Note write-only.
class TShelf : public TComponent {
    TESS_CLASS(TShelf)
public:
    explicit TShelf(TComponent* owner) : TComponent(owner) {}
    TTitles Books;
    std::string Note = "none";
    Variant Mark = Variant("abc");
};

}  // namespace

const TClassInfo& TDial::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TDial>("TDial", &TComponent::StaticClass());
    return info;
}

const TClassInfo& TTitles::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TTitles>("TTitles", &TPersistent::StaticClass());
    return info;
}

const TClassInfo& TShelf::StaticClass() {
    static const TClassInfo info = ClassInfoOf<TShelf>("TShelf", &TComponent::StaticClass());
    return info;
}

namespace {

class HostPropertyAccessorsTest : public ComponentTest {
protected:
    HostPropertyAccessorsTest() {
        RegisterClassType(&TDial::StaticClass(), -1, 0);
        RegisterMethod(&TDial::StaticClass(), "function GetLevel: Integer;",
                       MakeMethodAdaptor<[](TDial* self) { return self->GetLevel(); }>(), 0);
        RegisterMethod(&TDial::StaticClass(), "procedure SetLevel(Value: Integer);",
                       MakeMethodAdaptor<[](TDial* self, std::int32_t value) { self->SetLevel(value); }>(), 0);
        RegisterProperty(&TDial::StaticClass(), "property Level: Integer read GetLevel write SetLevel;", 0);
    }
};

}  // namespace

TEST_F(HostPropertyAccessorsTest, StoresAndReadsGoThroughTheHostMethods) {
    THostForm form("Dial.Level = 4;\nprint Dial.Level;\nDial.Level += 1;\nprint Dial.Level;");
    TDial dial(nullptr);
    std::vector<std::string> accesses;
    AccessLog = &accesses;
    form.Scripter->RegisterObject("Dial", &dial, -1);
    const std::string printed = form.RunPrinted();
    AccessLog = nullptr;
    EXPECT_EQ(printed, "40\n410\n");
    EXPECT_EQ(dial.Level, 410);
    EXPECT_EQ(accesses, (std::vector<std::string>{"set 4", "get 40", "get 40", "set 41", "get 410"}));
}

namespace {

class HostPropertyReadsTest : public ComponentTest {
protected:
    HostPropertyReadsTest() {
        RegisterClassType(&TTitles::StaticClass(), -1, 0);
        RegisterMethod(&TTitles::StaticClass(), "function GetTitle(Index: Integer): string;",
                       MakeMethodAdaptor<[](TTitles* self, std::int32_t index) { return self->GetTitle(index); }>(), 0);
        RegisterProperty(&TTitles::StaticClass(), "property Titles[Index: Integer]: string read GetTitle; default;", 0);
        RegisterClassType(&TShelf::StaticClass(), -1, 0);
        const TClass shelf = &TShelf::StaticClass();
        RegisterMethod(shelf, "function GetBooks: TTitles;", MakeMethodAdaptor<[](TShelf* self) { return &self->Books; }>(), 0);
        RegisterProperty(shelf, "property Books: TTitles read GetBooks;", 0);
        RegisterMethod(shelf, "function GetLabel: string;", MakeMethodAdaptor<[](TShelf*) { return std::string("Oak"); }>(), 0);
        RegisterProperty(shelf, "property Label: string read GetLabel;", 0);
        RegisterMethod(shelf, "function GetPick(Index: Integer = 1): string;",
                       MakeMethodAdaptor<[](TShelf* self, std::int32_t index) { return self->Books.GetTitle(index); }>(), 0);
        RegisterProperty(shelf, "property Pick[Index: Integer]: string read GetPick;", 0);
        RegisterMethod(shelf, "function GetPage(Index: Integer): string;",
                       MakeMethodAdaptor<[](TShelf* self, std::int32_t index) { return self->Books.GetTitle(index); }>(), 0);
        RegisterProperty(shelf, "property Pages[Index: Integer]: string read GetPage;", 0);
        RegisterMethod(shelf, "function GetSize: Integer;", MakeMethodAdaptor<[](TShelf*) { return 2; }>(), 0);
        RegisterProperty(shelf, "property Size: Integer read GetSize;", 0);
        RegisterMethod(shelf, "procedure SetNote(Value: string);",
                       MakeMethodAdaptor<[](TShelf* self, std::string value) { self->Note = std::move(value); }>(), 0);
        RegisterProperty(shelf, "property Note: string write SetNote;", 0);
        const auto markOffset = reinterpret_cast<const char*>(&Shelf.Mark) - reinterpret_cast<const char*>(&Shelf);
        RegisterField(shelf, "Mark", "Variant", static_cast<std::int32_t>(markOffset), 0);
    }

    std::string Run(const std::string& program) {
        THostForm form(program);
        form.Scripter->RegisterObject("Shelf", &Shelf, -1);
        return form.RunPrinted();
    }

    TShelf Shelf{nullptr};
};

}  // namespace

TEST_F(HostPropertyReadsTest, AReaderTakingFewerIndexesHandsThemToItsResult) {
    const std::pair<const char*, const char*> cases[] = {
        {"print Shelf.Books(1);", "Emma\n"},   // the result's default property
        {"print Shelf.Books[0];", "Dune\n"},
        {"print Shelf.Label(2);", "a\n"},      // a character of the text
        {"print Shelf.Pick(0);", "Dune\n"},    // a reader taking the index
        {"print Shelf.Pick;", "Emma\n"},       // its default completes the read
        {"var b = Shelf.Books; print b(1) + b[0];", "EmmaDune\n"},
    };
    for (const auto& [program, printed] : cases) EXPECT_EQ(Run(program), printed) << program;
}

// A reader with more parameters than the read has indexes is still given them, so a missing one
// is missing for the reader.
TEST_F(HostPropertyReadsTest, AReadWithIndexesNobodyTakesFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"print 1;\nprint Shelf.Size(1);\nprint 3;", "1\nerror@2: Property \"Size\" not found\n"},
        {"print 1;\nprint Shelf.Pages;\nprint 3;", "1\nerror@2: Not enough parameters\n"},
    };
    for (const auto& [program, printed] : cases) EXPECT_EQ(Run(program), printed) << program;
}

// A thousand indexed reads and stores would fill the machine's argument stack if the indexes
// stayed on it.
TEST_F(HostPropertyReadsTest, AMissingReaderOrWriterReadsNothingAndIgnoresStores) {
    const std::string printed = Run(
        "Shelf.Size = 5;\nprint Shelf.Size;\nprint Shelf.Note;\n"
        "var i; var n;\nfor (i = 0; i < 3000; i++) { Shelf.Size[1] = 5; n = Shelf.Note[1]; }\nprint 'done';");
    EXPECT_EQ(printed, "2\nnull\ndone\n");
    EXPECT_EQ(Shelf.Note, "none");
}

// A field takes no indexes: they go to its value, and a store writes the changed value back into
// the host's storage.
TEST_F(HostPropertyReadsTest, AFieldHandsItsIndexesToItsValue) {
    EXPECT_EQ(Run("print Shelf.Mark(2) + Shelf.Mark[3];\nShelf.Mark[1] = 'x';\nprint Shelf.Mark;"), "bc\nxbc\n");
    EXPECT_EQ(Shelf.Mark.Text(), "xbc");
}

