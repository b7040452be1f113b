// Colouring 10 MB row by row as the editor does it: renewing each row's start state from the row
// above (every edit), and cutting each row into coloured tokens from its stored start state
// (every repaint). Both run the fountain's parser once per row.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/JapaneseText.h"
#include "editor/RowAttributeStringList.h"
#include "editor/fountains/CppFountain.h"
#include "editor/fountains/FountainParser.h"
#include "editor/fountains/RubyFountain.h"
#include "editor/fountains/TextFountain.h"

namespace {

// A target rather than an exact size: the generated texts can run past it, so the rates are
// computed from TDocument::Bytes instead.
constexpr std::size_t TextSize = 10 * 1024 * 1024;

// Repeats `block` with every "@" replaced by a running number until `size` bytes.
std::string Repeat(const char* block, std::size_t size) {
    std::string out;
    // The size is tested only between whole blocks, so the text overruns by less than one block,
    // which the 4096 spare bytes take in without a reallocation.
    out.reserve(size + 4096);
    for (int round = 0; out.size() < size; ++round) {
        const std::string number = std::to_string(round);
        for (const char* p = block; *p; ++p) {
            // In round 12 "RING_SIZE_@" becomes "RING_SIZE_12", so the names differ from block to
            // block.
            if (*p == '@') out += number;
            else out.push_back(*p);
        }
    }
    return out;
}

// Japanese prose with reply quotes of several depths, comment lines, URLs and mail addresses.
std::string PlainText() {
    std::string prose = bench::JapaneseText(TextSize);
    std::string out;
    // The extra eighth is room for the prefixes added below.
    out.reserve(TextSize + TextSize / 8);
    std::size_t start = 0;
    for (int line = 0; start < prose.size(); ++line) {
        // Every prose line has to end in CR LF, the last one too, because the next start is taken
        // from the break found here.
        const std::size_t end = prose.find("\r\n", start);
        switch (line % 16) {
        case 3: out += "> "; break;
        case 4: out += ">> "; break;
        case 7: out += "# "; break;
        case 11: out += "http://www.example.org/path/page.html \x82\xa0 user@example.com "; break;
        default: break;
        }
        out.append(prose, start, end - start);
        out += "\r\n";
        start = end + 2;
    }
    return out;
}

// The opening comment covers four rows, so its state has to pass from row to row. In a raw string
// \n stays two characters of C source, and a closing parenthesis directly followed by a double
// quote would end the literal.
const char CBlock[] = R"(/*
 * part @ of the ring buffer module: a fixed-size queue of bytes,
 * kept in one array.
 */
#include <stdio.h>
#include <string.h>   // memcpy
#define RING_SIZE_@ 0x100

typedef struct {
    unsigned char data[RING_SIZE_@];
    size_t head, tail;
} Ring@;

static int ring_put_@(Ring@ *r, unsigned char c)
{
    size_t next = (r->head + 1) & 0xFF;
    if (next == r->tail) return -1;   /* full */
    r->data[r->head] = c;
    r->head = next;
    return 0;
}

int ring_dump_@(const Ring@ *r)
{
    const char *msg = "ring @: \"dump\"\n";
    double ratio = 0.75e-1 * @;
    for (size_t i = r->tail; i != r->head; i = (i + 1) & 0xFF)
        printf("%02x ", (unsigned)r->data[i]);
    printf("%s %f %c\n", msg, ratio, '\t');
    return 0;
}

)";

// Three constructs here run over several rows: =begin to =end, the %w( list and the <<-EOS text. A
// row inside one of them can be coloured rightly only with the state from the rows above.
const char RubyBlock[] = R"(# Part @ of a tiny word counter.
=begin
Counts the words of the files given on the command line
and prints the ten most frequent ones.
=end
require 'set'

module Counting@
  STOP = %w(a an the
            of to in)

  class Counter
    attr_reader :counts
    @@instances = 0

    def initialize
      @counts = Hash.new(0)
      @@instances += 1
    end

    def add(line)
      line.scan(/[a-z']+/i) { |w| @counts[w.downcase] += 1 unless STOP.include?(w) }
      self
    end
  end
end

c = Counting@::Counter.new
ARGF.each_line { |l| c.add(l) }
report = <<-EOS
  #{c.counts.size} words, first #{$0}
  EOS
puts report
top = c.counts.sort_by { |_, n| -n }.first(10)
top.each { |w, n| printf("%-20s %5d\n", w, n) }
x = 0x1F + 0b101 + 1_000 + 2.5e3 + ?a.ord + @
exit 0 if $DEBUG

)";

// The text as the editor holds it: one row per line, each ending with a line break.
struct TDocument {
    TRowAttributeStringList Rows;
    // Runs parallel to Rows: the same index means the same row, and both have the same length.
    std::vector<TRowAttributeData> States;  // each row's start state
    // Size of the source text with its line breaks, although the breaks are cut from the rows.
    std::int64_t Bytes = 0;
};

// Splits the text into rows, then walks them once with a parser of its own to store the state at
// each row's start. The text must not be empty, since the last row is marked afterwards.
std::unique_ptr<TDocument> MakeDocument(TFountain& fountain, const std::string& text) {
    auto doc = std::make_unique<TDocument>();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::size_t length = end - start;
        // For "ab\r\n" the line feed is at 3, so the length drops from 3 to 2, the row is "ab" and
        // the next one starts at 4.
        if (length && text[start + length - 1] == '\r') --length;
        doc->Rows.Add(text.substr(start, length));
        start = end + 1;
    }
    // Has to come before the walk below, which copies each row's attribute into its state.
    doc->Rows.SetRows(doc->Rows.Count() - 1, raEof);
    doc->Bytes = static_cast<std::int64_t>(text.size());
    auto parser = fountain.CreateParser();
    TRowAttributeData state;
    for (int row = 0; row < doc->Rows.Count(); ++row) {
        state.RowAttribute = doc->Rows.GetRows(row);
        // Saved before LastTokenBracket carries the state across this row; saved after it, the
        // entry would describe the row's end.
        doc->States.push_back(state);
        parser->LastTokenBracket(row, doc->Rows, state);
        // The next row sees this row's attribute as its previous one.
        state.PrevRowAttribute = state.RowAttribute;
    }
    return doc;
}

