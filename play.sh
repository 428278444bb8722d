#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
here=$(dirname "$0")
"$here/scripts/build.sh" lan-lounge playtest
exec "$here/build/lan-lounge" "$@"
