#!/usr/bin/env bash
# Runs two GUI programs at the same time, each in a slot of scripts/wine-exec, both holding the
# foreground, focus, capture and clipboard, one holding a key down: both must keep what they hold.
#   gui-slots-test.sh <SlotProbe.exe>
set -uo pipefail
probe=$1
meet=$(mktemp -d)
trap 'rm -rf "$meet"' EXIT
exec=$(dirname "$0")/../wine-exec
TESS_GUI_SLOT=1 "$exec" "$probe" first second "Z:$meet" hold >"$meet/first.out" 2>&1 &
first=$!
TESS_GUI_SLOT=1 "$exec" "$probe" second first "Z:$meet" nohold >"$meet/second.out" 2>&1 &
second=$!
status=0
wait $first || status=1
wait $second || status=1
cat "$meet/first.out" "$meet/second.out"
exit $status
