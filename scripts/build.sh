#!/usr/bin/env bash
# Installs whatever of packages.txt is missing, and builds the named targets (or everything) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for package in $(sed 's/#.*//' scripts/packages.txt); do
    [[ $(dpkg-query --show --showformat '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
        missing+=("$package")
done

if ((${#missing[@]} > 0)); then
    echo "Installing the missing packages: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
fi

cmake --preset release --log-level=WARNING -DLOUNGE_WERROR="${LOUNGE_WERROR:-OFF}" >/dev/null
cmake --build --preset release --target "${@:-all}"
