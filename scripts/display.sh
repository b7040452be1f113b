# Starts one Xvfb display for the windows of a run unless one is given; sourced by the scripts.
tess_start_xvfb() {
  local n
  for n in $(seq 90 120); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb :$n -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    TESS_XVFB_PID=$!
    export DISPLAY=:$n
    for _ in $(seq 50); do
      [ -e /tmp/.X11-unix/X$n ] && return 0
      sleep 0.1
    done
    kill $TESS_XVFB_PID 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  return 1
}

tess_stop_xvfb() {
  [ -n "${TESS_XVFB_PID:-}" ] && kill "$TESS_XVFB_PID" 2>/dev/null
  return 0
}
