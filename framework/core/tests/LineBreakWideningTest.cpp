#include <gtest/gtest.h>

#include <random>
#include <string>

#include "framework/core/LineBreakWidening.h"

namespace {

std::string Widened(const std::string& text, char lone) {
    std::string widened;
    for (char c : text) widened += c == lone ? std::string("\r\n") : std::string(1, c);
    return widened;
}

// Texts of every length up to several steps of sixteen, with breaks from none to every other byte
// (so the text moves by less and by more than a step), CR LF pairs and the other break left alone,
// widened in a buffer whose room holds bytes of its own.
TEST(LineBreakWidening, GivesEveryLoneBreakCrLfInPlace) {
    std::mt19937 random(58);
    for (const char lone : {'\n', '\r'}) {
        const char other = lone == '\n' ? '\r' : '\n';
        for (int round = 0; round < 600; ++round) {
            const int density = round % 6;  // one in 2 .. 64 bytes is a break, or none
            std::string text(static_cast<std::size_t>(round % 150), 'a');
            for (std::size_t i = 0; i < text.size(); ++i) {
                const unsigned draw = random();
                if (density != 0 && draw % (2u << density) == 0) text[i] = lone;
                else if (draw % 97 == 1) text[i] = other;
                else text[i] = static_cast<char>("ab\x8d\x5c\0"[draw % 5]);
            }
            const std::string expected = Widened(text, lone);
            std::string buffer = text + std::string(expected.size() - text.size(), '#');
            textscan::WidenLoneBreaks(buffer.data(), text.size(), buffer.size(), lone);
            ASSERT_EQ(buffer, expected) << int(lone) << " round " << round;
        }
    }
}

}  // namespace
