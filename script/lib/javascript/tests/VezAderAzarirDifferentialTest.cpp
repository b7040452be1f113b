// vezAderAzarir scripts against the command-line interpreter of standard JavaScript (duk, from
// the duktape package): where the library follows the standard both print the same; where it
// deliberately differs, ours prints what the library promises and the standard result stands
// beside it. Native build only: the interpreter is not there under Wine.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "script/lib/javascript/tests/LibraryPrograms.h"
#include "script/lib/javascript/tests/PinnedDateZone.h"

namespace {

class AgainstStandardJavaScript : public LibraryPrograms {
protected:
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "the standard interpreter runs natively only";
#endif
    }

    // Under the zone TZ names (a POSIX zone text), read by the interpreter at its start.
    static std::string RunStandard(const std::string& text, const std::string& zone = "UTC0") {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "vezaderazarir_differential.js";
        std::ofstream(file) << text;
        std::FILE* pipe = popen(("TZ='" + zone + "' duk '" + file.string() + "' 2>&1").c_str(), "r");
        EXPECT_NE(pipe, nullptr) << "duk is missing: scripts/install-deps installs it";
        std::string output;
        char chunk[4096];
        while (pipe && std::fgets(chunk, sizeof chunk, pipe)) output += chunk;
        if (pipe) pclose(pipe);
        std::filesystem::remove(file);
        return output;
    }
};

// Scripts both run alike.
const char* const Agreeing[] = {
    "var o = new Object(); o.a = 1; o.b = 'x'; o.a = o.a + 1; print(o.a); print(o.b);",
    "print(parseInt('42abc')); print(parseInt('-3.9')); print(parseInt('  17')); print(isNaN(parseInt('abc')));",
    "print(parseFloat('2.5')); print(isNaN('abc')); print(isNaN('12')); print(isNaN(NaN));",
    "print(eval(5)); print(eval('1 + 2')); eval('var q = 7'); print(q + 1);",
    "function f(x) { var y = x + 1; return eval('x * y'); }\nprint(f(3));",
    "function g() { var n = 1; eval('n = n + 5'); return n; }\nprint(g());",
    "var b = new Boolean(); print(b.valueOf()); print(new Boolean('x').valueOf()); print(new Boolean(0).toString());",
    "function P(x) { this.x = x; }\nP.prototype.get = function () { return this.x; };\nprint(new P(4).get());",
    "try { eval(\"throw 'bad'\"); } catch (e) { print('caught ' + e); }\nprint(eval('3'));",
    "print(true.toString()); print(false.valueOf());",
    "eval('function twice(n) { return n * 2; }'); print(twice(21));",
    "print(eval(\"eval('6 * 7') + 1\"));",
    "function f(x) { return x * 3; }\nprint(eval('f(2)')); var s = 0; for (var i = 0; i < 2000; i++) s = s + eval('i % 7');\n"
    "print(s);",
    "var a = new Array(1, 2, 3); a.push(4); print(a.join('-')); print(a.length); print(a.pop());\n"
    "print(a.reverse().toString()); print(a.shift()); print(a);",
    "var a = new Array(3); print(a.length); a[5] = 'x'; print(a.length);\n"
    "print(new Array('a', 'b').concat('c', new Array('d')).toString()); print(new Array(3, 1, 2).sort().join());",
    "var s = 'Hello'; print(s.length); print(s.charAt(1)); print(s.charCodeAt(0)); print(s.toUpperCase());\n"
    "print(s.toLowerCase()); print(s.concat(' ', 'there')); print(new String('ab').length);",
    "print('a,b,,c'.split(',').length); print('a1b22c'.split(/[0-9]+/).join('|')); print('aXbX'.replace(/X/g, '-'));\n"
    "print('abc'.match(/b/).length);",
    "print(new Number('2.5') * 2); print(new Number(7).toString());",
    "print(Math.abs(-2.5)); print(Math.pow(2, 10)); print(Math.floor(-1.5)); print(Math.ceil(-1.5));\n"
    "print(Math.max(3, 7, 5)); print(Math.min(3, 7, 5)); print(Math.sqrt(16)); print(Math.round(Math.atan(10) * 10000));",
    "var add = new Function('a', 'b', 'return a + b'); var one = new Function('return 1');\n"
    "print(add(2, 3)); print(one()); print(add(one(), 4)); print(new Function('n', 'return n * n')(7));",
    "function make(k) { return new Function('n', 'return n + ' + k); }\nvar a = make(1); var b = make(10);\n"
    "print(eval('2 * 3')); print(a(5)); print(b(5)); print(new Function('a, b', 'return a - b')(9, 4));",
};

TEST_F(AgainstStandardJavaScript, AgreeWhereTheLibraryFollowsTheStandard) {
    const TPinnedDateZone utc(0);
    for (const char* text : Agreeing) EXPECT_EQ(Run(text), RunStandard(text)) << text;
}

// Dates under one zone on both sides: its minutes ahead of UTC for ours, its TZ text for the
// interpreter's.
struct TZonedScript {
    int MinutesAhead;
    const char* Zone;
    const char* Text;
};

