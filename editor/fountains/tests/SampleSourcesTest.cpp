/*
 * Runs one sample file per language through its fountain and gathers the set of kinds that turn
 * up. That set is checked both ways: no kind outside the shared and the language's own ones may
 * appear, and each kind the sample is meant to show must appear.
 */
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "editor/fountains/BashFountain.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/DelphiFountain.h"
#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/IBFountain.h"
#include "editor/fountains/JavaFountain.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/TextFountain.h"
#include "editor/fountains/XMLFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

namespace {

// The kinds every parser shares.
const std::set<int> SharedKinds = {1, 3, 4, 6, 7, 8, 9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// ownKinds are allowed but need not turn up, while those in expected must. sample.sh, for example,
// may yield 52 and 53 but has to yield 50 and 51.
struct Sample {
    const char* file;
    std::unique_ptr<TFountain> fountain;
    std::set<int> ownKinds;
    std::set<int> expected;  // kinds the file is written to show
};

}  // namespace

// A real source file of each language, run row by row as the editor runs it, yields only the
// kinds its language defines, and the kinds that make the language its own.
TEST(SampleSources, EachLanguageYieldsOnlyItsOwnKinds) {
    Sample samples[] = {
        {"sample.c", std::make_unique<TCppFountain>(nullptr), {50, 51}, {3, 4, 6, 7, 11, 24, 25, 50, 51}},
        {"Sample.java", std::make_unique<TJavaFountain>(nullptr), {50}, {3, 6, 7, 11, 24, 25, 50}},
        {"sample.sh", std::make_unique<TBashFountain>(nullptr), {50, 51, 52, 53}, {6, 7, 11, 24, 25, 50, 51}},
        {"sample.sql", std::make_unique<TIBFountain>(nullptr), {}, {3, 4, 6, 11, 24}},
        {"sample.xml", std::make_unique<TXMLFountain>(nullptr), {50, 51, 52, 53, 54, 55}, {6, 25, 24, 50, 51, 52, 53, 54, 55}},
        {"sample.html", std::make_unique<THTMLFountain>(nullptr), {50, 51, 52, 53, 54, 55, 56},
         {6, 21, 22, 25, 24, 50, 51, 52, 53, 54, 55, 56}},
        {"sample.rb", std::make_unique<TRubyFountain>(nullptr), {51, 52, 53, 54, 55, 56, 57, 58, 60, 62, 63, 64},
         {3, 4, 7, 8, 23, 51, 52, 53, 54, 55, 56, 57, 58, 60, 62, 64}},
        {"sample.pas", std::make_unique<TDelphiFountain>(nullptr), {50, 51, 52}, {6, 7, 8, 11, 23, 24, 50, 52}},
        {"sample.txt", std::make_unique<TTextFountain>(nullptr), {51, 52, 53, 54},
         {7, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 51, 52}},
    };
    // Taken by reference, since the unique_ptr makes a Sample impossible to copy. It also keeps
    // the fountain alive for doc, which holds only a reference.
    for (Sample& sample : samples) {
        TTestDocument doc(*sample.fountain, SampleLines(sample.file));
        std::set<int> seen;
        for (int kind : doc.AllKinds()) seen.insert(kind);
        // Going over the set reports a stray kind once per file, not once per token.
        for (int kind : seen)
            EXPECT_TRUE(SharedKinds.count(kind) || sample.ownKinds.count(kind)) << sample.file << ": kind " << kind;
        // A sample that cannot be read gives no rows, so each of its expected kinds is reported
        // here too.
        for (int kind : sample.expected) EXPECT_TRUE(seen.count(kind)) << sample.file << ": no kind " << kind;
    }
}
