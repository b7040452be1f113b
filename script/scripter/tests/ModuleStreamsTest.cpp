// Compiled modules and programs: saved, loaded into a fresh component and run without their
// source; damaged and hostile records refused with the engine left as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Exception.h"
#include "framework/core/Component.h"
#include "framework/core/FileStream.h"
#include "framework/core/FilerErrors.h"
#include "framework/core/MemoryStream.h"
#include "framework/core/Properties.h"
#include "script/engine/ClassList.h"
#include "script/engine/EngineFailure.h"
#include "script/engine/EngineStreams.h"
#include "script/engine/Operations.h"
#include "script/scripter/Languages.h"
#include "script/scripter/ModuleStreams.h"
#include "script/scripter/ScriptComponent.h"
#include "script/scripter/tests/DezAScripter.h"
#include "script/scripter/tests/HostForm.h"

namespace {

// A component with its dezA language; printed texts and shown errors are kept.
class THost : public TComponent {
public:
    // Both handlers capture this host and write to its Log, so a host has to stay at its address
    // for as long as its engine may print. A script error becomes one entry such as "error@lib:7",
    // the module and the line, which lets a test compare output and errors in one list.
    THost() : TComponent(nullptr) {
        Scripter = CreateDezAScripter(*this);
        Engine().OnPrint = [this](TObject*, const std::string& s) { Log.push_back(s); };
        Engine().OnShowError = [this](TObject*) {
            Log.push_back("error@" + Scripter->GetErrorModuleName() + ":" + std::to_string(Scripter->GetErrorLine()));
        };
    }
    TVOVBaseScripter& Engine() { return Scripter->Scripter(); }
    // Adds the modules (name, text) and compiles them.
    bool CompileModules(const std::vector<std::pair<std::string, std::string>>& modules) {
        // The order of the pairs matters: the first module is the one whose statements an unnamed
        // Run executes.
        for (const auto& [name, text] : modules) {
            LoadModule(*Scripter, name, text);
        }
        return Scripter->Compile(false);
    }
    // Returns the output of this run alone, as the log is emptied first. Tests that run a module
    // by name clear Log themselves before they call Run.
    std::vector<std::string> RunAll() {
        Log.clear();
        Scripter->Run(0, "", 0);
        return Log;
    }

    ROvaVuzozude* Scripter;
    std::vector<std::string> Log;
};

class ModuleStreams : public ComponentTest {
protected:
    static std::string Bytes(TMemoryStream& stream) { return std::string(stream.Bytes()); }
    // Replaces the content and goes back to the start, because the loaders read from the current
    // position and a write leaves it at the end.
    static void Fill(TMemoryStream& stream, const std::string& bytes) {
        stream.Clear();
        stream.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        stream.SetPosition(0);
    }
};

// A short string is stored with a single length byte, which cannot hold 300, so this one needs
// another stored form. It must be defined before kProgram, which is built from it at start-up.
const std::string kLongText(300, 'w');

// Routines, globals, constants of every plain kind and a string longer than 255 bytes.
const std::string kProgram =
    "function twice(n) { return n * 2; }\n"
    "function tag(s = \"dflt\") { return s + \"!\"; }\n"
    "int total = 0;\n"
    "for (int i = 1; i <= 4; i++) total = total + i;\n"
    "print twice(21);\n"
    "print total;\n"
    "print 2.5 * 2;\n"
    "print tag(\"x\");\n"
    "print tag();\n"
    "print \"" + kLongText + "\";\n"
    "print true;\n";

}  // namespace

TEST_F(ModuleStreams, AProgramSavedRunsFromItsStreamWithoutSource) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", kProgram}}));
    const std::vector<std::string> expected = original.RunAll();
    // The loop adds 1 + 2 + 3 + 4 = 10, and 2.5 * 2 prints as "5" with no decimals. The source run
    // is checked first, so that the loaded run is compared with a known result.
    ASSERT_EQ(expected, (std::vector<std::string>{"42", "10", "5", "x!", "dflt!", kLongText, "true"}));
    TMemoryStream stream;
    original.Scripter->SaveToStream(stream);

    THost fresh;
    stream.SetPosition(0);
    fresh.Scripter->LoadFromStream(stream);
    const TVOVModule* module = fresh.Engine().Modules.FindModule("main");
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->IsSource);
    EXPECT_EQ(module->LanguageName, "dezA");
    // Nothing calls Compile on the loaded component; Run prepares the loaded code itself.
    EXPECT_EQ(fresh.RunAll(), expected);
    EXPECT_FALSE(fresh.Scripter->IsError());
    // One record is expected because tag's s is the program's only parameter with a default.
    // Without it, tag() could not print "dflt!".
    ASSERT_EQ(fresh.Engine().DefaultParameters.Count(), 1);
    EXPECT_EQ(fresh.Engine().DefaultParameters.GetRecord(0).Value.Text(), "dflt");
}

