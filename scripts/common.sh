# Shared settings and helpers of the build, run and test scripts. The test run sources this once per
# test program (scripts/wine-exec), where a new process costs tens of milliseconds of processor time
# on a loaded machine: what the script that started it found out already, it does not ask again.
# Its folder is taken from the path it was sourced by; a bare name means the current folder.
case ${BASH_SOURCE[0]} in
  */*) TESS_ROOT=$(cd "${BASH_SOURCE[0]%/*}/.." && pwd) ;;
  *) TESS_ROOT=$(cd .. && pwd) ;;
esac
TESS_BUILD_DIR=${TESS_BUILD_DIR:-$TESS_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$TESS_BUILD_DIR/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
# Wine takes its ANSI code page from the locale, so no LC_* setting of the caller may override it.
# A locale that does not exist yet (install-deps makes it) would only bring warnings from every tool.
unset LC_ALL LC_CTYPE LC_MESSAGES
tess_has_japanese_locale() { locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; }
# A locale, once there, stays: what a calling script found is taken as found.
if [ "${TESS_JAPANESE_LOCALE:-}" = found ] || tess_has_japanese_locale; then
  export LANG=ja_JP.UTF-8 TESS_JAPANESE_LOCALE=found
else
  export LANG=C.UTF-8
fi

# Whether a program may be started without address randomisation (scripts/wine-exec asks for it; a
# container's seccomp profile may refuse it). What a calling script found is taken as found.
if [ -z "${TESS_UNRANDOMISED:-}" ]; then
  setarch -R true 2>/dev/null && TESS_UNRANDOMISED=yes || TESS_UNRANDOMISED=no
  export TESS_UNRANDOMISED
fi

# How to start wine: without address randomisation where the system allows it. Wine's loader sits
# at a fixed address below the page Wine must map at 0x7ffe0000 for every Windows program, and the
# kernel starts the loader's heap at a random place in the gigabyte above it; about one start in
# several thousand, the heap covers that page and Wine ends with status 1 ("failed to map the shared
# user data"). Unrandomised, the heap starts right after the loader, tens of megabytes below the page.
TESS_WINE=(wine)
[ "$TESS_UNRANDOMISED" = yes ] && TESS_WINE=(setarch -R wine)

export TESS_JOBS=${TESS_JOBS:-$(nproc)}

# tess_nap seconds - waits without starting a process: a loop that polls with `sleep` starts one
# each round. It reads, with a time limit, from a pipe of its own that nobody writes to.
tess_nap() {
  [ -n "${tess_nap_pipe:-}" ] || exec {tess_nap_pipe}<> <(:)
  read -r -t "$1" -u "$tess_nap_pipe"
  return 0
}

# tess_fail message [log] - says what failed and why, with the end of the tool's own output, and
# ends the script.
tess_fail() {
  echo "error: $1" >&2
  if [ -n "${2:-}" ] && [ -s "$2" ]; then
    echo "  last lines of $2:" >&2
    tail -n 30 "$2" | sed 's/^/  | /' >&2
  fi
  exit 1
}

# tess_quietly what log command... - runs a tool with its output kept in a log, which is shown
# only when the tool fails.
tess_quietly() {
  local what=$1 log=$2 status
  shift 2
  "$@" >"$log" 2>&1 && return 0
  status=$?
  tess_fail "$what failed (exit status $status)" "$log"
}

# tess_configure kind - makes build/<kind> ready for building, once.
tess_configure() {
  local kind=$1 dir=$TESS_BUILD_DIR/$1
  local args=(-G Ninja -S "$TESS_ROOT" -B "$dir" -DTESS_BUILD="$kind" -DCMAKE_BUILD_TYPE=) compiler=
  case $kind in
    win64) args+=(-DCMAKE_TOOLCHAIN_FILE="$TESS_ROOT/cmake/toolchain-mingw-w64.cmake") ;;
    native) compiler=clang++; args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
    bench) compiler=g++; args+=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++) ;;
    # The win64 build with only its benchmark programs, beside a cross-built Google Benchmark.
    bench-win64)
      bash "$TESS_ROOT/scripts/build-benchmark-win64" || exit 1
      args=(-G Ninja -S "$TESS_ROOT" -B "$dir" -DTESS_BUILD=win64 -DCMAKE_BUILD_TYPE= -DTESS_WIN64_BENCHMARKS=ON
            -DCMAKE_TOOLCHAIN_FILE="$TESS_ROOT/cmake/toolchain-mingw-w64.cmake"
            -Dbenchmark_DIR="$TESS_BUILD_DIR/benchmark-win64/prefix/lib/cmake/benchmark") ;;
    *) tess_fail "unknown build kind '$kind' (win64, native, bench or bench-win64)" ;;
  esac
  # A folder configured for another compiler (the native build was GCC's once) is made anew:
  # CMake keeps the compiler it first found.
  if [ -n "$compiler" ] && [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$compiler\$" "$dir/CMakeCache.txt"; then
    rm -rf "$dir"
  fi
  [ -f "$dir/build.ninja" ] && return 0
  mkdir -p "$dir"
  tess_quietly "configuring the $kind build" "$dir/configure.log" cmake "${args[@]}"
}

# tess_build kind [target...] - builds, with the compiler's messages on the terminal; a failure
# names the build and repeats the end of its output, where the error stands.
tess_build() {
  local kind=$1 dir=$TESS_BUILD_DIR/$1
  shift
  tess_configure "$kind"
  local targets=()
  (($#)) && targets=(--target "$@")
  [ "$kind" = bench-win64 ] && ((!$#)) && targets=(--target win64_benchmarks)
  cmake --build "$dir" -j "$TESS_JOBS" "${targets[@]}" 2>&1 | tee "$dir/build.log"
  local status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && return 0
  # Other compilers may have printed after the first error: show it again from its start.
  local first
  first=$(sed -n '/^FAILED: /,$p' "$dir/build.log" | head -n 60)
  [ -n "$first" ] || tess_fail "building $kind failed (exit status $status)" "$dir/build.log"
  echo "error: building $kind failed (exit status $status); the first failing command and what followed it:" >&2
  sed 's/^/  | /' <<<"$first" >&2
  exit 1
}

# tess_probe name - prints the path of the Windows probe program scripts/probes/<name>.c, compiled
# once into build/tools (again when its source changes); many test programs may ask at once.
tess_probe() {
  local source=$TESS_ROOT/scripts/probes/$1.c program=$TESS_BUILD_DIR/tools/$1.exe lock
  if ! [ "$program" -nt "$source" ]; then
    mkdir -p "$TESS_BUILD_DIR/tools"
    exec {lock}>"$program.lock"
    flock "$lock"
    if ! [ "$program" -nt "$source" ]; then
      x86_64-w64-mingw32-gcc -O1 -o "$program.new" "$source" -luser32 >&2 && mv "$program.new" "$program" ||
        { exec {lock}>&-; return 1; }
    fi
    exec {lock}>&-
  fi
  echo "$program"
}
