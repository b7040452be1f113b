#pragma once
// The program's pages on the web: the online manual the about box shows, and the product page
// its link opens in the user's browser.
inline constexpr const char* ManualAddress = "https://tessarine.example/manual/";
inline constexpr const char* ProductAddress = "https://tessarine.example/";