namespace {

// Byte offsets of the fields of a compiled-module file of one record, found by walking it.
struct TRecordLayout {
    // The file starts with four words: the module count at 0, the record's size at 4, then these
    // two. The other offsets depend on the content and are filled in by Walk, where 0 means not
    // found yet.
    std::int64_t Version = 8;
    std::int64_t ExtraData = 12;
    std::int64_t S1 = 0;
    std::int64_t JumpTarget = 0;
    std::int64_t SymbolFirst = 0;
    std::int64_t RoutineKind = 0;
    std::int64_t RoutineLevel = 0;
    std::int64_t RoutineRow = 0;
    std::int64_t ConstantType = 0;
    std::int64_t EntryRows = 0;
};

// An id list is a count followed by that many 4-byte ids: a count of 3 skips 12 bytes after the
// count itself.
void SkipIds(TStream& s) {
    const std::int32_t count = LoadInteger(s);
    s.SetPosition(s.Position() + 4 * static_cast<std::int64_t>(count));
}

// Reads the record in the order it is stored and notes where the fields to be damaged begin. Most
// pieces have no stored length, so each must be stepped over exactly; one wrong size puts every
// later offset out. Any change to the saved format has to be followed here. The root id is needed
// because root members carry extra bytes.
TRecordLayout Walk(const std::string& bytes, std::int32_t root) {
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(16);
    TRecordLayout at;
    // The strings are the module's name, its file name and its language. The line count and the
    // list of namespaces follow.
    for (int i = 0; i < 3; ++i) LoadString(s);
    LoadInteger(s);
    SkipIds(s);
    at.S1 = s.Position();
    // Steps over six words: the first and last symbol, row and class of the module.
    s.SetPosition(s.Position() + 24);
    const std::int32_t from = LoadInteger(s);
    const std::int32_t to = LoadInteger(s);
    // The range includes both ends. Each row has a fixed part of 24 bytes, with the operation in
    // the first word and the jump target in the second.
    for (std::int32_t row = from; row <= to; ++row) {
        const std::int64_t rowAt = s.Position();
        const std::int32_t op = LoadInteger(s);
        s.SetPosition(rowAt + 24);
        // Keeps the first jump alone. The for loop in kProgram makes sure that there is one to
        // find.
        if ((op == OP_GO || op == OP_GO_FALSE || op == OP_GO_TRUE || op == OP_GO_FALSE_EX || op == OP_GO_TRUE_EX) &&
            at.JumpTarget == 0) at.JumpTarget = rowAt + 4;
        // These two operations store strings after the fixed part, two for the first and three for
        // the second. They have to be read, or the next row would be looked for in the middle of a
        // string.
        if (op == OP_CREATE_DYNAMIC_ARRAY_TYPE) LoadString(s), LoadString(s);
        if (op == OP_ON_USES) LoadString(s), LoadString(s), LoadString(s);
    }
    SkipIds(s);
    SkipIds(s);
    at.SymbolFirst = s.Position();
    const std::int32_t first = LoadInteger(s);
    const std::int32_t last = LoadInteger(s);
    LoadInteger(s);
    std::vector<std::pair<std::int32_t, std::int32_t>> kindsAndLevels;
    // An entry is 54 fixed bytes and then the symbol's name. The level is the word at 12 and the
    // kind the word at 32, so the position is set from the entry's start each time.
    for (std::int32_t id = first; id <= last; ++id) {
        const std::int64_t entryAt = s.Position();
        s.SetPosition(entryAt + 12);
        const std::int32_t level = LoadInteger(s);
        s.SetPosition(entryAt + 32);
        const std::int32_t kind = LoadInteger(s);
        if (kind == KindSUB && at.RoutineKind == 0) {
            at.RoutineKind = entryAt + 32;
            at.RoutineLevel = entryAt + 12;
        }
        // Kept for the class and value pieces below, which do not repeat them. The entry of a
        // symbol is found at its id minus the first id.
        kindsAndLevels.emplace_back(kind, level);
        s.SetPosition(entryAt + 54);
        LoadString(s);
    }
    const std::int32_t classes = LoadInteger(s);
    // A class is three strings, its id, 9 bytes, a member count with 25 bytes for each member, and
    // a list of ids.
    for (std::int32_t c = 0; c < classes; ++c) {
        for (int i = 0; i < 3; ++i) LoadString(s);
        const std::int32_t classID = LoadInteger(s);
        s.SetPosition(s.Position() + 9);
        const std::int32_t members = LoadInteger(s);
        s.SetPosition(s.Position() + 25 * static_cast<std::int64_t>(members));
        SkipIds(s);
        const std::int32_t level = kindsAndLevels.at(static_cast<std::size_t>(classID - first)).second;
        // A class standing in the root or inside a class of this same module carries one more
        // 25-byte member record. The bounds test comes before the lookup, as a level may lie
        // outside the module's own ids.
        const bool nested = level == root || (level >= first && level <= last &&
                                              kindsAndLevels.at(static_cast<std::size_t>(level - first)).first == KindTYPE);
        if (nested) s.SetPosition(s.Position() + 25);
    }
    // The values follow in the order of the symbols, with no tag of their own, so the kind and
    // level remembered above decide how many bytes belong to each.
    for (const auto& [kind, level] : kindsAndLevels) {
        if (kind == KindVAR && level == root) {
            // A root variable has a word that says whether another 25 bytes follow; a variable at
            // another level stores nothing here.
            if (LoadInteger(s) != 0) s.SetPosition(s.Position() + 25);
        } else if (kind == KindCONST) {
            const std::int64_t valueAt = s.Position();
            const std::int32_t type = LoadInteger(s);
            if (type == varString) LoadString(s);
            else s.SetPosition(s.Position() + 16);
            // Takes the first constant that is not a string, one whose value fills a fixed 16
            // bytes. The noted offset is that of its type word.
            if (type != varString && at.ConstantType == 0) at.ConstantType = valueAt;
        } else if (kind == KindSUB) {
            // A routine stores its starting row, and one in the root adds its 25-byte member
            // record. The first routine's row is the one that gets damaged.
            if (at.RoutineRow == 0) at.RoutineRow = s.Position();
            LoadInteger(s);
            if (level == root) s.SetPosition(s.Position() + 25);
        }
    }
    at.EntryRows = s.Position();
    return at;
}

// Writes the low byte first, as the file stores its words: 100000, or 0x186A0, becomes A0 86 01
// 00. The text must already reach four bytes past the offset, since nothing is appended.
void PutWord(std::string& bytes, std::int64_t at, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(at + i)] = static_cast<char>(value >> (8 * i));
}

