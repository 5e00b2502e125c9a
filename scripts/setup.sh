#!/bin/sh
# Installs what is missing (Debian packages only), then configures and builds.
set -e
cd "$(dirname "$0")/.."
# clang with its sanitizer runtimes and llvm's symbolizer build and run the
# sanitizer and fuzz configurations (scripts/sanitize.sh, scripts/fuzz.sh).
# xvfb lets the tests of what only a real X server can say run there (the
# other tests use the offscreen platform): openbox is the window manager some
# of them run under, xdotool gives them a user's clicks. libxcb1-dev: the
# program asks the window manager for a window kept in front itself. ccache keeps
# what one build compiled for the next build of the same configuration, in
# this checkout or another. The cross compiler for aarch64 and qemu's
# user-mode emulation build and run the core rules' tests on another
# processor (scripts/cross_aarch64.sh), with GoogleTest built from the source
# the googletest package ships.
PKGS="cmake g++ make ccache clang libclang-rt-dev llvm qt6-base-dev qt6-base-dev-tools libgl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev fonts-ipafont-gothic fonts-ipafont-mincho fonts-ipafont xvfb openbox xdotool libxcb1-dev libfontconfig-dev poppler-utils qt6-translations-l10n g++-aarch64-linux-gnu qemu-user"
MISSING=""
for p in $PKGS; do
  # A package removed with its configuration kept is still known to dpkg:
  # only the state "installed" counts.
  state=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$state" = installed ] || MISSING="$MISSING $p"
done
if [ -n "$MISSING" ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing:$MISSING" >&2
      echo "Install them as root (sudo is not available here), then run this again." >&2
      exit 1
    fi
    SUDO=sudo
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends $MISSING
fi
# $1: build folder, $2: build type (the tests build unoptimised: it halves the
# build time and they need no speed), $3: ON when a warning stops the build
# (the tests' builds), OFF otherwise; given each time, since run.sh and
# ./test.sh release share build/.
BUILD=${1:-build}
TYPE=${2:-Release}
WERROR=${3:-OFF}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE="$TYPE" -DKORVEL_WERROR="$WERROR" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
