#!/bin/sh
# Installs what building and running the program needs and is missing,
# builds the two programs (no test, no benchmark), and starts KORVEL.
set -e
cd "$(dirname "$0")"
BUILD=build
scripts/setup.sh "$BUILD" Release OFF OFF
mkdir -p workdir
cd workdir
exec "../$BUILD/KORVEL" "$@"