// What a load may change in an engine.
struct TEngineCounts {
    std::int32_t Symbols, Rows, MemBound;
    int Classes, RootMembers, EntryRows, Defaults;
    bool operator==(const TEngineCounts&) const = default;
};

// Looks up the root namespace's class and uses it without a check, so it has to exist when this is
// called. Root members and entry rows are counted separately because a load adds to the root as
// well as to the global tables.
TEngineCounts CountsOf(TVOVBaseScripter& engine) {
    const TVOVClassRec& root = *engine.Classes.FindClass(engine.Symbols.RootNamespaceID());
    return {engine.Symbols.Card(), engine.Rows.Card, engine.Symbols.MemBoundVar(), engine.Classes.Count(),
            root.MemberList.Count(), root.StaticInitList.Count(), engine.DefaultParameters.Count()};
}

}  // namespace

TEST_F(ModuleStreams, DamagedRecordsAreRefusedAndTheEngineStaysAsItWas) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", kProgram}}));
    TMemoryStream good;
    // The result is the index of the saved module, here 0; a name that is not found gives -1.
    ASSERT_EQ(original.Scripter->SaveModuleToStream("main", good), 0);
    const std::string bytes = Bytes(good);
    const std::int32_t root = original.Engine().Symbols.RootNamespaceID();
    const TRecordLayout at = Walk(bytes, root);
    // An offset of 0 would mean that Walk found no such field, and the damage would then hit the
    // module count at the start of the file instead of its target.
    ASSERT_NE(at.JumpTarget, 0);
    ASSERT_NE(at.RoutineRow, 0);
    ASSERT_NE(at.ConstantType, 0);
    const std::string corrupt = "Corrupt compiled module";
    // Each row overwrites one word of a good record and leaves the rest intact, so the message can
    // be traced to that field alone. The version and the extra data have messages of their own;
    // the other damages share one.
    const struct {
        const char* Name;
        std::int64_t Offset;
        std::int32_t Value;
        std::string Message;
    } damages[] = {
        {"another version", at.Version, 7, "Incorrect compiled module version 7. Expected 1"},
        {"extra data without a reader", at.ExtraData, 40, "Compiled module has extra data"},
        {"first symbol among the reserved ids", at.S1, 3, corrupt},
        {"jump past the module's rows", at.JumpTarget, 100000, corrupt},
        {"symbol piece unlike the header", at.SymbolFirst, 5, corrupt},
        {"unknown symbol kind", at.RoutineKind, 99, corrupt},
        {"level past the loaded ids", at.RoutineLevel, 100000, corrupt},
        {"unknown host definition as level", at.RoutineLevel, -900000, corrupt},
        {"routine starting outside the module", at.RoutineRow, 100000, corrupt},
        {"constant holding raw object bytes", at.ConstantType, 9, corrupt},
        {"entry rows past the end", at.EntryRows, 0x7FFFFFFF, corrupt},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.Name);
        std::string damaged = bytes;
        PutWord(damaged, damage.Offset, damage.Value);
        // A new host for each damage keeps one refused load from influencing the next.
        THost host;
        TMemoryStream stream;
        Fill(stream, damaged);
        // Taking in the stream does not fail on these damages. They come to light when the
        // module's image is loaded into the engine below.
        host.Scripter->LoadFromStream(stream);
        TVOVBaseScripter& engine = host.Engine();
        engine.AddDefs();
        engine.AddLocalDefs();
        // Counted after the definitions have been added, so that a difference can come from the
        // refused load and nothing else. The comparison afterwards shows that whatever the load
        // had added was taken back.
        const TEngineCounts before = CountsOf(engine);
        try {
            engine.LoadCompiledModule(*engine.Modules.FindModule("main"));
            ADD_FAILURE() << "loaded";
        } catch (const TZOVOrovuzFailure& e) {
            EXPECT_EQ(e.Message(), damage.Message);
        }
        EXPECT_TRUE(CountsOf(engine) == before);
        EXPECT_FALSE(engine.PrecompiledCodeLoaded);
    }
}

