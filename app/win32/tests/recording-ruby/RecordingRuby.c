/* A stand-in for the Ruby 1.8 interpreter library, exporting the seven entry points the program
   uses. It records every call with its arguments, and "evaluates" a text of one call a line:
   a defined function's name followed by its arguments, each a quoted string (with \n and \"
   escapes) or an integer, separated by spaces, commas or parentheses. The functions are called
   back with strings this library makes. "raise" on a line, a call of an undefined function, a
   wrong number of arguments for a function of fixed arity, or a non-string argument converted
   with rb_string_value_cstr fail the evaluation as a raised error does. Built without
   rb_str_new when RECORDING_RUBY_LACKS_STR_NEW is defined. */
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define EXPORT __declspec(dllexport)

typedef uintptr_t VALUE;
typedef VALUE (*RubyFunction)();

enum { Qfalse = 0, Qnil = 4, TagRaise = 6, MaxFunctions = 16, MaxArguments = 16 };

/* A string value: a pointer to this, which no fixnum (odd) or special constant can be. */
typedef struct {
    uint32_t Marker;
    char* Text;
} RubyString;
static const uint32_t StringMarker = 0x52554259u;

static struct {
    char Name[32];
    RubyFunction Function;
    int Arity;
} Functions[MaxFunctions];
static int FunctionCount;

static char* Calls;
static size_t CallsLength;
static int PendingRaise;

static void Record(const char* format, ...) {
    char line[4096];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    const size_t length = strlen(line);
    Calls = realloc(Calls, CallsLength + length + 2);
    memcpy(Calls + CallsLength, line, length);
    CallsLength += length;
    Calls[CallsLength++] = '\n';
    Calls[CallsLength] = '\0';
}

static VALUE MakeString(const char* text, long length) {
    RubyString* s = malloc(sizeof *s);
    s->Marker = StringMarker;
    s->Text = malloc((size_t)length + 1);
    memcpy(s->Text, text, (size_t)length);
    s->Text[length] = '\0';
    return (VALUE)s;
}

static int IsString(VALUE value) {
    return value != Qnil && value != Qfalse && (value & 7) == 0 && ((RubyString*)value)->Marker == StringMarker;
}

EXPORT const char* recording_calls(void) { return Calls ? Calls : ""; }

EXPORT void recording_clear(void) {
    free(Calls);
    Calls = NULL;
    CallsLength = 0;
}

EXPORT void ruby_init(void) {
    Record("ruby_init()");
    FunctionCount = 0;
}

EXPORT void ruby_init_loadpath(void) { Record("ruby_init_loadpath()"); }

EXPORT void rb_define_global_function(const char* name, RubyFunction function, int arity) {
    Record("rb_define_global_function(%s, %d)", name, arity);
    if (FunctionCount == MaxFunctions) return;
    snprintf(Functions[FunctionCount].Name, sizeof Functions[FunctionCount].Name, "%s", name);
    Functions[FunctionCount].Function = function;
    Functions[FunctionCount].Arity = arity;
    ++FunctionCount;
}

EXPORT int ruby_cleanup(int code) {
    Record("ruby_cleanup(%d)", code);
    FunctionCount = 0;
    return 0;
}

EXPORT char* rb_string_value_cstr(VALUE* value) {
    if (!IsString(*value)) {
        Record("rb_string_value_cstr(not a string)");
        PendingRaise = 1;
        return "";
    }
    Record("rb_string_value_cstr(%s)", ((RubyString*)*value)->Text);
    return ((RubyString*)*value)->Text;
}

#ifndef RECORDING_RUBY_LACKS_STR_NEW
EXPORT VALUE rb_str_new(const char* text, long length) {
    Record("rb_str_new(%.*s)", (int)length, text);
    return MakeString(text, length);
}
#endif

/* One argument from *p: a quoted string or an integer (a fixnum); 0 at the end of the line. */
static int NextArgument(const char** p, VALUE* value) {
    while (**p == ' ' || **p == ',' || **p == '(' || **p == ')' || **p == '\t') ++*p;
    if (**p == '"') {
        char text[1024];
        size_t n = 0;
        for (++*p; **p && **p != '"' && n < sizeof text - 1; ++*p) {
            if (**p == '\\' && (*p)[1]) {
                ++*p;
                text[n++] = **p == 'n' ? '\n' : **p;
            } else {
                text[n++] = **p;
            }
        }
        if (**p == '"') ++*p;
        *value = MakeString(text, (long)n);
        return 1;
    }
    if ((**p >= '0' && **p <= '9') || **p == '-') {
        const long number = strtol(*p, (char**)p, 10);
        *value = ((VALUE)number << 1) | 1;
        return 1;
    }
    return 0;
}

/* Runs one line; 0 when it ran, TagRaise when it raised. */
static int RunLine(const char* line) {
    char name[32];
    size_t n = 0;
    while (*line == ' ' || *line == '\t') ++line;
    while ((*line == '_' || (*line >= 'a' && *line <= 'z') || (*line >= 'A' && *line <= 'Z')) && n < sizeof name - 1)
        name[n++] = *line++;
    name[n] = '\0';
    if (n == 0) return 0;
    if (strcmp(name, "raise") == 0) return TagRaise;
    VALUE argv[MaxArguments];
    int argc = 0;
    while (argc < MaxArguments && NextArgument(&line, &argv[argc])) ++argc;
    for (int i = 0; i < FunctionCount; ++i) {
        if (strcmp(Functions[i].Name, name) != 0) continue;
        Record("call %s(%d)", name, argc);
        PendingRaise = 0;
        if (Functions[i].Arity == -1) {
            ((VALUE(*)(int, VALUE*, VALUE))Functions[i].Function)(argc, argv, Qnil);
        } else if (Functions[i].Arity == 1 && argc == 1) {
            ((VALUE(*)(VALUE, VALUE))Functions[i].Function)(Qnil, argv[0]);
        } else {
            return TagRaise;  /* wrong number of arguments */
        }
        return PendingRaise ? TagRaise : 0;
    }
    return TagRaise;  /* undefined method */
}

EXPORT VALUE rb_eval_string_protect(const char* text, int* state) {
    /* Line ends are written as \r and \n, so that the record keeps one call a line. */
    char shown[4096];
    size_t n = 0;
    for (const char* c = text; *c && n < sizeof shown - 3; ++c) {
        if (*c == '\r' || *c == '\n') {
            shown[n++] = '\\';
            shown[n++] = *c == '\r' ? 'r' : 'n';
        } else {
            shown[n++] = *c;
        }
    }
    shown[n] = '\0';
    Record("rb_eval_string_protect(%s)", shown);
    *state = 0;
    const char* line = text;
    while (*line && *state == 0) {
        const char* end = strchr(line, '\n');
        const size_t length = end ? (size_t)(end - line) : strlen(line);
        char copy[4096];
        const size_t kept = length < sizeof copy - 1 ? length : sizeof copy - 1;
        memcpy(copy, line, kept);
        copy[kept] = '\0';
        if (kept && copy[kept - 1] == '\r') copy[kept - 1] = '\0';
        *state = RunLine(copy);
        line = end ? end + 1 : line + length;
    }
    return Qnil;
}
