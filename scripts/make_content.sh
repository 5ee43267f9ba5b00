#!/usr/bin/env bash
# Re-makes the drawn sprites and synthesised sounds of content/ (and their asset files) from the code in
# scripts/make_content/. The outputs are committed; run this after changing that code.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build build/release --target make_content
build/release/scripts/make_content content
