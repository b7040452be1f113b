#!/usr/bin/env bash
# How scripts/wine-exec runs a program and what it shows of the run, with a stand-in for wine: the
# program runs without address randomisation where the system allows it; its own lines are shown,
# bytes of its code page too, and nothing of Wine's error lines, however it ended; for a program
# that ended without a word of its own, the status, Wine's error lines and what the wineserver said;
# and a test program that ended with status 0 without saying it finished (nothing written, or a
# GoogleTest run without its closing summary) fails, with the same words.
#   wine-exec-start-failure-test.sh
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/prefix"
: >"$work/prefix/.tessarine-ready"
export WINEPREFIX=$work/prefix WINEDEBUG=-all PATH=$work/bin:$PATH LC_ALL=C
unset TESS_GUI_SLOT

# The stand-in does what the case's words say: "out", "cp932", "err" and "early" write a line of the
# program's own, one in code page 932 and one of Wine's error lines (one written before the process
# has a thread), "begin" and "end" the first and the closing lines of a GoogleTest run, "layout"
# whether its addresses are randomised, a number is the status to end with; with "server", the test
# command's wineserver has said something; with "refused", the system does not let a program run
# unrandomised; with "test", wine-exec runs the program as CTest does, as a test program.
cat >"$work/bin/wine" <<'EOF'
#!/usr/bin/env bash
for word in $STAND_IN; do
  case $word in
    out) echo "a line of the program" ;;
    cp932) printf 'a line in \x93\xfa\x96\x7b\x8c\xea\n' ;;
    # As Wine does: with all its messages off, it says nothing.
    err) [ "$WINEDEBUG" = -all ] || echo "0124:err:virtual:virtual_map_user_shared_data failed to open the USD section" >&2 ;;
    # Wine's line before the process has a thread, when its heap took the shared user data's page.
    early) [ "$WINEDEBUG" = -all ] || echo "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018" >&2 ;;
    # Whether its addresses are randomised (ADDR_NO_RANDOMIZE is 0x0040000 of the personality).
    layout) (( 0x$(</proc/self/personality) & 0x0040000 )) && echo "fixed addresses" || echo "random addresses" ;;
    begin) printf '%s\n' "[==========] Running 2 tests from 1 test suite." "[ RUN      ] Suite.First" ;;
    end) printf '%s\n' "[==========] 2 tests from 1 test suite ran. (5 ms total)" "[  PASSED  ] 2 tests." ;;
    [0-9]*) exit "$word" ;;
  esac
done
EOF
chmod +x "$work/bin/wine"
export TESS_WINESERVER_LOG=$work/wineserver.log

# words | wine-exec's status | what it must show | what it must not show (lines apart by ";")
cases=(
  "out err 0|0|a line of the program|:err:;before writing anything"
  "out err 1|1|a line of the program|:err:;before writing anything"
  "cp932 err 0|0|a line in \x93\xfa\x96\x7b\x8c\xea|:err:"
  "err 0|0||:err:;wine-exec:"
  "err server 1|1|ended with status 1 before writing anything;failed to open the USD section;Protocol error: process 0124|"
  "3|3|ended with status 3 before writing anything|"
  "early 1|1|ended with status 1 before writing anything;failed to map the shared user data|"
  "layout 0|0|fixed addresses|random addresses"
  "layout refused 0|0|random addresses|fixed addresses"
  "test out 0|0|a line of the program|wine-exec:"
  "test begin end 0|0|[  PASSED  ] 2 tests.|wine-exec:"
  "test err server 0|1|ended with status 0 without writing anything;failed to open the USD section;Protocol error: process 0124|"
  "test begin err server 0|1|[ RUN      ] Suite.First;ended with status 0 before GoogleTest's closing summary;failed to open the USD section;Protocol error: process 0124|"
  "test begin end begin 0|1|ended with status 0 before GoogleTest's closing summary|"
  "test begin 1|1|[ RUN      ] Suite.First|wine-exec:"
)
allowed=no
setarch -R true 2>/dev/null && allowed=yes
status=0
for row in "${cases[@]}"; do
  IFS='|' read -r words expected must must_not <<<"$row"
  : >"$TESS_WINESERVER_LOG"
  [[ " $words " == *" server "* ]] && echo "Protocol error: process 0124: sendmsg: Broken pipe" >"$TESS_WINESERVER_LOG"
  # What this system allows, or a system that refuses.
  unrandomised=$allowed
  if [[ " $words " == *" refused "* ]]; then
    unrandomised=no
  elif [[ " $words " == *" layout "* ]] && [ "$allowed" = no ]; then
    echo "skipped '$words': this system does not let a program run unrandomised"
    continue
  fi
  as=()
  [[ " $words " == *" test "* ]] && as=(--test)
  shown=$(STAND_IN=$words TESS_UNRANDOMISED=$unrandomised "$root/scripts/wine-exec" "${as[@]}" program.exe 2>&1)
  ended=$?
  wrong=
  [ "$ended" = "$expected" ] || wrong=" it ended with status $ended;"
  IFS=';' read -r -a lines <<<"$must"
  for line in "${lines[@]}"; do
    grep -qF -- "$(printf '%b' "$line")" <<<"$shown" || wrong+=" '$line' is missing;"
  done
  IFS=';' read -r -a lines <<<"$must_not"
  for line in "${lines[@]}"; do
    ! grep -qF -- "$line" <<<"$shown" || wrong+=" '$line' is shown;"
  done
  if [ -n "$wrong" ]; then
    echo "FAILED for '$words':$wrong wine-exec showed:"
    sed 's/^/  | /' <<<"$shown"
    status=1
  fi
done
[ $status -eq 0 ] && echo "a program's own lines are shown as they were; a start that failed, or a test program that did not say it finished, shows what Wine said"
exit $status