// Every row's start state from the one above, from the top of the text.
void RenewStates(benchmark::State& state, TFountain& fountain, const std::string& text) {
    // Building the document already walks all rows once, but outside the timed loop.
    auto doc = MakeDocument(fountain, text);
    auto parser = fountain.CreateParser();
    for (auto _ : state) {
        // A fresh state in each iteration, so every pass starts at the top under the same
        // conditions.
        TRowAttributeData data;
        for (int row = 0; row < doc->Rows.Count(); ++row) {
            data.RowAttribute = doc->Rows.GetRows(row);
            parser->LastTokenBracket(row, doc->Rows, data);
            data.PrevRowAttribute = data.RowAttribute;
        }
        // Uses the final state, so that the compiler cannot drop the walk as having no effect.
        benchmark::DoNotOptimize(data.BracketIndex);
    }
    state.SetBytesProcessed(doc->Bytes * state.iterations());
}

// Every row's tokens and their colours from the row's stored start state.
void PaintRows(benchmark::State& state, TFountain& fountain, const std::string& text) {
    auto doc = MakeDocument(fountain, text);
    auto parser = fountain.CreateParser();
    std::vector<std::string> rows;  // the painter reads the row text in place
    // Copied out before timing starts, so fetching rows from the list is not part of the measured
    // cost.
    for (int row = 0; row < doc->Rows.Count(); ++row) rows.push_back(doc->Rows.Strings(row));
    std::int64_t tokens = 0;
    for (auto _ : state) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Each row starts from its stored state, not from where the row before ended, so this
            // loop needs no LastTokenBracket.
            parser->NewData(rows[row], doc->States[row]);
            // The closing tokEol ends the row and is not counted as a token; an empty row may
            // therefore add nothing.
            while (parser->NextToken() != tokEol) {
                benchmark::DoNotOptimize(parser->TokenToFountainColor());
                ++tokens;
            }
        }
    }
    state.SetBytesProcessed(doc->Bytes * state.iterations());
    // tokens is the total over all iterations, and kIsRate divides it by the measured time.
    state.counters["tokens/s"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

// Built on the first call and then shared by the paint and the renew benchmark. The call is an
// argument, so the text is complete before the timed loop begins.
const std::string& PlainInput() {
    static const std::string text = PlainText();
    return text;
}
const std::string& CInput() {
    static const std::string text = Repeat(CBlock, TextSize);
    return text;
}
const std::string& RubyInput() {
    static const std::string text = Repeat(RubyBlock, TextSize);
    return text;
}

void PlainTextPaint(benchmark::State& state) {
    // Lives in the caller, so it outlasts the parser that PaintRows creates from it.
    TTextFountain fountain(nullptr);
    PaintRows(state, fountain, PlainInput());
}
void PlainTextRenewStates(benchmark::State& state) {
    TTextFountain fountain(nullptr);
    RenewStates(state, fountain, PlainInput());
}
void CSourcePaint(benchmark::State& state) {
    TCppFountain fountain(nullptr);
    PaintRows(state, fountain, CInput());
}
void CSourceRenewStates(benchmark::State& state) {
    TCppFountain fountain(nullptr);
    RenewStates(state, fountain, CInput());
}
void RubySourcePaint(benchmark::State& state) {
    TRubyFountain fountain(nullptr);
    PaintRows(state, fountain, RubyInput());
}
void RubySourceRenewStates(benchmark::State& state) {
    TRubyFountain fountain(nullptr);
    RenewStates(state, fountain, RubyInput());
}

// One iteration goes through the whole text of about 10 MB, hence milliseconds as the unit.
BENCHMARK(PlainTextPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainTextRenewStates)->Unit(benchmark::kMillisecond);
BENCHMARK(CSourcePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(CSourceRenewStates)->Unit(benchmark::kMillisecond);
BENCHMARK(RubySourcePaint)->Unit(benchmark::kMillisecond);
BENCHMARK(RubySourceRenewStates)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
