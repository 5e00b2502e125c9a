#!/bin/sh
# Installs what is missing, builds, and starts KORVEL.
set -e
cd "$(dirname "$0")"
scripts/setup.sh
BUILD=${KORVEL_BUILD_DIR:-build}
mkdir -p workdir
cd workdir
exec "../$BUILD/KORVEL" "$@"
