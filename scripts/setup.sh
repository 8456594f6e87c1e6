#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine. Idempotent and quiet when
# everything is already there.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev
    poppler-utils fonts-dejavu-core fonts-liberation fonts-symbola
    libswe-dev swe-basic-data libgeonames-dev libhowardhinnant-date-dev tzdata
    libqt6sql6-sqlite liberfa-dev python3-icalendar
    clang libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
