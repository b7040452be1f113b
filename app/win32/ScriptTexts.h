#pragma once
// The texts of script runs and the result pane, in Shift-JIS.

// スクリプトを記述して下さい
inline constexpr const char* NoScriptText =
    "\x83X\x83N\x83\x8a\x83v\x83g\x82\xf0\x8bL\x8fq\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2";
// The prompt of every line a dezA run writes to the pane.
inline constexpr const char* DezAPrompt = "[doVevivu]$ ";
// [doVevivu]$ スクリプトの実行に失敗しました
inline constexpr const char* DezAFailed =
    "[doVevivu]$ \x83X\x83N\x83\x8a\x83v\x83g\x82\xcc\x8e\xc0\x8ds\x82\xc9\x8e\xb8\x94s\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// [doVevivu]$ スクリプトが実行されました
inline constexpr const char* DezASucceeded =
    "[doVevivu]$ \x83X\x83N\x83\x8a\x83v\x83g\x82\xaa\x8e\xc0\x8ds\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd";
// スクリプト結果画面を表示 / スクリプト結果画面を隠す
inline constexpr const char* ShowResultPane =
    "\x83X\x83N\x83\x8a\x83v\x83g\x8c\x8b\x89\xca\x89\xe6\x96\xca\x82\xf0\x95\x5c\x8e\xa6";
inline constexpr const char* HideResultPane =
    "\x83X\x83N\x83\x8a\x83v\x83g\x8c\x8b\x89\xca\x89\xe6\x96\xca\x82\xf0\x89" "B\x82\xb7";
// The input box of InputDialog: "Input Box", 入力して下さい。
inline constexpr const char* InputDialogCaption = "Input Box";
inline constexpr const char* InputDialogPrompt = "\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x89\xba\x82\xb3\x82\xa2\x81" "B";
// The prompt of every line a Ruby run writes to the pane, and its two result lines:
// [Ruby]$ スクリプトが実行されました / [Ruby]$ スクリプトの実行に失敗しました
inline constexpr const char* RubyPrompt = "[Ruby]$ ";
inline constexpr const char* RubySucceeded =
    "[Ruby]$ \x83X\x83N\x83\x8a\x83v\x83g\x82\xaa\x8e\xc0\x8ds\x82\xb3\x82\xea\x82\xdc\x82\xb5\x82\xbd";
inline constexpr const char* RubyFailed =
    "[Ruby]$ \x83X\x83N\x83\x8a\x83v\x83g\x82\xcc\x8e\xc0\x8ds\x82\xc9\x8e\xb8\x94s\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
