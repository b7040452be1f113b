/*
 * Fills the caller's process list from a fixed table of action names and Japanese labels. Each
 * table row carries its own group and row position, and the builder clears the list before copying
 * the rows into place, so the result doesn't depend on what the list held before.
 */
#include "app/ProcessList.h"

namespace {

// Group and Row are the indexes of the target cell. Both texts point to string literals, which
// live as long as the program.
struct TProcessRow {
    int Group, Row;
    const char* ActionName;
    const char* Label;
};

// Labels are Shift_JIS bytes written as escapes, so they don't depend on the source file's
// encoding. A literal is split, as in "\x83" "C", where the next character is itself a hex digit:
// unsplit, the escape would swallow it. The byte 0x5c is escaped because a bare backslash would
// begin an escape of its own. Group 5 has no rows.
const TProcessRow Rows[] = {
    // group 0
    {0, 0, "acNewPage", "\x90V\x8bK\x8d\xec\x90\xac"},  // 新規作成
    {0, 1, "acOpen", "\x8aJ\x82\xad"},  // 開く
    {0, 2, "acSave", "\x8f\xe3\x8f\x91\x82\xab\x95\xdb\x91\xb6"},  // 上書き保存
    {0, 3, "acSaveAs", "\x96\xbc\x91O\x82\xf0\x95t\x82\xaf\x82\xc4\x95\xdb\x91\xb6"},  // 名前を付けて保存
    {0, 4, "acEditPage", "\x83y\x81[\x83W\x90\xdd\x92\xe8"},  // ページ設定
    {0, 5, "acPreview", "\x88\xf3\x8d\xfc\x83v\x83\x8c\x83r\x83\x85\x81["},  // 印刷プレビュー
    {0, 6, "acPrint", "\x88\xf3\x8d\xfc"},  // 印刷
    {0, 7, "acClose", "\x95\xc2\x82\xb6\x82\xe9"},  // 閉じる
    {0, 8, "acAllClose", "\x91S\x82\xc4\x95\xc2\x82\xb6\x82\xe9"},  // 全て閉じる
    {0, 9, "acExit", "\x8fI\x97\xb9"},  // 終了
    // group 1
    {1, 0, "acUndo", "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7"},  // 元に戻す
    {1, 1, "acRedo", "\x82\xe2\x82\xe8\x92\xbc\x82\xb5"},  // やり直し
    {1, 2, "acCut", "\x90\xd8\x82\xe8\x8e\xe6\x82\xe8"},  // 切り取り
    {1, 3, "acCopy", "\x83R\x83s\x81["},  // コピー
    {1, 4, "acPaste", "\x93\x5c\x82\xe8\x95t\x82\xaf"},  // 貼り付け
    {1, 5, "acPaste2", "\x89\xc1\x8dH\x82\xb5\x82\xc4\x93\x5c\x82\xe8\x95t\x82\xaf"},  // 加工して貼り付け
    {1, 6, "acAllSelect", "\x91S\x82\xc4\x82\xf0\x91I\x91\xf0"},  // 全てを選択
    {1, 7, "acTime", "\x93\xfa\x8e\x9e\x82\xc6\x8e\x9e\x8d\x8f"},  // 日時と時刻
    {1, 8, "acIndent", "\x83" "C\x83\x93\x83" "f\x83\x93\x83g"},  // インデント
    {1, 9, "acUnIndent", "\x8bt\x83" "C\x83\x93\x83" "f\x83\x93\x83g"},  // 逆インデント
    {1, 10, "acComment", "\x83R\x83\x81\x83\x93\x83g\x89\xbb"},  // コメント化
    {1, 11, "acUnComment", "\x83R\x83\x81\x83\x93\x83g\x89\xf0\x8f\x9c"},  // コメント解除
    // group 2
    {2, 0, "acFind", "\x8c\x9f\x8d\xf5"},  // 検索
    {2, 1, "acNextFind", "\x8e\x9f\x82\xf0\x8c\x9f\x8d\xf5"},  // 次を検索
    {2, 2, "acBackFind", "\x91O\x82\xf0\x8c\x9f\x8d\xf5"},  // 前を検索
    {2, 3, "acReplace", "\x92u\x8a\xb7"},  // 置換
    {2, 4, "acHome", "\x90\xe6\x93\xaa\x8ds\x82\xd6\x88\xda\x93\xae"},  // 先頭行へ移動
    {2, 5, "acEnd", "\x8d\xc5\x8fI\x8ds\x82\xd6\x88\xda\x93\xae"},  // 最終行へ移動
    {2, 6, "acGotoRow", "\x8ds\x82\xd6\x88\xda\x93\xae"},  // 行へ移動
    {2, 7, "acTagJump", "\x83^\x83O\x83W\x83\x83\x83\x93\x83v"},  // タグジャンプ
    {2, 8, "acGrep", "Grep\x82\xcc\x8e\xc0\x8ds"},  // Grepの実行
    // group 3
    {3, 0, "acTouka", "\x93\xa7\x89\xdf"},  // 透過
    {3, 1, "acOnDisplay", "\x8f\xed\x82\xc9\x8d\xc5\x91O\x96\xca"},  // 常に最前面
    // group 4
    {4, 0, "acOption", "\x90\xdd\x92\xe8"},  // 設定
    {4, 1, "acClalc", "\x8cv\x8eZ\x81" "E\x8a\xd6\x90\x94\x8e\xc0\x8ds"},  // 計算・関数実行
    {4, 2, "acMacroRec", "\xcf\xb8\xdb\x8bL\x98^\x8aJ\x8en\x81" "E\x8fI\x97\xb9"},  // ﾏｸﾛ記録開始・終了
    {4, 3, "acMacroExcute", "\xcf\xb8\xdb\x8e\xc0\x8ds"},  // ﾏｸﾛ実行
    {4, 4, "acProgram", "\x83v\x83\x8d\x83O\x83\x89\x83\x80\x8e\xc0\x8ds"},  // プログラム実行
    // group 5
};

}  // namespace

// Cells no table row names, such as all of group 5, keep the empty value from the fill. Group and
// Row index the list unchecked, so a new table row must fit its dimensions, and one that repeats a
// position replaces the earlier entry. Table order doesn't otherwise matter.
void BuildProcessList(TProcessList& list) {
    for (auto& group : list) group.fill({});
    for (const TProcessRow& row : Rows) list[row.Group][row.Row] = {row.ActionName, row.Label, 0};
}