TEST_F(ModuleStreams, CutFilesAddNoModule) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", kProgram}}));
    TMemoryStream good;
    original.Scripter->SaveModuleToStream("main", good);
    const std::string bytes = Bytes(good);
    // The cuts begin with an empty file and go up in steps of 13 bytes, staying below the full
    // size, so they fall in many different fields and the complete file is not among them.
    for (std::size_t cut = 0; cut < bytes.size(); cut += 13) {
        SCOPED_TRACE(cut);
        THost host;
        TMemoryStream stream;
        Fill(stream, bytes.substr(0, cut));
        EXPECT_ANY_THROW(host.Scripter->LoadFromStream(stream));
        EXPECT_EQ(host.Engine().Modules.Count(), 0);
    }
}

TEST_F(ModuleStreams, AVersionMismatchEscapesCompile) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", "print 1;"}}));
    TMemoryStream good;
    original.Scripter->SaveModuleToStream("main", good);
    std::string damaged = Bytes(good);
    // Offset 8 is the version word, after the module count and the record size.
    PutWord(damaged, 8, 2);
    THost host;
    TMemoryStream stream;
    Fill(stream, damaged);
    host.Scripter->LoadFromStream(stream);
    try {
        // The failure leaves Compile as an exception; it is not turned into a false result.
        // Callers that load compiled files need a handler around the call.
        host.Scripter->Compile(false);
        ADD_FAILURE() << "compiled";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Incorrect compiled module version 2. Expected 1");
    }
    Fill(stream, damaged);
    try {
        // This call checks the version before it answers, whereas GetCompiledModuleVersion below
        // returns the foreign version as it stands and puts the position back to 0.
        GetExtraDataPos(stream);
        ADD_FAILURE() << "no failure";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Incorrect compiled module version 2. Expected 1");
    }
    stream.SetPosition(0);
    EXPECT_EQ(GetCompiledModuleVersion(stream), 2);
    EXPECT_EQ(stream.Position(), 0);
    // The version is read from a fixed place in the file, so a stream at another position is
    // refused instead of being rewound.
    stream.SetPosition(4);
    try {
        GetCompiledModuleVersion(stream);
        ADD_FAILURE() << "no failure";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Stream position must be equal 0");
    }
}

namespace {

// The same, working in a folder of its own.
class ModuleFiles : public ModuleStreams {
protected:
    // The folder is named after the running test, which keeps the tests of this fixture apart, and
    // leftovers of an earlier run are removed before it is made. The tests can use bare file names
    // because the folder becomes the current one.
    ModuleFiles() {
        Saved = std::filesystem::current_path();
        Folder = std::filesystem::temp_directory_path() /
                 (std::string("tess-modules-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::filesystem::current_path(Folder);
    }
    // The old folder is restored before the removal, since some systems refuse to delete the
    // current folder of a process.
    ~ModuleFiles() override {
        std::filesystem::current_path(Saved);
        std::filesystem::remove_all(Folder);
    }
    static void Write(const std::string& name, const std::string& bytes) {
        // Binary mode keeps the bytes as given on every platform. The unnamed stream closes at the
        // end of the statement, so the file is complete when the caller goes on.
        std::ofstream(name, std::ios::binary) << bytes;
    }
    std::filesystem::path Saved;
    std::filesystem::path Folder;
};

const std::string kLibrary =
    "print 1;\n"
    "namespace Lib { } int offset = 5;\n"
    "print 2;\n"
    "function g() {\n"
    "  return offset;\n"
    "}\n"
    "print 1 % 0;\n";

}  // namespace

TEST_F(ModuleFiles, AUsedCompiledFileRunsAndItsErrorsNamePlaceholderLines) {
    {
        // The block ends the original before the file is used, so that the library can come from
        // lib.bin alone.
        THost original;
        ASSERT_TRUE(original.CompileModules({{"lib", kLibrary}}));
        original.Scripter->SaveModuleToFile("lib", "lib.bin");
        EXPECT_EQ(original.Scripter->SaveModuleToStream("nothing", *std::make_unique<TMemoryStream>()), -1);
    }
    THost host;
    EXPECT_TRUE(host.Engine().IsCompiledScript("lib.bin"));
    ASSERT_TRUE(host.CompileModules({{"main", "using Lib in \"lib.bin\";\nprint g();"}}));
    const TVOVModule* lib = host.Engine().Modules.FindModule("lib");
    ASSERT_NE(lib, nullptr);
    EXPECT_FALSE(lib->IsSource);
    // The line count comes from the header. With no source to be found, each line is filled with
    // its index counted from 0, so Strings(4) is "##4##".
    EXPECT_EQ(lib->Count(), 7);
    EXPECT_EQ(lib->Strings(4), "##4##");
    // The library's global starts with its initialiser, which moved with the library's rows.
    EXPECT_EQ(host.RunAll(), std::vector<std::string>{"5"});
    host.Log.clear();
    host.Scripter->Run(0, "lib", 0);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"1", "2", "error@lib:7"}));
    EXPECT_EQ(host.Engine().ErrorRecord().Line, "##6##");
}

