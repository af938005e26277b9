#!/usr/bin/env bash
# The web edition's tests: builds the page (tools/web/build.sh), takes the test driver from npm
# (playwright-core, pointed at Debian's chromium; no browser is downloaded) and plays the page
# in headless chromium. Pictures for people to look at land in build/web-tests/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$root"
page=$(tools/web/build.sh)
command -v chromium >/dev/null || { echo "web tests: no chromium on this machine" >&2; exit 1; }
(cd tools/web/browser && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })
VAV_WEB_PAGE=$page node --test --test-concurrency=1 tools/web/browser/web.test.js
