# Shared settings of the build, run and test scripts.
TESS_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TESS_BUILD_DIR=${TESS_BUILD_DIR:-$TESS_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$TESS_BUILD_DIR/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}
# Wine takes its ANSI code page from the locale, so no LC_* setting of the caller may override it.
unset LC_ALL LC_CTYPE LC_MESSAGES
export LANG=ja_JP.UTF-8

TESS_JOBS=${TESS_JOBS:-$(nproc)}