// A library compiled as the program starts its globals where they stand, each effect once; used
// from its file by another program, whose main code is not the library's, they start through
// static initialisation instead.
TEST_F(ModuleFiles, AUsedCompiledFileStartsTheGlobalsItsOwnRunStartsWhereTheyStand) {
    // The call f() prints "f" and gives 3, so box holds 3 and 2, and with k.w at 4 the sum is 3 +
    // 2 + 4 = 9. The "f" shows when, and how many times, the initialiser ran.
    const std::string library =
        "namespace Lib { }\nfunction f() { print \"f\"; return 3; }\nint offset = f();\n"
        "var box = [offset, 2];\nclass K { int w = 4; }\nK k = new K();\n"
        "function sum() { return box[0] + box[1] + k.w; }\nprint sum();";
    {
        THost original;
        ASSERT_TRUE(original.CompileModules({{"lib", library}}));
        EXPECT_EQ(original.RunAll(), (std::vector<std::string>{"f", "9"}));
        original.Scripter->SaveModuleToFile("lib", "lib.bin");
    }
    THost host;
    ASSERT_TRUE(host.CompileModules({{"main", "using Lib in \"lib.bin\";\nprint sum();"}}));
    // The second run must print the same again: the globals are started anew for each run, and f
    // is called once in each.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(host.RunAll(), (std::vector<std::string>{"f", "9"})) << "run " << run;
}

TEST_F(ModuleFiles, TheSourceComesFromTheHostOrTheFileWhenThereIsOne) {
    Write("lib.pc", kLibrary);
    TMemoryStream stream;
    {
        THost original;
        original.Scripter->AddModule("lib", "dezA");
        // The name of the file is remembered with the module and saved in its header, which is how
        // a later load can find the text.
        original.Scripter->AddCodeFromFile("lib", "lib.pc");
        ASSERT_TRUE(original.Scripter->Compile(false));
        original.Scripter->SaveToStream(stream);
    }
    THost fromFile;
    stream.SetPosition(0);
    fromFile.Scripter->LoadFromStream(stream);
    // The real third line, and not "##2##", shows that the text was read from lib.pc in the
    // current folder.
    EXPECT_EQ(fromFile.Engine().Modules.FindModule("lib")->Strings(2), "print 2;");
    THost fromHost;
    std::vector<std::string> asked;
    // With a handler set, its text is used although lib.pc is there too. It must be set before
    // LoadFromStream, which already asks for the source.
    fromHost.Engine().OnLoadSourceCode = [&](TObject*, const std::string& module, const std::string& file, std::string& source) {
        asked.push_back(module + " " + file);
        source = "one\ntwo";
    };
    stream.SetPosition(0);
    fromHost.Scripter->LoadFromStream(stream);
    EXPECT_EQ(asked, std::vector<std::string>{"lib lib.pc"});
    // The handler's line ends are normalised: "one\ntwo" is held as two lines that each end with
    // CR LF.
    EXPECT_EQ(fromHost.Engine().Modules.FindModule("lib")->GetTextStr(), "one\r\ntwo\r\n");
}

TEST_F(ModuleFiles, CompiledFilesAreToldFromSources) {
    {
        THost original;
        ASSERT_TRUE(original.CompileModules({{"lib", kLibrary}}));
        original.Scripter->SaveModuleToFile("lib", "lib.bin");
    }
    // Shift-JIS text at the start of a comment gives a fourth byte of 0x80 or above.
    Write("sjis.pc", "// \x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82\xa8\nprint 1;");
    // Too short to hold even the first word of a compiled file.
    Write("short.pc", "\x01\0");
    Write("letters.pc", "print 1;");
    THost host;
    // The test looks at the start of the content, not at the extension. A file that does not exist
    // simply gives false, with no exception.
    EXPECT_TRUE(host.Engine().IsCompiledScript("lib.bin"));
    for (const char* name : {"sjis.pc", "short.pc", "letters.pc", "missing.bin"})
        EXPECT_FALSE(host.Engine().IsCompiledScript(name)) << name;
}

