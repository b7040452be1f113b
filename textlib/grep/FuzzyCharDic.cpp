// The fuzzy-character groups: characters a Japanese reader takes for the same one.
// Generated table; each line gives a group's members in code page 932, then the members as text.
// The table is plain bytes (members apart by a tab, a group ended by a line end) rather than an
// initialiser list: every grep registers the groups, and built from literal strings they cost
// some thirty kilobytes of code, stack and heap at every program start.
#include "textlib/grep/FuzzyCharDic.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace {

constexpr char kGroups[] =
    "\x82`" "\t" "\x82\x81" "\t" "A" "\t" "a" "\n"  // 0: Ａ ａ A a
    "\x82\x61" "\t" "\x82\x82" "\t" "B" "\t" "b" "\n"  // 1: Ｂ ｂ B b
    "\x82\x62" "\t" "\x82\x83" "\t" "C" "\t" "c" "\n"  // 2: Ｃ ｃ C c
    "\x82\x63" "\t" "\x82\x84" "\t" "D" "\t" "d" "\n"  // 3: Ｄ ｄ D d
    "\x82\x64" "\t" "\x82\x85" "\t" "E" "\t" "e" "\n"  // 4: Ｅ ｅ E e
    "\x82\x65" "\t" "\x82\x86" "\t" "F" "\t" "f" "\n"  // 5: Ｆ ｆ F f
    "\x82\x66" "\t" "\x82\x87" "\t" "G" "\t" "g" "\n"  // 6: Ｇ ｇ G g
    "\x82g" "\t" "\x82\x88" "\t" "H" "\t" "h" "\n"  // 7: Ｈ ｈ H h
    "\x82h" "\t" "\x82\x89" "\t" "I" "\t" "i" "\n"  // 8: Ｉ ｉ I i
    "\x82i" "\t" "\x82\x8a" "\t" "J" "\t" "j" "\n"  // 9: Ｊ ｊ J j
    "\x82j" "\t" "\x82\x8b" "\t" "K" "\t" "k" "\n"  // 10: Ｋ ｋ K k
    "\x82k" "\t" "\x82\x8c" "\t" "L" "\t" "l" "\n"  // 11: Ｌ ｌ L l
    "\x82l" "\t" "\x82\x8d" "\t" "M" "\t" "m" "\n"  // 12: Ｍ ｍ M m
    "\x82m" "\t" "\x82\x8e" "\t" "N" "\t" "n" "\n"  // 13: Ｎ ｎ N n
    "\x82n" "\t" "\x82\x8f" "\t" "O" "\t" "o" "\n"  // 14: Ｏ ｏ O o
    "\x82o" "\t" "\x82\x90" "\t" "P" "\t" "p" "\n"  // 15: Ｐ ｐ P p
    "\x82p" "\t" "\x82\x91" "\t" "Q" "\t" "q" "\n"  // 16: Ｑ ｑ Q q
    "\x82q" "\t" "\x82\x92" "\t" "R" "\t" "r" "\n"  // 17: Ｒ ｒ R r
    "\x82r" "\t" "\x82\x93" "\t" "S" "\t" "s" "\n"  // 18: Ｓ ｓ S s
    "\x82s" "\t" "\x82\x94" "\t" "T" "\t" "t" "\n"  // 19: Ｔ ｔ T t
    "\x82t" "\t" "\x82\x95" "\t" "U" "\t" "u" "\n"  // 20: Ｕ ｕ U u
    "\x82u" "\t" "\x82\x96" "\t" "V" "\t" "v" "\n"  // 21: Ｖ ｖ V v
    "\x82v" "\t" "\x82\x97" "\t" "W" "\t" "w" "\n"  // 22: Ｗ ｗ W w
    "\x82w" "\t" "\x82\x98" "\t" "X" "\t" "x" "\n"  // 23: Ｘ ｘ X x
    "\x82x" "\t" "\x82\x99" "\t" "Y" "\t" "y" "\n"  // 24: Ｙ ｙ Y y
    "\x82y" "\t" "\x82\x9a" "\t" "Z" "\t" "z" "\n"  // 25: Ｚ ｚ Z z
    "0" "\t" "\x82O" "\t" "\x97\xeb" "\n"  // 26: 0 ０ 零
    "1" "\t" "\x82P" "\t" "\x88\xea" "\t" "\x87@" "\t" "\x87T" "\t" "\x88\xeb" "\n"  // 27: 1 １ 一 ① Ⅰ 壱
    "2" "\t" "\x82Q" "\t" "\x93\xf1" "\t" "\x87\x41" "\t" "\x87U" "\t" "\x93\xf3" "\n"  // 28: 2 ２ 二 ② Ⅱ 弐
    "3" "\t" "\x82R" "\t" "\x8eO" "\t" "\x87\x42" "\t" "\x87V" "\t" "\x8eQ" "\n"  // 29: 3 ３ 三 ③ Ⅲ 参
    "4" "\t" "\x82S" "\t" "\x8el" "\t" "\x87\x43" "\t" "\x87W" "\n"  // 30: 4 ４ 四 ④ Ⅳ
    "5" "\t" "\x82T" "\t" "\x8c\xdc" "\t" "\x87\x44" "\t" "\x87X" "\t" "\x8c\xde" "\n"  // 31: 5 ５ 五 ⑤ Ⅴ 伍
    "6" "\t" "\x82U" "\t" "\x98Z" "\t" "\x87\x45" "\t" "\x87Y" "\n"  // 32: 6 ６ 六 ⑥ Ⅵ
    "7" "\t" "\x82V" "\t" "\x8e\xb5" "\t" "\x87\x46" "\t" "\x87Z" "\n"  // 33: 7 ７ 七 ⑦ Ⅶ
    "8" "\t" "\x82W" "\t" "\x94\xaa" "\t" "\x87G" "\t" "\x87[" "\n"  // 34: 8 ８ 八 ⑧ Ⅷ
    "9" "\t" "\x82X" "\t" "\x8b\xe3" "\t" "\x87H" "\t" "\x87\\" "\n"  // 35: 9 ９ 九 ⑨ Ⅸ
    "\x81@" "\t" " " "\n"  // 36: U+3000 space
    "!" "\t" "\x81I" "\n"  // 37: ! ！
    "\"" "\t" "\x81h" "\n"  // 38: " ”
    "#" "\t" "\x81\x94" "\n"  // 39: # ＃
    "$" "\t" "\x81\x90" "\n"  // 40: $ ＄
    "%" "\t" "\x81\x93" "\n"  // 41: % ％
    "&" "\t" "\x81\x95" "\n"  // 42: & ＆
    "'" "\t" "\x81\x66" "\n"  // 43: ' ’
    "(" "\t" "\x81i" "\n"  // 44: ( （
    ")" "\t" "\x81j" "\n"  // 45: ) ）
    "*" "\t" "\x81\x96" "\n"  // 46: * ＊
    "+" "\t" "\x81{" "\n"  // 47: + ＋
    "\x81[" "\t" "\x81`" "\t" "\xb0" "\n"  // 48: ー ～ ｰ
    "-" "\t" "\x81[" "\t" "\x81|" "\t" "\x81`" "\t" "\xb0" "\n"  // 49: - ー － ～ ｰ
    "\xa5" "\t" "\x81\x45" "\n"  // 50: ･ ・
    "/" "\t" "\x81^" "\n"  // 51: / ／
    ":" "\t" "\x81\x46" "\n"  // 52: : ：
    ";" "\t" "\x81G" "\n"  // 53: ; ；
    "<" "\t" "\x81\x83" "\n"  // 54: < ＜
    "=" "\t" "\x81\x81" "\n"  // 55: = ＝
    ">" "\t" "\x81\x84" "\n"  // 56: > ＞
    "?" "\t" "\x81H" "\n"  // 57: ? ？
    "@" "\t" "\x81\x97" "\n"  // 58: @ ＠
    "[" "\t" "\x81m" "\t" "\x81k" "\n"  // 59: [ ［ 〔
    "\\" "\t" "\x81\x8f" "\n"  // 60: \ ￥
    "]" "\t" "\x81n" "\t" "\x81l" "\n"  // 61: ] ］ 〕
    "^" "\t" "\x81O" "\n"  // 62: ^ ＾
    "_" "\t" "\x81Q" "\n"  // 63: _ ＿
    "{" "\t" "\x81o" "\n"  // 64: { ｛
    "|" "\t" "\x81\x62" "\n"  // 65: | ｜
    "}" "\t" "\x81p" "\n"  // 66: } ｝
    "~" "\t" "\x81P" "\n"  // 67: ~ ￣
    "," "\t" "\xa4" "\t" "\x81\x41" "\t" "\x81\x43" "\n"  // 68: , ､ 、 ，
    "\xa1" "\t" "." "\t" "\x81\x42" "\t" "\x81\x44" "\n"  // 69: ｡ . 。 ．
    "\x81u" "\t" "\x81w" "\t" "\xa2" "\n"  // 70: 「 『 ｢
    "\x81v" "\t" "\x81x" "\t" "\xa3" "\n"  // 71: 」 』 ｣
    "\x82\xf1" "\t" "\x83\x93" "\t" "\xdd" "\n"  // 72: ん ン ﾝ
    "\x82\xaa" "\t" "\x83K" "\t" "\xb6\xde" "\t" "\x82\xa9\x81J" "\t" "\x83J\x81J" "\n"  // 73: が ガ ｶﾞ か゛ カ゛
    "\x82\xac" "\t" "\x83M" "\t" "\xb7\xde" "\t" "\x82\xab\x81J" "\t" "\x83L\x81J" "\n"  // 74: ぎ ギ ｷﾞ き゛ キ゛
    "\x82\xae" "\t" "\x83O" "\t" "\xb8\xde" "\t" "\x82\xad\x81J" "\t" "\x83N\x81J" "\n"  // 75: ぐ グ ｸﾞ く゛ ク゛
    "\x82\xb0" "\t" "\x83Q" "\t" "\xb9\xde" "\t" "\x82\xaf\x81J" "\t" "\x83P\x81J" "\n"  // 76: げ ゲ ｹﾞ け゛ ケ゛
    "\x82\xb2" "\t" "\x83S" "\t" "\xba\xde" "\t" "\x82\xb1\x81J" "\t" "\x83R\x81J" "\n"  // 77: ご ゴ ｺﾞ こ゛ コ゛
    "\x82\xb4" "\t" "\x83U" "\t" "\xbb\xde" "\t" "\x82\xb3\x81J" "\t" "\x83T\x81J" "\n"  // 78: ざ ザ ｻﾞ さ゛ サ゛
    "\x82\xb6" "\t" "\x83W" "\t" "\xbc\xde" "\t" "\x82\xb5\x81J" "\t" "\x83V\x81J" "\t" "\x82\xc0" "\t" "\x83\x61" "\t" "\xc1\xde" "\t" "\x82\xbf\x81J" "\t" "\x83`\x81J" "\n"  // 79: じ ジ ｼﾞ し゛ シ゛ ぢ ヂ ﾁﾞ ち゛ チ゛
    "\x82\xb8" "\t" "\x83Y" "\t" "\xbd\xde" "\t" "\x83X\x81J" "\t" "\x82\xc3" "\t" "\x83\x64" "\t" "\xc2\xde" "\t" "\x82\xc2\x81J" "\t" "\x83\x63\x81J" "\n"  // 80: ず ズ ｽﾞ ス゛ づ ヅ ﾂﾞ つ゛ ツ゛
    "\x82\xba" "\t" "\x83[" "\t" "\xbe\xde" "\t" "\x82\xb9\x81J" "\t" "\x83Z\x81J" "\n"  // 81: ぜ ゼ ｾﾞ せ゛ セ゛
    "\x82\xbc" "\t" "\x83]" "\t" "\xbf\xde" "\t" "\x82\xbb\x81J" "\t" "\x83\\\x81J" "\n"  // 82: ぞ ゾ ｿﾞ そ゛ ソ゛
    "\x82\xbe" "\t" "\x83_" "\t" "\xc0\xde" "\t" "\x82\xbd\x81J" "\t" "\x83^\x81J" "\n"  // 83: だ ダ ﾀﾞ た゛ タ゛
    "\x82\xc5" "\t" "\x83\x66" "\t" "\xc3\xde" "\t" "\x82\xc4\x81J" "\t" "\x83\x65\x81J" "\n"  // 84: で デ ﾃﾞ て゛ テ゛
    "\x82\xc7" "\t" "\x83h" "\t" "\xc4\xde" "\t" "\x82\xc6\x81J" "\t" "\x83g\x81J" "\n"  // 85: ど ド ﾄﾞ と゛ ト゛
    "\x82\xce" "\t" "\x83o" "\t" "\xca\xde" "\t" "\x82\xcd\x81J" "\t" "\x83n\x81J" "\t" "\x83\x94\x83@" "\t" "\x82\xa4\x81J\x82\x9f" "\t" "\x83\x45\x81J\x83@" "\t" "\xb3\xde\xa7" "\n"  // 86: ば バ ﾊﾞ は゛ ハ゛ ヴァ う゛ぁ ウ゛ァ ｳﾞｧ
    "\x82\xd1" "\t" "\x83r" "\t" "\xcb\xde" "\t" "\x82\xd0\x81J" "\t" "\x83q\x81J" "\t" "\x83\x94\x83\x42" "\t" "\x82\xa4\x81J\x82\xa1" "\t" "\x83\x45\x81J\x83\x42" "\t" "\xb3\xde\xa8" "\n"  // 87: び ビ ﾋﾞ ひ゛ ヒ゛ ヴィ う゛ぃ ウ゛ィ ｳﾞｨ
    "\x82\xd4" "\t" "\x83u" "\t" "\xcc\xde" "\t" "\x82\xd3\x81J" "\t" "\x83t\x81J" "\t" "\x83\x94" "\t" "\x83\x45\x81J" "\t" "\x82\xa4\x81J" "\t" "\xb3\xde" "\n"  // 88: ぶ ブ ﾌﾞ ふ゛ フ゛ ヴ ウ゛ う゛ ｳﾞ
    "\x82\xd7" "\t" "\x83x" "\t" "\xcd\xde" "\t" "\x82\xd6\x81J" "\t" "\x83w\x81J" "\t" "\x83\x94\x83\x46" "\t" "\x82\xa4\x81J\x82\xa5" "\t" "\x83\x45\x81J\x83\x46" "\t" "\xb3\xde\xaa" "\n"  // 89: べ ベ ﾍﾞ へ゛ ヘ゛ ヴェ う゛ぇ ウ゛ェ ｳﾞｪ
    "\x82\xda" "\t" "\x83{" "\t" "\xce\xde" "\t" "\x82\xd9\x81J" "\t" "\x83z\x81J" "\t" "\x83\x94\x83H" "\t" "\x82\xa4\x81J\x82\xa7" "\t" "\x83\x45\x81J\x83H" "\t" "\xb3\xde\xab" "\n"  // 90: ぼ ボ ﾎﾞ ほ゛ ホ゛ ヴォ う゛ぉ ウ゛ォ ｳﾞｫ
    "\x82\xcf" "\t" "\x83p" "\t" "\xca\xdf" "\t" "\x82\xcd\x81K" "\t" "\x83n\x81K" "\n"  // 91: ぱ パ ﾊﾟ は゜ ハ゜
    "\x82\xd2" "\t" "\x83s" "\t" "\xcb\xdf" "\t" "\x82\xd0\x81K" "\t" "\x83q\x81K" "\n"  // 92: ぴ ピ ﾋﾟ ひ゜ ヒ゜
    "\x82\xd5" "\t" "\x83v" "\t" "\xcc\xdf" "\t" "\x82\xd3\x81K" "\t" "\x83t\x81K" "\n"  // 93: ぷ プ ﾌﾟ ふ゜ フ゜
    "\x82\xd8" "\t" "\x83y" "\t" "\xcd\xdf" "\t" "\x82\xd6\x81K" "\t" "\x83w\x81K" "\n"  // 94: ぺ ペ ﾍﾟ へ゜ ヘ゜
    "\x82\xdb" "\t" "\x83|" "\t" "\xce\xdf" "\t" "\x82\xd9\x81K" "\t" "\x83z\x81K" "\n"  // 95: ぽ ポ ﾎﾟ ほ゜ ホ゜
    "\x82\xa0" "\t" "\x83\x41" "\t" "\xb1" "\t" "\x82\x9f" "\t" "\x83@" "\t" "\xa7" "\n"  // 96: あ ア ｱ ぁ ァ ｧ
    "\x82\xa2" "\t" "\x83\x43" "\t" "\xb2" "\t" "\x82\xa1" "\t" "\x83\x42" "\t" "\xa8" "\n"  // 97: い イ ｲ ぃ ィ ｨ
    "\x82\xa4" "\t" "\x83\x45" "\t" "\xb3" "\t" "\x82\xa3" "\t" "\x83\x44" "\t" "\xa9" "\n"  // 98: う ウ ｳ ぅ ゥ ｩ
    "\x82\xa6" "\t" "\x83G" "\t" "\xb4" "\t" "\x82\xa5" "\t" "\x83\x46" "\t" "\xaa" "\n"  // 99: え エ ｴ ぇ ェ ｪ
    "\x82\xa8" "\t" "\x83I" "\t" "\xb5" "\t" "\x82\xa7" "\t" "\x83H" "\t" "\xab" "\n"  // 100: お オ ｵ ぉ ォ ｫ
    "\x82\xa9" "\t" "\x83J" "\t" "\xb6" "\n"  // 101: か カ ｶ
    "\x82\xab" "\t" "\x83L" "\t" "\xb7" "\n"  // 102: き キ ｷ
    "\x82\xad" "\t" "\x83N" "\t" "\xb8" "\n"  // 103: く ク ｸ
    "\x82\xaf" "\t" "\x83P" "\t" "\xb9" "\n"  // 104: け ケ ｹ
    "\x82\xb1" "\t" "\x83R" "\t" "\xba" "\n"  // 105: こ コ ｺ
    "\x82\xb3" "\t" "\x83T" "\t" "\xbb" "\n"  // 106: さ サ ｻ
    "\x82\xb5" "\t" "\x83V" "\t" "\xbc" "\n"  // 107: し シ ｼ
    "\x82\xb7" "\t" "\x83X" "\t" "\xbd" "\n"  // 108: す ス ｽ
    "\x82\xb9" "\t" "\x83Z" "\t" "\xbe" "\n"  // 109: せ セ ｾ
    "\x82\xbb" "\t" "\x83\\" "\t" "\xbf" "\n"  // 110: そ ソ ｿ
    "\x82\xbd" "\t" "\x83^" "\t" "\xc0" "\n"  // 111: た タ ﾀ
    "\x82\xbf" "\t" "\x83`" "\t" "\xc1" "\n"  // 112: ち チ ﾁ
    "\x82\xc2" "\t" "\x83\x63" "\t" "\xc2" "\t" "\x82\xc1" "\t" "\x83\x62" "\t" "\xaf" "\n"  // 113: つ ツ ﾂ っ ッ ｯ
    "\x82\xc4" "\t" "\x83\x65" "\t" "\xc3" "\n"  // 114: て テ ﾃ
    "\x82\xc6" "\t" "\x83g" "\t" "\xc4" "\n"  // 115: と ト ﾄ
    "\x82\xc8" "\t" "\x83i" "\t" "\xc5" "\n"  // 116: な ナ ﾅ
    "\x82\xc9" "\t" "\x83j" "\t" "\xc6" "\n"  // 117: に ニ ﾆ
    "\x82\xca" "\t" "\x83k" "\t" "\xc7" "\n"  // 118: ぬ ヌ ﾇ
    "\x82\xcb" "\t" "\x83l" "\t" "\xc8" "\n"  // 119: ね ネ ﾈ
    "\x82\xcc" "\t" "\x83m" "\t" "\xc9" "\n"  // 120: の ノ ﾉ
    "\x82\xcd" "\t" "\x83n" "\t" "\xca" "\n"  // 121: は ハ ﾊ
    "\x82\xd0" "\t" "\x83q" "\t" "\xcb" "\n"  // 122: ひ ヒ ﾋ
    "\x82\xd3" "\t" "\x83t" "\t" "\xcc" "\n"  // 123: ふ フ ﾌ
    "\x82\xd6" "\t" "\x83w" "\t" "\xcd" "\n"  // 124: へ ヘ ﾍ
    "\x82\xd9" "\t" "\x83z" "\t" "\xce" "\n"  // 125: ほ ホ ﾎ
    "\x82\xdc" "\t" "\x83}" "\t" "\xcf" "\n"  // 126: ま マ ﾏ
    "\x82\xdd" "\t" "\x83~" "\t" "\xd0" "\n"  // 127: み ミ ﾐ
    "\x82\xde" "\t" "\x83\x80" "\t" "\xd1" "\n"  // 128: む ム ﾑ
    "\x82\xdf" "\t" "\x83\x81" "\t" "\xd2" "\n"  // 129: め メ ﾒ
    "\x82\xe0" "\t" "\x83\x82" "\t" "\xd3" "\n"  // 130: も モ ﾓ
    "\x82\xe2" "\t" "\x83\x84" "\t" "\xd4" "\t" "\x82\xe1" "\t" "\x83\x83" "\t" "\xac" "\n"  // 131: や ヤ ﾔ ゃ ャ ｬ
    "\x82\xe4" "\t" "\x83\x86" "\t" "\xd5" "\t" "\x82\xe3" "\t" "\x83\x85" "\t" "\xad" "\n"  // 132: ゆ ユ ﾕ ゅ ュ ｭ
    "\x82\xe6" "\t" "\x83\x88" "\t" "\xd6" "\t" "\x82\xe5" "\t" "\x83\x87" "\t" "\xae" "\n"  // 133: よ ヨ ﾖ ょ ョ ｮ
    "\x82\xe7" "\t" "\x83\x89" "\t" "\xd7" "\n"  // 134: ら ラ ﾗ
    "\x82\xe8" "\t" "\x83\x8a" "\t" "\xd8" "\n"  // 135: り リ ﾘ
    "\x82\xe9" "\t" "\x83\x8b" "\t" "\xd9" "\n"  // 136: る ル ﾙ
    "\x82\xea" "\t" "\x83\x8c" "\t" "\xda" "\n"  // 137: れ レ ﾚ
    "\x82\xeb" "\t" "\x83\x8d" "\t" "\xdb" "\n"  // 138: ろ ロ ﾛ
    "\x82\xed" "\t" "\x83\x8f" "\t" "\xdc" "\t" "\x82\xa4\x82\x9f" "\t" "\x83\x45\x83@" "\t" "\xb3\xa7" "\n"  // 139: わ ワ ﾜ うぁ ウァ ｳｧ
    "\x83\x90" "\t" "\x82\xee" "\t" "\x82\xa4\x82\xa1" "\t" "\x83\x45\x83\x42" "\t" "\xb3\xa8" "\n"  // 140: ヰ ゐ うぃ ウィ ｳｨ
    "\x83\x91" "\t" "\x82\xef" "\t" "\x82\xa4\x82\xa5" "\t" "\x83\x45\x83\x46" "\t" "\xb3\xaa" "\n"  // 141: ヱ ゑ うぇ ウェ ｳｪ
    "\x82\xf0" "\t" "\x83\x92" "\t" "\xa6" "\t" "\x82\xa4\x82\xa7" "\t" "\x83\x45\x83H" "\t" "\xb3\xab" "\n"  // 142: を ヲ ｦ うぉ ウォ ｳｫ
    "\xde" "\t" "\x81J" "\n"  // 143: ﾞ ゛
    "\xdf" "\t" "\x81K" "\n"  // 144: ﾟ ゜
    ;

RECharDic MakeFuzzyCharDic() {
    std::string_view table(kGroups, sizeof kGroups - 1);
    RECharDic dic;
    dic.reserve(static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')));
    while (!table.empty()) {
        const std::string_view line = table.substr(0, table.find('\n'));
        table.remove_prefix(line.size() + 1);
        RECharGroup& group = dic.emplace_back();
        group.reserve(1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')));
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            group.emplace_back(line.substr(start, tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
    }
    return dic;
}

}  // namespace

const RECharDic& RE_FuzzyCharDic() {
    static const RECharDic dic = MakeFuzzyCharDic();
    return dic;
}
