#!/usr/bin/env bash
# Builds Undergrid with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test, the check of
# the shipped content included, then runs each fuzz target for a few seconds from the seeds the tests wrote
# (scripts/fuzz.sh), then builds the release game that players get and checks that it carries no developer
# tool (scripts/check-release.sh). Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
# ccache, when installed, makes rebuilds in several checkouts cheap; the build does not need it.
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --preset asan >/dev/null
cmake --build build/asan
ctest --preset asan -j "$(nproc)" "$@"
# A run of chosen tests (arguments for ctest) leaves the fuzz targets and the release check out.
if [ $# -eq 0 ]; then
  scripts/fuzz.sh 5
  scripts/check-release.sh
fi
