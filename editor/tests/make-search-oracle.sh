#!/bin/bash
# Writes SearchOracle.inc: the full-width partner of every printable ASCII byte, every half-width
# katakana and every voiced or semi-voiced half-width pair, and the upper-case partner of every
# lower-case letter of the double-byte case ranges, each found by independent converters:
# iconv (Shift-JIS and code page 932), the ICU transforms of uconv, and nkf for the katakana.
#   bash editor/tests/make-search-oracle.sh > editor/tests/SearchOracle.inc
set -euo pipefail

hex() { xxd -p | tr -d '\n' | sed 's/\(..\)/\\x\1/g'; }

# The full-width form: katakana and their signs by nkf's half-width to full-width conversion (it
# joins a sound mark to the letter before it), ASCII by the ICU half-width to full-width
# transform. Three ASCII characters have no full-width form there and take the usual stand-ins
# of the JIS X 0208 set: the straight quotes become the closing typographic quotes, the overline
# the full-width macron.
full_width() {
    local bytes
    bytes=$(sed 's/\(..\)/\\x\1/g' <<<"$1")
    case "$1" in
        22) printf '\x81\x68' ;;
        27) printf '\x81\x66' ;;
        7e) printf '\x81\x50' ;;
        [a-d]?|[a-d]???) printf "$bytes" | nkf -S -s -X ;;
        *) printf "$bytes" | iconv -f SHIFT_JIS -t UTF-8 | uconv -x 'Halfwidth-Fullwidth' | iconv -f UTF-8 -t CP932 ;;
    esac
}

echo "// Made by make-search-oracle.sh; do not edit."
echo "// Half-width bytes and their full-width Shift-JIS forms."
echo "const TOraclePair WidthPairs[] = {"
singles=$(for b in $(seq 32 126) $(seq 161 223); do printf '%02x ' "$b"; done)
pairs=""
for b in b3 $(seq 182 196 | xargs printf '%x ') $(seq 202 206 | xargs printf '%x '); do pairs+="${b}de "; done
for b in $(seq 202 206 | xargs printf '%x '); do pairs+="${b}df "; done
for code in $singles $pairs; do
    printf '    {"%s", "%s"},\n' "$(printf "$(sed 's/\(..\)/\\x\1/g' <<<"$code")" | hex)" "$(full_width "$code" | hex)"
done
echo "};"

echo "// Lower-case letters of the double-byte case ranges and their upper-case partners."
echo "const TOraclePair CasePairs[] = {"
lower_range() {  # lead byte, first and last trail byte (hexadecimal)
    for t in $(seq "$((16#$2))" "$((16#$3))"); do
        [ "$t" -eq 127 ] && continue
        printf '%s%02x ' "$1" "$t"
    done
}
for code in $(lower_range 82 81 9a) $(lower_range 83 bf d6) $(lower_range 84 70 91) $(lower_range ee ef f8); do
    upper=$(printf "$(sed 's/\(..\)/\\x\1/g' <<<"$code")" | iconv -f CP932 -t UTF-8 | uconv -x 'Any-Upper' |
                iconv -f UTF-8 -t CP932 | hex)
    printf '    {"%s", "%s"},\n' "$(printf "$(sed 's/\(..\)/\\x\1/g' <<<"$code")" | hex)" "$upper"
done
echo "};"
