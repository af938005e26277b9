#!/usr/bin/env bash
# Builds the web edition, serves it on this machine and measures it in headless chromium
# (web-bench.js): what a first visit transfers, the time to the title's first frame, a tab's
# memory on the title, and opponent 12's Gomoku moves in the page against the native ones.
#   bench/web/run-web-bench.sh [--runs=N]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
page=$(tools/web/build.sh --bench)
cmake --build build/release --target vavirazav-cli >/dev/null
(cd tools/web/browser && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })
log=$(mktemp)
bench_log=$(mktemp)
python3 tools/web/serve.py --port 0 "$page" >"$log" &
server=$!
python3 tools/web/serve.py --port 0 build/web-obj/bench-page >"$bench_log" &
bench_server=$!
trap 'kill $server $bench_server 2>/dev/null; rm -f "$log" "$bench_log"' EXIT
for _ in $(seq 50); do grep -q http "$log" && grep -q http "$bench_log" && break; sleep 0.1; done
VAV_WEB_ADDRESS=$(grep -o 'http://[^ ]*' "$log") \
VAV_WEB_BENCH_ADDRESS=$(grep -o 'http://[^ ]*' "$bench_log") \
VAV_NATIVE_CLI=$root/build/release/tools/cli/vavirazav-cli \
  node bench/web/web-bench.js "$@"
