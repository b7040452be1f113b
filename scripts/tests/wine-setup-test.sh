#!/usr/bin/env bash
# Runs scripts/wine-setup as on a new machine, into a temporary prefix that is either not there at
# all or half made by an earlier run that was stopped, and checks what it made: the stamp, a Windows
# program that runs with code page 932, every font replacement, and a second run that does nothing.
#   wine-setup-test.sh nothing|half-made
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
export TESS_BUILD_DIR=$work WINEPREFIX=$work/prefix
cleanup() {
  wineserver -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

case $1 in
  nothing) ;;
  half-made)
    # What a stopped first run leaves: part of a prefix, no stamp.
    mkdir -p "$WINEPREFIX/drive_c/windows"
    echo 'WINE REGISTRY Version 2' >"$WINEPREFIX/system.reg"
    touch "$WINEPREFIX/drive_c/left-over" ;;
  *) fail "unknown start '$1'" ;;
esac

bash "$root/scripts/wine-setup" || fail "wine-setup failed"
[ -f "$WINEPREFIX/.tessarine-ready" ] || fail "no stamp was written"
[ ! -e "$WINEPREFIX/drive_c/left-over" ] || fail "the half-made prefix was kept, not made anew"
stamp=$(cat "$WINEPREFIX/.tessarine-ready")

source "$root/scripts/common.sh"
# The probe wine-setup compiled for its own check, run again once its Wine has ended.
probe=$(tess_probe code-pages) || fail "the code page probe did not compile"
pages=$(wine "$probe" </dev/null 2>/dev/null | tr -d '\r')
[ "$pages" = "932 932" ] || fail "a program in the new prefix runs with code pages '$pages', not 932"

# The replacements as the registry file holds them: Wine writes other than ASCII as \x escapes.
registry=$(awk '/^\[Software\\\\Wine\\\\Fonts\\\\Replacements\]/ {on = 1; next} on && /^$/ {exit} on' "$WINEPREFIX/user.reg")
while read -r line; do
  grep -qxF "$line" <<<"$registry" || fail "the font replacement $line is missing from: $registry"
done <<'LINES'
"MS Gothic"="IPAGothic"
"MS PGothic"="IPAPGothic"
"MS Mincho"="IPAMincho"
"MS PMincho"="IPAPMincho"
"\xff2d\xff33 \x30b4\x30b7\x30c3\x30af"="IPAGothic"
"\xff2d\xff33 \xff30\x30b4\x30b7\x30c3\x30af"="IPAPGothic"
"\xff2d\xff33 \x660e\x671d"="IPAMincho"
"\xff2d\xff33 \xff30\x660e\x671d"="IPAPMincho"
LINES

bash "$root/scripts/wine-setup" || fail "a second run failed"
[ "$(cat "$WINEPREFIX/.tessarine-ready")" = "$stamp" ] || fail "a second run made the ready prefix again"
echo "wine-setup made a working prefix from $1"
