# Shared environment of the project's scripts: where the cross-built dependencies live, the
# Wine prefix the filters and tests run in, and how a cross build is configured. Sourced, never executed.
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

# Configures the cross build in the folder $1 with Ninja; further arguments go to cmake. CI=1 makes
# warnings errors. The log goes beside the folder and is shown when the configuration fails.
configure_cross_build() {
  local folder=$1 werror=OFF
  shift
  [ -n "${CI:-}" ] && werror=ON
  cmake -S "$PELLUCIN_ROOT" -B "$folder" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PELLUCIN_ROOT/cmake/toolchain-i686-mingw.cmake" \
    -DPELLUCIN_DEPS="$PELLUCIN_DEPS" -DPELLUCIN_WERROR=$werror -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
    > "$folder.configure.log" 2>&1 || { cat "$folder.configure.log"; return 1; }
}
