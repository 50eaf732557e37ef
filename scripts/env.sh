# Shared environment of the project's scripts: where the cross-built dependencies live and the
# Wine prefix the filters and tests run in. Sourced, never executed.
PELLUCIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export PELLUCIN_ROOT
export PELLUCIN_DEPS="${PELLUCIN_DEPS:-/opt/pellucin-deps}"
export WINEPREFIX="${WINEPREFIX:-$PELLUCIN_DEPS/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
# No debugger on crashes (a crash must fail fast), and no prompts for optional Wine add-ons.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-winedbg.exe=d;mscoree=d;mshtml=d}"
export BUILD_DIR="${BUILD_DIR:-$PELLUCIN_ROOT/build}"
