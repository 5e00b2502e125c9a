#!/bin/sh
# Installs what is missing (Debian packages only), then configures and builds.
#   scripts/setup.sh BUILD TYPE WERROR TESTS
# $1: build folder, $2: build type (the tests build unoptimised: it halves the
# build time and they need no speed), $3: ON when a warning stops the build
# (the tests' builds), OFF otherwise, $4: ON to install the tests' tools too
# and build the tests and the benchmarks, OFF for the two programs alone. All
# are given each time, since run.sh and ./test.sh release share build/: what
# one of them left in the cache never decides for the other.
set -e
cd "$(dirname "$0")/.."
BUILD=${1:-build}
TYPE=${2:-Release}
WERROR=${3:-OFF}
TESTS=${4:-OFF}
# What building and running the program needs. qt6-base-dev-tools: moc, uic
# and rcc; libgl-dev: Qt's GUI module asks for OpenGL's headers when CMake
# finds it; libxcb1-dev: the program asks the window manager for a window
# kept in front itself; libfontconfig-dev: it tells the font library how to
# draw its faces at small sizes; the IPA faces stand in for the faces the
# forms name; qt6-translations-l10n: Qt's Japanese catalogue, for the texts of
# Qt's own boxes and dialogs. ccache keeps what one build compiled for the
# next build of the same configuration, in this checkout or another.
PKGS="cmake g++ make ccache qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho qt6-translations-l10n"
# What only the tests, the benchmarks and the checking builds need. clang
# with its sanitizer runtimes and llvm's symbolizer build and run the
# sanitizer and fuzz configurations (scripts/sanitize.sh, scripts/fuzz.sh).
# xvfb lets the tests of what only a real X server can say run there (the
# other tests use the offscreen platform): openbox is the window manager some
# of them run under, xdotool gives them a user's clicks; poppler-utils reads
# back the PDFs the tests print. The cross compiler for aarch64 and qemu's
# user-mode emulation build and run the core rules' tests on another
# processor (scripts/cross_aarch64.sh), with GoogleTest built from the source
# the googletest package ships.
TEST_PKGS="googletest libgtest-dev libgmock-dev libbenchmark-dev xvfb openbox xdotool poppler-utils clang libclang-rt-dev llvm g++-aarch64-linux-gnu qemu-user"
case "$TESTS" in
  ON) PKGS="$PKGS $TEST_PKGS" ;;
  OFF) ;;
  *) echo "$0: the fourth argument is ON or OFF, not '$TESTS'" >&2; exit 2 ;;
esac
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
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE="$TYPE" -DKORVEL_WERROR="$WERROR" -DKORVEL_TESTS="$TESTS" >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
