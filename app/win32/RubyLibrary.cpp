/*
 * Loads a Ruby interpreter at run time and runs script text in it, so the program also works
 * without the library. LoadRubyLibrary fills a table of entry points, RunRubyScript calls through
 * that table, and the callbacks it defines send the script's output to message boxes and the
 * result pane. Module handle and table are shared by the whole file and change together: outside a
 * load, both are set or both are empty.
 */
#include "app/win32/RubyLibrary.h"

#include "framework/ui/WinApi.h"

#include <cstdint>
#include <string>

#include "app/win32/MainForm.h"
#include "framework/core/FileNames.h"
#include "framework/ui/Application.h"
#include "framework/ui/MessageDialogs.h"

namespace {

// An interpreter value: as wide as a pointer, whatever the interpreter's build.
using TRubyValue = std::uintptr_t;
// The embedding interface's false and nil.
constexpr TRubyValue RubyFalse = 0;
constexpr TRubyValue RubyNil = 4;

using TRubyFunction = TRubyValue (*)();
// Each field carries the name of the library export it is filled from, and its type must match
// that export's C signature, because the address is cast without a check.
struct TRubyEntries {
    void (*ruby_init)() = nullptr;
    void (*ruby_init_loadpath)() = nullptr;
    void (*rb_define_global_function)(const char* name, TRubyFunction function, int arity) = nullptr;
    TRubyValue (*rb_eval_string_protect)(const char* text, int* state) = nullptr;
    int (*ruby_cleanup)(int code) = nullptr;
    char* (*rb_string_value_cstr)(TRubyValue* value) = nullptr;
    TRubyValue (*rb_str_new)(const char* text, long length) = nullptr;
};

HMODULE RubyModule = nullptr;
TRubyEntries RubyCalls;

template <class F>
bool LookUpRubyEntry(F& entry, const char* name) {
    // RubyModule must be set before this runs. The address goes through void* to reach the entry's
    // own function type.
    entry = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(RubyModule, name)));
    return entry != nullptr;
}

// The interpreter may replace the value while converting it, so it gets the address of this local
// copy. The characters are copied into the result before the call returns.
std::string RubyText(TRubyValue value) { return RubyCalls.rb_string_value_cstr(&value); }

// With arity 1 the interpreter passes the receiver first and then the one argument; the receiver
// is not used.
TRubyValue RubyShowMessage(TRubyValue, TRubyValue text) {
    ShowMessage(RubyText(text));
    return RubyNil;
}

// p, puts and print: the arguments' texts joined with "," into the result pane, line by line.
TRubyValue RubyWriteToPane(int argc, TRubyValue* argv, TRubyValue) {
    std::string joined;
    // The comma goes before every argument but the first: the texts a, b and c give "a,b,c", and
    // no arguments give an empty text.
    for (int i = 0; i < argc; ++i) joined += (i ? "," : "") + RubyText(argv[i]);
    if (Form1) Form1->AddPaneLines(joined);
    return RubyFalse;
}

// The interface takes every function as one untyped kind; its arity tells the interpreter how to
// call it back.
template <class F>
TRubyFunction AsRubyFunction(F* function) {
    return reinterpret_cast<TRubyFunction>(reinterpret_cast<void (*)()>(function));
}

}  // namespace

std::string RubyLibraryPath() { return ExtractFilePath(Application->ExeName()) + "Macro\\msvcrt-ruby18.dll"; }

int LoadRubyLibrary(const std::string& path) {
    FreeRubyLibrary();
    RubyModule = LoadLibraryA(path.c_str());
    if (!RubyModule) return 0;
    // The chain stops at the first missing name, leaving the remaining entries null.
    const bool complete = LookUpRubyEntry(RubyCalls.ruby_init, "ruby_init") && LookUpRubyEntry(RubyCalls.ruby_init_loadpath, "ruby_init_loadpath") &&
                          LookUpRubyEntry(RubyCalls.rb_define_global_function, "rb_define_global_function") &&
                          LookUpRubyEntry(RubyCalls.rb_eval_string_protect, "rb_eval_string_protect") &&
                          LookUpRubyEntry(RubyCalls.ruby_cleanup, "ruby_cleanup") &&
                          LookUpRubyEntry(RubyCalls.rb_string_value_cstr, "rb_string_value_cstr") &&
                          LookUpRubyEntry(RubyCalls.rb_str_new, "rb_str_new");
    // Calling through a missing entry point would crash: such a library counts as absent.
    if (!complete) {
        FreeRubyLibrary();
        return 0;
    }
    return 1;
}

void FreeRubyLibrary() {
    if (RubyModule) FreeLibrary(RubyModule);
    RubyModule = nullptr;
    // The addresses point into the module just released, so they are cleared along with the
    // handle. Calling this with nothing loaded is harmless.
    RubyCalls = {};
}

bool RubyLibraryLoaded() { return RubyModule != nullptr; }

bool RunRubyScript(const std::string& text) {
    if (!RubyModule) return false;
    RubyCalls.ruby_init();
    RubyCalls.rb_define_global_function("ShowMessage", AsRubyFunction(&RubyShowMessage), 1);
    // Arity -1 makes the interpreter pass a count, an argument array and the receiver, which is
    // the parameter list of RubyWriteToPane.
    for (const char* name : {"p", "puts", "print"}) RubyCalls.rb_define_global_function(name, AsRubyFunction(&RubyWriteToPane), -1);
    RubyCalls.ruby_init_loadpath();
    // The protected call catches Ruby errors and reports them as a nonzero state; the value of the
    // script itself is dropped.
    int state = 0;
    try {
        RubyCalls.rb_eval_string_protect(text.c_str(), &state);
        RubyCalls.ruby_cleanup(0);
    } catch (...) {
        // A native exception skips the cleanup in the try block, so it is done here before the
        // failure is reported.
        RubyCalls.ruby_cleanup(0);
        return false;
    }
    return state == 0;
}