TEST_F(ModuleStreams, ExtraDataIsWrittenAfterTheHeaderAndReadBack) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"main", "print 3;"}}));
    original.Engine().OnWriteExtraData = [](TObject*, TStream& stream, const std::string& module) {
        SaveString("extra of " + module, stream);
    };
    TMemoryStream stream;
    original.Scripter->SaveModuleToStream("main", stream);
    // The record starts after the count; its header after size, version and extra-data position.
    stream.SetPosition(0);
    // The strings "main" and "dezA" take 6 bytes each, a tag, a length and four characters, and
    // the empty file name takes 2. With the two counts and the six range words this gives 4 + 12 +
    // 6 + 2 + 6 + 4 + 4 + 24 = 62.
    const std::int32_t header = 4 + 12 + 6 + 2 + 6 + 4 + 4 + 24;
    EXPECT_EQ(GetExtraDataPos(stream), header);
    EXPECT_EQ(stream.Position(), 0);

    THost withReader;
    std::string read;
    // The handler has to read what the writer stored, in the same form: one SaveString is matched
    // by one LoadString.
    withReader.Engine().OnReadExtraData = [&](TObject*, TStream& s, const std::string& module) {
        read = LoadString(s) + " read by " + module;
    };
    stream.SetPosition(0);
    withReader.Scripter->LoadFromStream(stream);
    // The run comes before the check of read, because the extra data is handed over when the image
    // is loaded and not by LoadFromStream.
    EXPECT_EQ(withReader.RunAll(), std::vector<std::string>{"3"});
    EXPECT_EQ(read, "extra of main read by main");

    THost withoutReader;
    stream.SetPosition(0);
    withoutReader.Scripter->LoadFromStream(stream);
    try {
        // Without a handler nothing can tell what the extra bytes mean, so the load is refused
        // instead of skipping them.
        withoutReader.Scripter->Compile(false);
        ADD_FAILURE() << "compiled";
    } catch (const TZOVOrovuzFailure& e) {
        EXPECT_EQ(e.Message(), "Compiled module has extra data");
    }
}

TEST_F(ModuleStreams, TheModuleFileLayout) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"m", "print 3;"}}));
    const TVOVModule& m = *original.Engine().Modules.FindModule("m");
    TMemoryStream stream;
    original.Scripter->SaveModuleToStream("m", stream);
    const std::string bytes = Bytes(stream);
    // Builds a word from its lowest byte up, independently of the stream code whose output is
    // being checked.
    const auto word = [](std::int32_t n) {
        return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16), static_cast<char>(n >> 24)};
    };
    // The count of one module, the record's size, the version and the extra-data position, where 0
    // means none. The size covers everything after the count, its own four bytes included.
    std::string head = word(1) + word(static_cast<std::int32_t>(bytes.size()) - 4) + word(1) + word(0);
    // The explicit lengths keep the zero byte in the empty file name from ending the text. "dezA"
    // is a literal of its own because its d would otherwise be read as one more hex digit of the
    // length byte.
    head += std::string("\x06\x01m", 3) + std::string("\x06\x00", 2) + std::string("\x06\x04" "dezA", 6);
    head += word(1) + word(0);  // one line, no namespaces
    for (std::int32_t n : {m.S1, m.S2, m.P1, m.P2, m.C1, m.C2}) head += word(n);
    head += word(m.P1) + word(m.P2);  // the code piece starts with its rows' range
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // No entry rows and no default parameters end it.
    EXPECT_EQ(bytes.substr(bytes.size() - 8), word(0) + word(0));
    // A program stream: the module count, the same record, the root's entry rows.
    TMemoryStream program;
    original.Scripter->SaveToStream(program);
    // A program therefore differs from a file of one module just by the word at its end, here a
    // count of 0.
    EXPECT_EQ(Bytes(program), bytes + word(0));
}

