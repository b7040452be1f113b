/*
 * Gives the calculator's errors a common base, so one handler can catch them all while each syntax
 * error stays a type of its own. Classes with a fixed message pass it to the base; those that name
 * an identifier or a function put the name in with Format. The messages are written as byte
 * escapes, so they stay Shift-JIS whatever the source file's encoding. A hex escape takes in every
 * hex digit that follows it, so plain text starting with 0-9 or A-F needs a literal of its own.
 */
#pragma once
#include <string_view>

#include "framework/base/Exception.h"
#include "framework/core/Format.h"

// Syntax and name errors of the calculator. Every message is Shift-JIS text; the comment beside each
// gives it readably.
class ECalculator : public Exception {
public:
    using Exception::Exception;
};

// The message says that a comma stands where it separates no function parameters.
class EInvalidComma : public ECalculator {
public:
    EInvalidComma()
        // 関数のパラメータと見なされない場所でカンマが使用されています
        : ECalculator("\x8a\xd6\x90\x94\x82\xcc\x83\x70\x83\x89\x83\x81\x81\x5b\x83\x5e\x82\xc6\x8c\xa9\x82\xc8\x82\xb3"
                      "\x82\xea\x82\xc8\x82\xa2\x8f\xea\x8f\x8a\x82\xc5\x83\x4a\x83\x93\x83\x7d\x82\xaa\x8e\x67\x97\x70"
                      "\x82\xb3\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7") {}
};

// Format puts the unknown identifier between the square brackets of the message.
class EUndefinedIdent : public ECalculator {
public:
    // 演算式内に、不明な識別子[%s]が含まれています
    explicit EUndefinedIdent(std::string_view ident)
        : ECalculator(Format("\x89\x89\x8e\x5a\x8e\xae\x93\xe0\x82\xc9\x81\x41\x95\x73\x96\xbe\x82\xc8\x8e\xaf\x95\xca\x8e\x71["
                      "%s]\x82\xaa\x8a\xdc\x82\xdc\x82\xea\x82\xc4\x82\xa2\x82\xdc\x82\xb7", {ident})) {}
};

// Two operands stand side by side with no operator between them.
class ENoMarkBetweenValue : public ECalculator {
public:
    ENoMarkBetweenValue()
        // 演算要素の間には演算子が必要です
        : ECalculator("\x89\x89\x8e\x5a\x97\x76\x91\x66\x82\xcc\x8a\xd4\x82\xc9\x82\xcd\x89\x89\x8e\x5a\x8e\x71\x82\xaa"
                      "\x95\x4b\x97\x76\x82\xc5\x82\xb7") {}
};

// Two operators follow each other with no value between them.
class ENoValueBetweenMark : public ECalculator {
public:
    ENoValueBetweenMark()
        // 演算子の間に値がありません
        : ECalculator("\x89\x89\x8e\x5a\x8e\x71\x82\xcc\x8a\xd4\x82\xc9\x92\x6c\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9"
                      "\x82\xf1") {}
};

// An operator has no operand after it.
class ENoValueAfterMark : public ECalculator {
public:
    ENoValueAfterMark()
        // 演算子の後に演算要素がありません
        : ECalculator("\x89\x89\x8e\x5a\x8e\x71\x82\xcc\x8c\xe3\x82\xc9\x89\x89\x8e\x5a\x97\x76\x91\x66\x82\xaa\x82\xa0"
                      "\x82\xe8\x82\xdc\x82\xb9\x82\xf1") {}
};

// Opening and closing brackets do not match.
class EInvalidBracket : public ECalculator {
public:
    EInvalidBracket()
        // 括弧の対応が正しくありません
        : ECalculator("\x8a\x87\x8c\xca\x82\xcc\x91\xce\x89\x9e\x82\xaa\x90\xb3\x82\xb5\x82\xad\x82\xa0\x82\xe8\x82\xdc"
                      "\x82\xb9\x82\xf1") {}
};

class EEmptyExpression : public ECalculator {
public:
    // 式がありません
    EEmptyExpression() : ECalculator("\x8e\xae\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb9\x82\xf1") {}
};

class ENotEnoughParameters : public ECalculator {
public:
    // 関数[%s]に渡す引数が足りません
    explicit ENotEnoughParameters(std::string_view name)
        : ECalculator(Format("\x8a\xd6\x90\x94[%s]\x82\xc9\x93\x6e\x82\xb7\x88\xf8\x90\x94\x82\xaa\x91\xab\x82\xe8\x82\xdc\x82\xb9"
                      "\x82\xf1", {name})) {}
};

class ETooManyParameters : public ECalculator {
public:
    // 関数[%s]に渡す引数が多すぎます
    explicit ETooManyParameters(std::string_view name)
        : ECalculator(Format("\x8a\xd6\x90\x94[%s]\x82\xc9\x93\x6e\x82\xb7\x88\xf8\x90\x94\x82\xaa\x91\xbd\x82\xb7\x82\xac\x82\xdc"
                      "\x82\xb7", {name})) {}
};

// Raised when lines of the variable or user-function lists were refused; the message lists them.
class EInvalidIdentList : public ECalculator {
public:
    using ECalculator::ECalculator;
};
