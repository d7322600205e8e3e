#!/usr/bin/env bash
# Measures the page: first visit to interactive and what it transfers, the next
# visit from the service worker's cache (loopback and an emulated Fast 4G link),
# size, pictures at start, action time.
#   bench/web.sh [runs]       (builds the page and installs what it needs first)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build-web >/dev/null
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
node bench/web/page_bench.mjs "${1:-21}"