TEST_F(ModuleStreams, AProgramOfTwoModulesLoadsBothWithoutSource) {
    THost original;
    ASSERT_TRUE(original.CompileModules({{"first", "int a = 1;\nprint a;"}, {"second", "print \"two\";\nprint 2 + 2;"}}));
    TMemoryStream stream;
    original.Scripter->SaveToStream(stream);
    THost fresh;
    stream.SetPosition(0);
    fresh.Scripter->LoadFromStream(stream);
    ASSERT_EQ(fresh.Engine().Modules.Count(), 2);
    for (const char* name : {"first", "second"}) {
        const TVOVModule* module = fresh.Engine().Modules.FindModule(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_FALSE(module->IsSource) << name;
    }
    ASSERT_TRUE(fresh.Scripter->Compile(false));
    EXPECT_TRUE(fresh.Engine().PrecompiledCodeLoaded);
    const TVOVModule& second = *fresh.Engine().Modules.FindModule("second");
    const TVOVModule& saved = *original.Engine().Modules.FindModule("second");
    // In an empty component the rows go back to where they were. For the symbols only the length
    // of the range is compared, which leaves open whether the ids start at the same number.
    EXPECT_EQ(second.P1, saved.P1);
    EXPECT_EQ(second.S2 - second.S1, saved.S2 - saved.S1);
    // An unnamed run executes the first module alone; the second one's statements run when its
    // name is given.
    EXPECT_EQ(fresh.RunAll(), std::vector<std::string>{"1"});
    fresh.Log.clear();
    fresh.Scripter->Run(0, "second", 0);
    EXPECT_EQ(fresh.Log, (std::vector<std::string>{"two", "4"}));
}

namespace {

// A form whose handlers of the stream events are bound by name from a stored description.
class TStreamsHostForm : public TComponent {
    // Each handler notes its call together with the sender, so that one list shows the order of
    // the events and which component raised them. WriteExtra and ReadExtra must agree on the
    // stored form, here one string.
    TESS_CLASS(TStreamsHostForm)
public:
    explicit TStreamsHostForm(TComponent* owner) : TComponent(owner) {}
    void WriteExtra(TObject* sender, TStream& stream, const std::string& module) {
        Calls.push_back("write " + module + Named(sender));
        SaveString("extra", stream);
    }
    void ReadExtra(TObject* sender, TStream& stream, const std::string& module) {
        Calls.push_back("read " + module + " " + LoadString(stream) + Named(sender));
    }
    void LoadSource(TObject* sender, const std::string& module, const std::string& file, std::string& source) {
        Calls.push_back("source " + module + " " + file + Named(sender));
        source = "print 5;";
    }
    static std::string Named(TObject* sender) {
        // The cast is unchecked, so the events must pass a component, or null, as their sender.
        return sender ? " from " + static_cast<TComponent*>(sender)->Name() : " from nothing";
    }
    std::vector<std::string> Calls;
};

}  // namespace

const TClassInfo& TStreamsHostForm::StaticClass() {
    // The names given here are those on the right-hand side of the stored description. A handler
    // left out of the table could not be bound by name.
    static const TMethodEntry methods[] = {PublishedMethod<&TStreamsHostForm::WriteExtra>("WriteExtra"),
                                           PublishedMethod<&TStreamsHostForm::ReadExtra>("ReadExtra"),
                                           PublishedMethod<&TStreamsHostForm::LoadSource>("LoadSource")};
    static const TClassInfo info =
        ClassInfoOf<TStreamsHostForm>("TStreamsHostForm", &TComponent::StaticClass(), {}, methods);
    return info;
}

TEST_F(ModuleStreams, StreamEventsAreBoundByNameFromAStoredDescription) {
    TStreamsHostForm form(nullptr);
    ROvaVuzozude* scripter = ReadStoredForm(
        "object Form1: TStreamsHostForm\n"
        "  object ZirEvadirer1: ROvaVuzozude\n"
        "    OnReadExtraData = ReadExtra\n"
        "    OnWriteExtraData = WriteExtra\n"
        "    OnLoadSourceCode = LoadSource\n"
        "  end\n"
        "  object DezA1: TDezA\n"
        "  end\n"
        "end",
        form);
    ASSERT_NE(scripter, nullptr);
    std::vector<std::string> printed;
    scripter->Scripter().OnPrint = [&](TObject*, const std::string& s) { printed.push_back(s); };
    LoadMainModule(*scripter, "print 4;");
    ASSERT_TRUE(scripter->Compile(false));
    TMemoryStream stream;
    scripter->SaveToStream(stream);
    // Removes the compiled module, so that the "main" that runs below is the one read from the
    // stream.
    scripter->Scripter().Modules.Clear();
    stream.SetPosition(0);
    scripter->LoadFromStream(stream);
    // Prints 4, the saved code, although LoadSource supplied "print 5;" as the text: source given
    // for a loaded module is kept for display and is not compiled.
    scripter->Run(0, "", 0);
    EXPECT_FALSE(scripter->IsError()) << scripter->GetErrorDescription();
    EXPECT_EQ(printed, std::vector<std::string>{"4"});
    // The header is read when the record arrives and again when Compile loads the image.
    const std::string source = "source main  from ZirEvadirer1";
    // Saving raises the write event once. The extra data is read once, after the second request
    // for the source, when the image itself is loaded.
    EXPECT_EQ(form.Calls, (std::vector<std::string>{"write main from ZirEvadirer1", source, source,
                                                    "read main extra from ZirEvadirer1"}));
    EXPECT_EQ(scripter->Scripter().Modules.FindModule("main")->GetTextStr(), "print 5;\r\n");
}

namespace {

// Programs whose main module calls into the modules after it, which call each other. Only the
// first module's statements are the main program; the others' run when asked for by name.
struct TModulesCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Modules;
    std::vector<std::string> Printed;
};

// Traced through: g(2) is 12; h(3) is g(3) * 2 = 26, and g(1) is 11; make(4) doubles 4 to 8, and
// thrice(5) gives 15. Each case has a module "lib" that prints its name, which the run test below
// relies on.
const TModulesCase kModulesCases[] = {
    {"TwoModules",
     {{"main", "print \"main\";\nprint g(2);"}, {"lib", "print \"lib\";\nfunction g(n) { return n + 10; }"}},
     {"main", "12"}},
    {"ThreeModules",
     {{"main", "print h(3);\nprint g(1);"},
      {"lib", "print \"lib\";\nfunction g(n) { return n + 10; }"},
      {"lib2", "function h(n) { return g(n) * 2; }\nprint \"lib2\";"}},
     {"26", "11"}},
    // Parameters and locals typed by a class of a module loaded after theirs, and before.
    {"TypedByAnotherModulesClass",
     {{"main", "function twice(P p) { return p.k * 2; }\n"
               "function make(n) { P made = new P(); made.k = n; return twice(made); }\nprint make(4);\nprint thrice(5);"},
      {"lib", "print \"lib\";\nclass P { int k = 1; }"},
      {"lib2", "function thrice(n) { P made = new P(); made.k = n; return times3(made); }\n"
               "function times3(P p) { return p.k * 3; }"}},
     {"8", "15"}},
};

}  // namespace

