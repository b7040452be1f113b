#!/usr/bin/env bash
# The desktop of a new session of a GUI slot (scripts/slot-session): the session is handed on only
# once its own desktop said it is ready, whatever the slot's session before it said; and the
# desktop probe refuses a desktop that is not of the size asked for, rather than hand a themed
# program a plain one.
#   gui-slot-desktop-test.sh
set -uo pipefail
source "$(dirname "$0")/../common.sh"
source "$TESS_ROOT/scripts/display.sh"
status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A slot whose last session's probe said "ready". The new session's desktop takes a second to
# come; its state may be read only after that.
(
  source "$TESS_ROOT/scripts/slot-session"
  export WINEPREFIX=$work/prefix
  slot_dir=$work/slot
  mkdir -p "$slot_dir"
  echo ready >"$slot_dir/desktop.out"
  # The slot's lock, as wine-exec holds it: the session's processes are started without it.
  # shellcheck disable=SC2034
  exec {lock}>"$work/slot.lock"
  up=$slot_dir/desktop-up
  tess_probe() { echo "$1.exe"; }
  wineserver() { :; }
  # The stand-in below is a function, which a start through setarch would miss.
  TESS_WINE=(wine)
  wine() {
    case $1 in
      desktop-ready.exe)
        tess_nap 1
        : >"$up"
        echo ready
        while [ -e "$up" ]; do tess_nap 0.2; done ;;
      session-state.exe) [ -e "$up" ] && echo "0 0 512 384" ;;
    esac
  }
  (session_start) 2>"$work/start.err"
  started=$?
  state=$(cat "$slot_dir/session.state" 2>/dev/null)
  rm -f "$up"
  session_end
  if [ $started -ne 0 ] || [ "$state" != "0 0 512 384" ]; then
    echo "a new session was handed on before its own desktop was ready:"
    cat "$work/start.err"
    exit 1
  fi
) || status=1

# A plain session, where the desktop probe then asks for a virtual desktop: Wine keeps the desktop
# there, and the probe must say so.
export TESS_GUI_SLOT=1 TESS_SLOT_POOL=desktop-test
probe=$(tess_probe desktop-ready) || { echo "the desktop probe did not compile"; exit 1; }
said=$(timeout 120 "$TESS_ROOT/scripts/wine-exec" "$probe" 1024x768 2>&1)
refused=$?
if [ $refused -ne 1 ] || ! grep -q "not the 1024x768 asked for" <<<"$said"; then
  echo "the desktop probe took a plain desktop for a 1024x768 one (status $refused):"
  echo "$said"
  status=1
fi

[ $status -eq 0 ] && echo "a new session waits for its own desktop, and a desktop of another size is refused"
exit $status