const TZonedScript AgreeingDates[] = {
    {0, "UTC0",
     "var d = new Date(2024, 0, 31); print(d.getFullYear()); print(d.getMonth()); print(d.getDate()); print(d.getDay());\n"
     "print(d.getTime()); d.setHours(10); d.setMinutes(5, 6, 7); d.setDate(15); d.setMonth(1); d.setFullYear(2023);\n"
     "print(d.getHours()); print(d.getMinutes()); print(d.getSeconds()); print(d.getMilliseconds()); print(d.valueOf());"},
    {540, "JST-9",
     "var d = new Date(2024, 0, 1); d.setHours(3); print(d.getTimezoneOffset()); print(d.getUTCFullYear());\n"
     "print(d.getUTCMonth()); print(d.getUTCDate()); print(d.getUTCDay()); print(d.getUTCHours());\n"
     "d.setUTCHours(1); print(d.getHours()); d.setUTCFullYear(2020, 1, 29); print(d.getDate()); print(d.getMonth());"},
    {330, "IST-5:30",
     "var d = new Date(2024, 0, 1); print(d.getTimezoneOffset()); print(d.getUTCHours()); print(d.getUTCMinutes());\n"
     "print(d.getUTCDate()); d.setUTCMinutes(45); print(d.getMinutes());"},
};

TEST_F(AgainstStandardJavaScript, DatesAgreeUnderTheSameZone) {
    for (const TZonedScript& s : AgreeingDates) {
        const TPinnedDateZone zone(s.MinutesAhead);
        EXPECT_EQ(Run(s.Text), RunStandard(s.Text, s.Zone)) << s.Zone << ": " << s.Text;
    }
}

// Scripts where the library keeps a rule of its own: what it prints, and what the standard prints.
struct TDiffering {
    const char* Text;
    const char* Ours;
    const char* Standard;
};

const TDiffering Differing[] = {
    // parseInt reads a decimal floating-point number and ignores the radix.
    {"print(parseInt('2.5e3x'));", "2500\n", "2\n"},
    {"print(isNaN(parseInt('ff', 16)));", "true\n", "false\n"},
    // An own property named "prototype" is followed by every lookup.
    {"var p = new Object(); p.x = 1; var o = new Object(); o.prototype = p; print(o.x);", "1\n", "undefined\n"},
    // Every object has an own "constructor", which for-in lists.
    {"var o = {a: 1}; var names = ''; for (var k in o) names = names + k + ';'; print(names);", "constructor;a;\n",
     "a;\n"},
    // A write reaches the property where the lookup finds it, even in a prototype.
    {"function C() {}\nC.prototype.n = 1;\nvar a = new C(); var b = new C(); a.n = 5; print(b.n);", "5\n", "1\n"},
    // Text positions count from 1 (charAt and slice from 0), and slices include their end.
    {"print('abcabc'.indexOf('b')); print('abc'.search('c')); print('abcdef'.substr(2, 3));", "2\n3\nbcd\n", "1\n2\ncde\n"},
    {"print('abcdef'.slice(1, 3)); print(new Array(5, 1, 4).slice(0, 1).toString());", "bcd\n5,1\n", "bc\n5\n"},
    // push gives nothing back; sort compares by "<", so numbers sort as numbers.
    {"var a = new Array(); print(a.push(7) == null); print(new Array(10, 9, 1).sort().join());", "true\n1,9,10\n",
     "false\n1,10,9\n"},
    // Math.round takes a tie to the even neighbour.
    {"print(Math.round(0.5)); print(Math.round(2.5)); print(Math.round(3.5));", "0\n2\n4\n", "1\n3\n4\n"},
    // A replacement text is taken as it is; a text pattern is a regular expression.
    {"print('ab'.replace('a', '[$&]')); print('a.b'.split('.').length);", "[$&]b\n4\n", "[a]b\n2\n"},
    // new Function() is an empty object; text that does not compile gives undefined, not an error.
    {"print(typeof new Function()); print(typeof new Function('return 1'));", "object\nfunction\n", "function\nfunction\n"},
    {"try { print(new Function('return (') == null); } catch (e) { print('refused'); }", "true\n", "refused\n"},
};

// Dates under a zone nine hours ahead on both sides.
const TDiffering DifferingDates[] = {
    // The time value counts local milliseconds.
    {"print(new Date(1970, 0, 1).getTime());", "0\n", "-32400000\n"},
    // One argument is a day count since 1899-12-30; two give the current time.
    {"print(new Date(45322.5).getHours()); print(new Date(2024, 5).getFullYear() == 2024);", "12\nfalse\n", "9\ntrue\n"},
    // getYear gives the full year; setHours reads one argument; setters give nothing back.
    {"var d = new Date(2024, 0, 31); print(d.getYear()); d.setHours(10, 30); print(d.getMinutes());\n"
     "print(d.setDate(2) == null);",
     "2024\n0\ntrue\n", "124\n30\nfalse\n"},
    // The text is the short date and long time format.
    {"var d = new Date(2024, 0, 31); print(d.toString()); d.setHours(10); print(d.toGMTString());",
     "2024/01/31\n2024/01/31 1:00:00\n", "2024-01-31 00:00:00.000+09:00\n2024-01-31 01:00:00.000Z\n"},
};

TEST_F(AgainstStandardJavaScript, DifferWhereTheLibraryKeepsItsOwnRule) {
    for (const TDiffering& d : Differing) {
        EXPECT_EQ(Run(d.Text), d.Ours) << d.Text;
        EXPECT_EQ(RunStandard(d.Text), d.Standard) << d.Text;
    }
    const TPinnedDateZone zone(540);
    for (const TDiffering& d : DifferingDates) {
        EXPECT_EQ(Run(d.Text), d.Ours) << d.Text;
        EXPECT_EQ(RunStandard(d.Text, "JST-9"), d.Standard) << d.Text;
    }
}

}  // namespace
