#!/usr/bin/env bash
# Runs clang-tidy (Debian package clang-tidy) over the sources whose paths match the arguments, or over all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tidy --log-level=WARNING >/dev/null
exec run-clang-tidy -p build-tidy -quiet "$@"
