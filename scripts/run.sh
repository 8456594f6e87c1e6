#!/usr/bin/env bash
# Sets up the machine, builds Kalvero and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
if [[ -x build/src/app/kalvero ]]; then
    exec build/src/app/kalvero "$@"
fi
exec build/src/cli/kalvero-cli --help