TEST_F(ModuleStreams, ProgramsOfSeveralModulesLoadWhereTheirModulesNameEachOther) {
    for (const TModulesCase& c : kModulesCases) {
        SCOPED_TRACE(c.Name);
        THost original;
        ASSERT_TRUE(original.CompileModules(c.Modules)) << original.Scripter->GetErrorDescription();
        TMemoryStream stream;
        original.Scripter->SaveToStream(stream);

        // Into a fresh component, where the modules keep their places.
        THost fresh;
        stream.SetPosition(0);
        fresh.Scripter->LoadFromStream(stream);
        // Compile has to settle references in both directions, as main calls into modules that are
        // stored after it.
        EXPECT_TRUE(fresh.Scripter->Compile(false)) << fresh.Scripter->GetErrorDescription();

        // After a module compiled from source: every id and row moves.
        THost shifted;
        ASSERT_TRUE(shifted.CompileModules({{"first", "int unused = 1;\nprint \"first\";"}}));
        stream.SetPosition(0);
        shifted.Scripter->LoadFromStream(stream);
        EXPECT_TRUE(shifted.Scripter->Compile(false)) << shifted.Scripter->GetErrorDescription();
        // A higher first row proves that main really moved, so the references between the modules
        // had to be adjusted and not just copied.
        EXPECT_GT(shifted.Engine().Modules.FindModule("main")->P1, original.Engine().Modules.FindModule("main")->P1);
        EXPECT_EQ(shifted.RunAll(), std::vector<std::string>{"first"});

        // The main module alone names the library's routine, which no module brings then.
        TMemoryStream alone;
        // Saves main without the modules it calls. The stream is accepted, and the unresolved name
        // is refused at Compile as a corrupt module.
        original.Scripter->SaveModuleToStream("main", alone);
        THost lonely;
        alone.SetPosition(0);
        lonely.Scripter->LoadFromStream(alone);
        try {
            lonely.Scripter->Compile(false);
            ADD_FAILURE() << "compiled";
        } catch (const TZOVOrovuzFailure& e) {
            EXPECT_EQ(e.Message(), "Corrupt compiled module");
        }
    }
}

TEST_F(ModuleStreams, ProgramsOfSeveralModulesRunTheSameFromSourceAndLoaded) {
    for (const TModulesCase& c : kModulesCases) {
        SCOPED_TRACE(c.Name);
        THost original;
        ASSERT_TRUE(original.CompileModules(c.Modules)) << original.Scripter->GetErrorDescription();
        EXPECT_EQ(original.RunAll(), c.Printed);
        // The other modules' statements run when asked for by name.
        original.Log.clear();
        // Named runs add to the log, so it is cleared first; the single entry then shows that no
        // statement of main ran along.
        original.Scripter->Run(0, "lib", 0);
        EXPECT_EQ(original.Log, std::vector<std::string>{"lib"});
        TMemoryStream stream;
        original.Scripter->SaveToStream(stream);

        THost fresh;
        stream.SetPosition(0);
        fresh.Scripter->LoadFromStream(stream);
        EXPECT_EQ(fresh.RunAll(), c.Printed);

        THost shifted;
        ASSERT_TRUE(shifted.CompileModules({{"first", "int unused = 1;\nprint \"first\";"}}));
        stream.SetPosition(0);
        shifted.Scripter->LoadFromStream(stream);
        EXPECT_EQ(shifted.RunAll(), std::vector<std::string>{"first"});
        shifted.Log.clear();
        // The module compiled from source stands first here, so the loaded main no longer runs by
        // default and is asked for by name. Its output must match the original's even though its
        // ids and rows have moved.
        shifted.Scripter->Run(0, "main", 0);
        EXPECT_EQ(shifted.Log, c.Printed);
    }
}
