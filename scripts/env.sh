# Shared environment of the project's scripts: where the cross-built dependencies live and the
# Wine prefix the filters and tests run in. Sourced, never executed.
PELLUCIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export PELLUCIN_ROOT
export PELLUCIN_DEPS="${PELLUCIN_DEPS:-/opt/pellucin-deps}"
export WINEPREFIX="${WINEPREFIX:-$PELLUCIN_DEPS/wineprefix}"
# Beside it, a prefix with Wine's X11 driver for screenshots under Xvfb (scripts/screenshot).
export PELLUCIN_X11_PREFIX="${PELLUCIN_X11_PREFIX:-$WINEPREFIX-x11}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No debugger on crashes (a crash must fail fast), and no prompts for optional Wine add-ons.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winedbg.exe=d;mscoree=d;mshtml=d}"
export BUILD_DIR="${BUILD_DIR:-$PELLUCIN_ROOT/build}"
