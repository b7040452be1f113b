#!/usr/bin/env bash
# Makes the benchmarks' Japanese corpus in the folder given (default build/bench/corpus): the
# Japanese manual pages of a Debian package (text nobody here wrote), kept to ASCII and the JIS
# X 0208 characters that Shift-JIS (code page 932), EUC-JP, ISO-2022-JP and Unicode all map the
# same way, so every converter and its rival can be compared byte for byte; CR LF line ends;
# repeated to about 80 MB. Then the same text in every other code, made by iconv.
# Does nothing when the corpus is already there.
set -euo pipefail

dir=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/bench/corpus}
target_bytes=${TESS_CORPUS_BYTES:-80000000}
package=manpages-ja
codes=(sjis euc jis utf8 utf16le utf16be)

complete() {
  for code in "${codes[@]}"; do [ -s "$dir/ja.$code" ] || return 1; done
}
fail() {
  echo "make-corpus: $*" >&2
  exit 1
}

complete && exit 0
for tool in apt-get dpkg-deb iconv zcat sed; do
  command -v "$tool" >/dev/null || fail "$tool is needed and not installed"
done

work=$dir/work
rm -rf "$work" && mkdir -p "$work"
cd "$work"
echo "make-corpus: fetching $package" >&2
if ! apt-get download "$package" >apt.log 2>&1; then
  tail -5 apt.log >&2
  fail "could not download the Debian package $package (run apt-get update first?)"
fi
dpkg-deb -x ./"$package"_*.deb root

# The pages in a fixed order, as UTF-8; -c drops what ISO-2022-JP cannot hold (half-width
# katakana, vendor extensions, JIS X 0212), then the round trip gives the JIS forms.
find root/usr/share/man -name '*.gz' -type f | LC_ALL=C sort | xargs zcat >pages.utf8
iconv -c -f UTF-8 -t ISO-2022-JP pages.utf8 >pages.jis || true
iconv -f ISO-2022-JP -t UTF-8 pages.jis >pages.jisonly.utf8
# Characters whose code page 932 form maps to another Unicode character than the JIS one
# (wave dash, double vertical line, minus, cent, pound, not, em dash; yen and overline of JIS
# Roman), and escape and other control bytes besides tab and line end.
LC_ALL=C sed -e 's/\xE3\x80\x9C//g; s/\xE2\x80\x96//g; s/\xE2\x88\x92//g; s/\xC2\xA2//g; s/\xC2\xA3//g' \
  -e 's/\xC2\xAC//g; s/\xE2\x80\x94//g; s/\xC2\xA5//g; s/\xE2\x80\xBE//g' \
  -e 's/[\x01-\x08\x0B-\x1F\x7F]//g; s/$/\r/' pages.jisonly.utf8 >pages.clean.utf8
iconv -f UTF-8 -t CP932 pages.clean.utf8 >one.sjis
[ -s one.sjis ] || fail "the package gave no text"

: >ja.sjis
while [ "$(stat -c %s ja.sjis)" -lt "$target_bytes" ]; do cat one.sjis >>ja.sjis; done
iconv -f CP932 -t EUC-JP-MS ja.sjis >ja.euc
iconv -f CP932 -t ISO-2022-JP ja.sjis >ja.jis
iconv -f CP932 -t UTF-8 ja.sjis >ja.utf8
iconv -f CP932 -t UTF-16LE ja.sjis >ja.utf16le
iconv -f CP932 -t UTF-16BE ja.sjis >ja.utf16be
for code in "${codes[@]}"; do mv "ja.$code" "$dir/"; done
cd "$dir" && rm -rf "$work"
echo "make-corpus: $(stat -c %s "$dir/ja.sjis") bytes of Shift-JIS text in $dir" >&2
