#!/bin/sh
# Installs what is missing, builds, and starts KORVEL.
set -e
cd "$(dirname "$0")"
BUILD=build
scripts/setup.sh "$BUILD" Release OFF
mkdir -p workdir
cd workdir
exec "../$BUILD/KORVEL" "$@"
