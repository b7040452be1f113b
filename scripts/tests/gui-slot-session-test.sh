#!/usr/bin/env bash
# Runs programs one after another in one GUI slot of scripts/wine-exec (a pool of slots of its own):
# a program that passed hands its session on to the next, which sees it as new; a program that left
# a program running, or failed, leaves the next a new session.
#   gui-slot-session-test.sh <SessionProbe.exe>
set -uo pipefail
probe=$1
source "$(dirname "$0")/../common.sh"
exec=$TESS_ROOT/scripts/wine-exec
export TESS_GUI_SLOT=1 TESS_SLOT_POOL=session-test
pool=$WINEPREFIX.slots-$TESS_SLOT_POOL
# A session an earlier run left in the pool may be ended by its keeper just as the first program
# looks for a slot; the program would then take another slot, and the next one the first, so that
# no session is handed on. The pool starts without sessions.
"$TESS_ROOT/scripts/slot-session" end-all "$pool"
status=0
steps=(
  "leave" "check reused"
  "leave-child" "check new"
  "fail" "check new"
)
for step in "${steps[@]}"; do
  # Why wine-exec last ended a session of the pool, if it did: a session ended where it should
  # have been handed on says so.
  rm -f "$pool"/*/why-ended
  # shellcheck disable=SC2086
  said=$("$exec" "$probe" $step 2>&1)
  case $step in
    check*) [ $? -eq 0 ] || { echo "SessionProbe $step:$said"; cat "$pool"/*/why-ended 2>/dev/null; status=1; } ;;
  esac
done
# The copy left running went with its session.
windows_path="Z:${probe//\//\\} linger"
running=$(ps -eo args)
if grep -qF "$windows_path" <<<"$running"; then
  echo "the program left running still runs"
  status=1
fi
[ $status -eq 0 ] && echo "each program saw its slot's session as new, whether handed on or made anew"
exit $status
