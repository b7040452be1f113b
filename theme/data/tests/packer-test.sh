#!/bin/sh
# The packer packs a folder of an INI text and bitmaps into a theme file the second decoder reads,
# the same bytes every time, and unpacks it into the same files; a damaged file is refused.
#   packer-test.sh SKINPACK PYTHON SECOND_DECODER WORK_FOLDER
set -eu
pack=$1 python=$2 decoder=$3 work=$4
rm -rf "$work"
mkdir -p "$work/theme"
printf '[Title]\r\nHeight=24\r\nBitmap=title.bmp\r\n' >"$work/theme/skin.ini"
"$python" -c '
import sys
for name, n in (("title.bmp", 7000), ("button.bmp", 300), ("empty.bmp", 0)):
    with open(sys.argv[1] + "/" + name, "wb") as f:
        f.write(b"BM" + bytes((i * 7 + i // 13) % 256 for i in range(n)) if n else b"")
' "$work/theme"

"$pack" pack "$work/folder.skn" "$work/theme"
"$python" "$decoder" --archive "$work/folder.skn" "$work/theme/button.bmp" "$work/theme/empty.bmp" \
  "$work/theme/skin.ini" "$work/theme/title.bmp"
"$pack" unpack "$work/folder.skn" "$work/unpacked"
diff -r "$work/theme" "$work/unpacked"

for version in 20000 30000 40000; do
  "$pack" pack "$work/v$version.skn" --version "$version" "$work/theme/title.bmp" "$work/theme/skin.ini"
  "$pack" pack "$work/again.skn" --version "$version" "$work/theme/title.bmp" "$work/theme/skin.ini"
  cmp "$work/v$version.skn" "$work/again.skn"
  "$python" "$decoder" --archive "$work/v$version.skn" "$work/theme/title.bmp" "$work/theme/skin.ini"
done

head -c 40 "$work/folder.skn" >"$work/damaged.skn"
if "$pack" unpack "$work/damaged.skn" "$work/damaged" 2>"$work/damaged.err"; then
  echo "a damaged theme file was unpacked" >&2
  exit 1
fi
grep -q "not a theme file of a known version, or damaged" "$work/damaged.err"
echo "packer: 1 passed, 0 failed"
