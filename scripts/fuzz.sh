#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build/fuzz, the decoders and the engine's core only) and
# runs each one for the given number of seconds (default 10), from the seeds the game wrote and the shipped
# content. Exits non-zero when a target crashes; the input that made it crash is kept in
# build/fuzz/findings/<target>/. What each run finds new is kept in build/fuzz/corpus/<target>/ for the next.
#
#   scripts/fuzz.sh          # ten seconds each
#   scripts/fuzz.sh 600      # ten minutes each
#
# The seeds come from the game tests (FuzzSeedsTest writes build/asan/tests/fuzz-seeds/): run scripts/test.sh
# first, or set UG_FUZZ_SEEDS to another folder of the same shape.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-10}
seeds=${UG_FUZZ_SEEDS:-build/asan/tests/fuzz-seeds}
if [ ! -d "$seeds" ]; then
  echo "fuzz: no seeds in $seeds: run scripts/test.sh first (its game tests write them)" >&2
  exit 2
fi
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

status=0
for target in base64 record_codec store_file content_json; do
  corpus=build/fuzz/corpus/$target
  findings=build/fuzz/findings/$target
  mkdir -p "$corpus" "$findings"
  from=("$seeds/$target")
  [ "$target" = content_json ] && from=(fuzz/seeds/content_json content/assets content/templates content/scenes content/lang)
  echo "fuzz: $target for ${seconds}s"
  if ! build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$findings/" "$corpus" "${from[@]}" 2> "build/fuzz/$target.log"; then
    tail -n 60 "build/fuzz/$target.log" >&2
    echo "fuzz: $target crashed; the input is in $findings/" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units' "build/fuzz/$target.log" | sed "s/^/fuzz: $target /"
  fi
done
exit $status
