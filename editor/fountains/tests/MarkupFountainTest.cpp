/*
 * Checks how the HTML and XML fountains cut markup into tokens, which colours the tokens take, and
 * what an open tag, comment or section hands to the next row. Single rows run through a fresh
 * parser from the default state; spans over rows run through a TTestDocument. The kinds from 50 up
 * are each fountain's own, so one number differs in meaning between the two: an attribute name is
 * 53 in HTML and 54 in XML.
 */
#include <gtest/gtest.h>

#include "editor/fountains/HTMLFountain.h"
#include "editor/fountains/XMLFountain.h"
#include "editor/fountains/tests/FountainTestKit.h"

namespace {
std::vector<int> Kinds(const TToks& tokens) {
    std::vector<int> kinds;
    for (const TTok& t : tokens) kinds.push_back(t.second);
    return kinds;
}
}  // namespace

TEST(HTMLFountain, TagsAreColouredByTheirParts) {
    THTMLFountain fountain(nullptr);
    // A quoted value keeps its quotes and takes the shared kind 25, while a bare value has the
    // HTML kind 55.
    EXPECT_EQ(Tokens(fountain, "<a href=\"x.htm\" b=c>"),
              (TToks{{"<", 50}, {"a", 52}, {"href", 53}, {"=", 54}, {"\"x.htm\"", 25}, {"b", 53}, {"=", 54}, {"c", 55}, {">", 51}}));
    // The slash of a closing tag is part of the name token here; XML makes it a token of its own.
    EXPECT_EQ(Tokens(fountain, "</a>"), (TToks{{"<", 50}, {"/a", 52}, {">", 51}}));
    // Outside a tag, quotes and = are plain symbols and open no string. A lone & still takes the
    // entity kind.
    EXPECT_EQ(Tokens(fountain, "a=\"b\" &amp; & x &#12;"),
              (TToks{{"a", tokAnk}, {"=", tokSymbol}, {"\"", tokSymbol}, {"b", tokAnk}, {"\"", tokSymbol},
                     {"&amp;", 56}, {"&", 56}, {"x", tokAnk}, {"&#12;", 56}}));
    // The URL takes the last slash, so only > is left to close the tag.
    EXPECT_EQ(Tokens(fountain, "<a href=http://x/>"), (TToks{{"<", 50}, {"a", 52}, {"href", 53}, {"=", 54},
                                                             {"http://x/", tokUrl}, {">", 51}}));
    EXPECT_EQ(Colors(fountain, "<p id='q'>me@x.jp"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "TagColor"), NamedColor(fountain, "TagElement"),
                                            NamedColor(fountain, "TagAttribute"), NamedColor(fountain, "TagColor"),
                                            NamedColor(fountain, "Str"), NamedColor(fountain, "TagColor"), NamedColor(fountain, "Mail")}));
    // Plain text between tags has no colour of its own, whatever its kind.
    EXPECT_EQ(Colors(fountain, "text 1 ."), (std::vector<TFountainColor*>{nullptr, nullptr, nullptr}));
}

TEST(HTMLFountain, ATagAndACommentRunOverRows) {
    THTMLFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"<img src=\"a.png\"", "  alt=b>", "<!-- <b>", "still -->x"});
    // The tag is still open when row 0 ends. ElementIndex carries that on, so alt is read as an
    // attribute and not as text.
    EXPECT_EQ(doc.State(1).ElementIndex, 1);
    EXPECT_EQ(Kinds(doc.Paint(1)), (std::vector<int>{53, 54, 55, 51}));
    EXPECT_EQ(doc.Paint(2), (TToks{{"<!-- <b>", tokBracket}}));
    // The comment ends right behind its closing mark, and x on the same row is text again.
    EXPECT_EQ(doc.Paint(3), (TToks{{"still -->", tokBracket}, {"x", tokAnk}}));
}

TEST(XMLFountain, TagsNamesAndEntities) {
    TXMLFountain fountain(nullptr);
    // Unlike in HTML, = has the shared symbol kind, and the two quote styles give different kinds,
    // 25 and 24.
    EXPECT_EQ(Tokens(fountain, "<a:b c=\"1\" d='2'/>"),
              (TToks{{"<", 50}, {"a:b", 53}, {"c", 54}, {"=", tokSymbol}, {"\"1\"", 25}, {"d", 54}, {"=", tokSymbol},
                     {"'2'", 24}, {"/", 52}, {">", 51}}));
    EXPECT_EQ(Tokens(fountain, "</x.y-z>"), (TToks{{"<", 50}, {"/", 52}, {"x.y-z", 53}, {">", 51}}));
    // "<名前>": a Japanese element name
    EXPECT_EQ(Tokens(fountain, "<\x96\xbc\x91\x4f>"), (TToks{{"<", 50}, {"\x96\xbc\x91\x4f", 53}, {">", 51}}));
    // Entity names match in any case. The unknown foo is no entity: it becomes a word together
    // with its &, and the semicolon is cut off as a symbol.
    EXPECT_EQ(Tokens(fountain, "&amp; &LT; &foo; \"q\""),
              (TToks{{"&amp;", 55}, {"&LT;", 55}, {"&foo", tokAnk}, {";", tokSymbol}, {"\"", tokSymbol}, {"q", tokAnk},
                     {"\"", tokSymbol}}));
    EXPECT_EQ(Colors(fountain, "<e a='v'>&gt;"),
              (std::vector<TFountainColor*>{NamedColor(fountain, "TagColor"), NamedColor(fountain, "TagElement"),
                                            NamedColor(fountain, "TagAttribute"), NamedColor(fountain, "Symbol"),
                                            NamedColor(fountain, "TagAttributeValue"), NamedColor(fountain, "TagColor"),
                                            NamedColor(fountain, "Ampersand")}));
}

TEST(XMLFountain, DeclarationsCommentsAndCDataAreSpans) {
    TXMLFountain fountain(nullptr);
    TTestDocument doc(fountain, std::vector<std::string>{"<?xml version=\"1.0\"?><![CDATA[ <a>", "&amp; ]]><b", "c=\"d\">"});
    EXPECT_EQ(doc.Paint(0), (TToks{{"<?xml version=\"1.0\"?>", tokBracket}, {"<![CDATA[ <a>", tokBracket}}));
    // The declaration closed on row 0, so the state comes from the CDATA section that is still
    // open.
    EXPECT_EQ(doc.State(1).BracketIndex, 2);
    // Inside CDATA the entity is not recognised: all up to the closing mark is one bracket token,
    // and only then does <b open a tag.
    EXPECT_EQ(Kinds(doc.Paint(1)), (std::vector<int>{tokBracket, 50, 53}));
    // The tag opened on row 1 goes on here, so c is an attribute name.
    EXPECT_EQ(Kinds(doc.Paint(2)), (std::vector<int>{54, tokSymbol, 25, 51}));
}
