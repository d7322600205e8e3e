#!/usr/bin/env bash
# Start-up of the calculator beside a bare Qt 6 window that also asks a number
# first (the toolkit's floor), on a private Xvfb display, interleaved A B A B.
# For each run: the time to the start-up dialog, the time to the main window
# (after Enter answered the dialog) and the peak resident memory.
#
#   bench/startup.sh [rounds]      (default 15; run from anywhere)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}

measure() {
  local calc="$build/mertsalin" bare="$build/bench/startup/bare_window"
  [ -x "$bare" ] || bare="$build/bare_window"
  local watch="$build/watch_startup"
  [ -x "$watch" ] || watch="$build/bench/startup/watch_startup"
  # One run of each first, unmeasured, so that both start from warm caches.
  "$watch" "$calc" >/dev/null && "$watch" "$bare" >/dev/null
  for ((i = 1; i <= rounds; i++)); do
    echo "calculator $("$watch" "$calc")"
    echo "bare $("$watch" "$bare")"
  done
}

if [ "${1:-}" = --on-display ]; then
  rounds=$2
  measure
  exit
fi

rounds=${1:-15}
tools/setup
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j2 --target mertsalin bare_window watch_startup >/dev/null
results=$(BUILD_DIR=$build xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  "$0" --on-display "$rounds")

echo "run         dialog_ms  window_ms  peak_rss_kb"
echo "$results" | awk '{ printf "%-10s %10s %10s %12s\n", $1, $2, $3, $4 }'
echo "$results" | awk '
  function median(a, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  $1 == "calculator" { cd[++c] = $2; cw[c] = $3; cr[c] = $4 }
  $1 == "bare"       { bd[++b] = $2; bw[b] = $3; br[b] = $4 }
  END {
    mcd = median(cd, c); mcw = median(cw, c); mcr = median(cr, c)
    mbd = median(bd, b); mbw = median(bw, b); mbr = median(br, b)
    printf "\nmedians over %d rounds     calculator      bare   ratio / difference\n", c
    printf "time to the dialog (ms)   %10.1f %9.1f   %.2f  (goal at most 1.10)\n", mcd, mbd, mcd / mbd
    printf "time to the window (ms)   %10.1f %9.1f   %.2f  (goal at most 1.10)\n", mcw, mbw, mcw / mbw
    printf "peak resident memory (MB) %10.1f %9.1f   %+.1f (goal at most +8)\n", mcr / 1024, mbr / 1024, (mcr - mbr) / 1024
  }'
