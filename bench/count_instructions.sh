#!/bin/sh
# Counts the instructions of one full model evaluation (tax, prices, settled
# sale) with callgrind, for every case of evaluation_cases.h, with and without
# a typed price. Valgrind works x87 at double precision, so the figures the
# driver prints may differ from a native run; the counts do not depend on that.
#   bench/count_instructions.sh [build/model_count_driver]
# With ANNOTATE=1 it also prints where the instructions of each count go.
set -eu
driver=${1:-build/model_count_driver}
[ -x "$driver" ] || { echo "no driver at $driver: build the target model_count_driver" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

count() {
  file="$out/callgrind.$1.$2"
  if [ "$2" = typed ]; then set -- "$1" "1 000"; else set -- "$1"; fi
  valgrind --tool=callgrind --toggle-collect=mertsalin_evaluate_once \
    --callgrind-out-file="$file" "$driver" "$@" >/dev/null 2>&1
  total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$file")
  [ -n "$total" ] || total=$(sed -n 's/^summary: *\([0-9]*\).*/\1/p' "$file")
  printf '%s\n' "$total"
  if [ "${ANNOTATE:-0}" = 1 ]; then callgrind_annotate --inclusive=yes "$file" >&2; fi
}

printf '%-20s %12s %22s\n' case refresh "refresh + typed price"
i=0
for label in single_level mid_level two_tier_above_77 gold; do
  printf '%-20s %12s %22s\n' "$label" "$(count $i plain)" "$(count $i typed)"
  i=$((i + 1))
done
