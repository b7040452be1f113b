#pragma once
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// One argument of Format: an integer (32 or 64 bits), a floating-point value, a text, a
// character or a pointer.
class TVarRec {
public:
    enum class Kind { Integer, Int64, Float, String, Char, Pointer };

    template <std::integral T>
        requires(!std::same_as<T, char> && !std::same_as<T, bool>)
    TVarRec(T value) : FKind(sizeof(T) <= 4 ? Kind::Integer : Kind::Int64) {
        FInteger = sizeof(T) <= 4 ? static_cast<std::int32_t>(value) : static_cast<std::int64_t>(value);
    }
    TVarRec(bool value) : FKind(Kind::Integer), FInteger(value ? 1 : 0) {}
    TVarRec(char value) : FKind(Kind::Char), FText(1, value) {}
    TVarRec(double value) : FKind(Kind::Float), FFloat(value) {}
    TVarRec(const char* value) : FKind(Kind::String), FText(value ? value : "") {}
    TVarRec(std::string_view value) : FKind(Kind::String), FText(value) {}
    TVarRec(const std::string& value) : FKind(Kind::String), FText(value) {}
    TVarRec(const void* value) : FKind(Kind::Pointer), FPointer(value) {}
    TVarRec(std::nullptr_t) : FKind(Kind::Pointer) {}

    Kind GetKind() const { return FKind; }
    std::int64_t Integer() const { return FInteger; }
    double Float() const { return FFloat; }
    const std::string& Text() const { return FText; }
    const void* Pointer() const { return FPointer; }

private:
    Kind FKind;
    std::int64_t FInteger = 0;
    double FFloat = 0;
    std::string FText;
    const void* FPointer = nullptr;
};

// Writes the arguments into the format's "%" specifiers:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with the types d (decimal), u (unsigned), x (hexadecimal), s (text), f (fixed), e (scientific),
// g (general), n (fixed with thousands separators), m (money) and p (pointer); "%%" is one "%".
// An index picks the argument (later specifiers go on from it); "*" takes a width or precision
// from the arguments (a negative one counts as none). A specifier that does not fit its argument,
// a missing argument or a width or precision above 1,000,000 raises EConvertError.
std::string Format(std::string_view format, std::initializer_list<TVarRec> args);
// The same for arguments gathered at run time (a script's argument array).
std::string Format(std::string_view format, std::span<const TVarRec> args);
