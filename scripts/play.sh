#!/usr/bin/env bash
# Builds Undergrid (release) and opens its window.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target undergrid
exec build/release/app/undergrid "$@"
