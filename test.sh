#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to CTest, such as -R Tutorial. Without any, every test program
# then runs once more as a whole and in a shuffled order, which shows a test that leans on what another left behind.
set -euo pipefail
here=$(dirname "$0")
"$here/scripts/build.sh"
ctest --test-dir "$here/build" --parallel "$(nproc)" --output-on-failure --no-tests=error --timeout 600 "$@"
(($# == 0)) || exit 0

seed=$((RANDOM + 1))
echo "Each test program whole, shuffled with --gtest_random_seed=$seed"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
programs=("$here"/build/*-tests)
runs=()
for program in "${programs[@]}"; do
    "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$logs/${program##*/}" 2>&1 &
    runs+=($!)
done
failed=0
for i in "${!programs[@]}"; do
    if ! wait "${runs[i]}"; then
        echo "${programs[i]##*/} fails whole and shuffled:"
        grep -Ev '^[0-9:.]+ (info|warning|error): ' "$logs/${programs[i]##*/}" || true # the game's own log
        failed=1
    fi
done
exit "$failed"
