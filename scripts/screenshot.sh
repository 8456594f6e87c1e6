#!/usr/bin/env bash
# Builds the window and draws it after a listing and a drill-down on the offscreen platform,
# into docs/screenshot.png (or the file given as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}
build_dir=${KALVERO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DKALVERO_BUILD_GUI=ON >/dev/null
cmake --build "$build_dir" --target kalvero_screenshot
mkdir -p "$(dirname "$output")"
QT_QPA_PLATFORM=offscreen "$build_dir/src/app/kalvero_screenshot" "$output"
echo "Wrote $output"
