#!/usr/bin/env bash
# Builds the release preset that players get (the game and the map generator only, no tests) and checks that
# it carries none of the developer tools: no symbol of a class declared under game/tools and none of their
# registered type names in either binary, and the release game's content check (which leaves out the content
# marked "developerOnly") passes. Exits non-zero on any finding.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
cmake --preset release -DUG_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target undergrid map_generator >/dev/null

names=$(grep -rhoE '^ *(class|struct) [A-Za-z_][A-Za-z0-9_]* *(:|\{|final)' game/tools --include='*.h' |
          awk '{print $2}' | sort -u)
if [ -z "$names" ]; then
  echo "check-release: found no developer tool classes under game/tools" >&2
  exit 1
fi
pattern="game::($(echo "$names" | paste -sd'|'))\\b"
status=0
for bin in build/release/app/undergrid build/release/app/map_generator; do
  if symbols=$(nm -C "$bin" | grep -E "$pattern"); then
    echo "check-release: $bin carries developer tool symbols:" >&2
    echo "$symbols" | head -20 >&2
    status=1
  fi
  if registered=$(strings -n 4 "$bin" | grep -Fx -f <(echo "$names")); then
    echo "check-release: $bin registers developer tool types: $(echo "$registered" | paste -sd' ')" >&2
    status=1
  fi
done
build/release/app/undergrid --check-content
if [ "$status" -eq 0 ]; then
  echo "check-release: no developer tools in the release build ($(echo "$names" | wc -l) classes checked)"
fi
exit "$status"
