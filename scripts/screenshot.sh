#!/usr/bin/env bash
# Builds the window and draws it after a listing and a drill-down on the offscreen platform,
# on a Full HD screen, at scale 1 into docs/screenshot.png and at scale 2 into
# docs/screenshot@2x.png, and the chart wheel with a period's notes into docs/chart-wheel.png and
# docs/chart-wheel@2x.png (or into FOLDER with a folder as the first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs}
build_dir=${KALVERO_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DKALVERO_BUILD_GUI=ON >/dev/null
cmake --build "$build_dir" --target kalvero_screenshot kalvero_wheel_screenshot
mkdir -p "$folder"
platform="offscreen:configfile=$PWD/tests/app/offscreen_screen.json"
QT_QPA_PLATFORM=$platform QT_SCALE_FACTOR=1 "$build_dir/src/app/kalvero_screenshot" \
    "$folder/screenshot.png"
QT_QPA_PLATFORM=$platform QT_SCALE_FACTOR=2 "$build_dir/src/app/kalvero_screenshot" \
    "$folder/screenshot@2x.png"
QT_QPA_PLATFORM=$platform QT_SCALE_FACTOR=1 "$build_dir/src/app/kalvero_wheel_screenshot" \
    "$folder/chart-wheel.png"
QT_QPA_PLATFORM=$platform QT_SCALE_FACTOR=2 "$build_dir/src/app/kalvero_wheel_screenshot" \
    "$folder/chart-wheel@2x.png"
echo "Wrote $folder/screenshot.png, $folder/screenshot@2x.png and $folder/chart-wheel*.png"
