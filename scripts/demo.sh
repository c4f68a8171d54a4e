#!/usr/bin/env bash
# Set-up, a native build, then the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh native >/dev/null
vantrel=build/native/tools/vantrel/vantrel

echo "== the template bank: index, card code, fingerprint"
"$vantrel" fingerprints
echo "== the user's hand read off a picture of the game table (samples/table.png)"
echo "   OwnHandRect 264 554 729 686:"
"$vantrel" read-row samples/table.png 264 554 729 686
echo "== the left opponent's stack, LeftHandRect 18 263 133 480:"
"$vantrel" count-hand samples/table.png 18 263 133 480
