# Virtual displays for the windows of a run; sourced by the scripts.

# tess_start_xvfb folder - starts Xvfb on the first free display number (Xvfb itself picks it, so
# runs side by side never take the same one), points DISPLAY at it and keeps its pid in
# TESS_XVFB_PID. Its messages go to folder/xvfb.log.
tess_start_xvfb() {
  local folder=$1 number=$1/display display= waited
  [ -d "$folder" ] || mkdir -p "$folder"
  # Emptied here, not by Xvfb's own redirection, which might come after the first look below.
  : >"$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >"$folder/xvfb.log" 2>&1 &
  TESS_XVFB_PID=$!
  for ((waited = 0; waited < 200; waited++)); do
    [ -s "$number" ] && break
    kill -0 "$TESS_XVFB_PID" 2>/dev/null || break
    tess_nap 0.05
  done
  read -r display <"$number"
  if [ -z "$display" ]; then
    echo "error: Xvfb did not start" >&2
    tail -n 20 "$folder/xvfb.log" | sed 's/^/  | /' >&2
    return 1
  fi
  export DISPLAY=:$display
}

tess_stop_xvfb() {
  [ -n "${TESS_XVFB_PID:-}" ] && kill "$TESS_XVFB_PID" 2>/dev/null
  return 0
}
