#!/usr/bin/env bash
# Set-up, a native build of the `vantrel` tool alone (what it links, none of the tests), then the
# main job: one simulated deal played through the tracker and the overlay, a line per step, and
# the pictures of every step in ./vantrel-demo. The test command builds the rest of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh native
bash scripts/build.sh native --target vantrel >/dev/null
exec build/native/tools/vantrel/vantrel demo --out vantrel-demo "$@"
