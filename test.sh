#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest, such as -R Tutorial.
set -euo pipefail
here=$(dirname "$0")
"$here/scripts/build.sh"
exec ctest --test-dir "$here/build" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"
