#pragma once
#include <cstdint>

// How a themed top-level window is classified when it is taken over: its place among MDI windows,
// its border, its state and the caption buttons it allows.

enum class TSkinFormStyle { sfsNormal, sfsMDIform, sfsMDIChild, sfsChild };
enum class TSkinFormBorder { sbsSizeable, sbsSingle, sbsNone, sbsDialog };
enum class TSkinWindowState { swsNormal, swsMax, swsMin };
enum class TSkinFormIcon { sbiMax, sbiMin, sbiHelp, sbisystem, sbicaption };

// A set of TSkinFormIcon.
class TSkinFormIcons {
public:
    constexpr TSkinFormIcons() = default;
    constexpr bool Contains(TSkinFormIcon icon) const { return (FBits & Bit(icon)) != 0; }
    constexpr void Include(TSkinFormIcon icon) { FBits |= Bit(icon); }
    constexpr void Exclude(TSkinFormIcon icon) { FBits &= ~Bit(icon); }
    constexpr bool operator==(const TSkinFormIcons&) const = default;

private:
    static constexpr std::uint8_t Bit(TSkinFormIcon icon) { return static_cast<std::uint8_t>(1u << static_cast<int>(icon)); }
    std::uint8_t FBits = 0;
};
