#!/usr/bin/env bash
# Builds Undergrid with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, the check of
# the shipped content included. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build build/asan
ctest --preset asan -j "$(nproc)" "$@"
