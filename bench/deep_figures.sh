#!/usr/bin/env bash
# Figures of the deep search against the built-in search, from timed runs of trvkcut.
# Run on an otherwise idle machine after scripts/build.sh:  bench/deep_figures.sh [curve|instances|large|all]
set -euo pipefail
cd "$(dirname "$0")/.."
trvkcut=build/trvkcut
jobs=bench/jobs
instances=bench/instances
what=${1:-all}

# sheets, utilisation, which search found the scheme, the floor's sheets, the gap to the
# floor's area in %, whether the scheme is proven optimal, and the wall time of one solve
solve() {
    local start end
    start=$(date +%s.%N)
    "$trvkcut" solve "$@" --seed 1 --json - 2>/dev/null |
        jq -r '[.summary.sheets_used, (.summary.utilisation * 1000 | round / 1000), .search.scheme_from,
                .search.lower_bound_sheets, ((.search.gap_percent // 0) * 100 | round / 100),
                (if .search.proven_optimal then "proven" else "-" end)] | @tsv' |
        tr '\n' '\t'
    end=$(date +%s.%N)
    printf '%.1f s\n' "$(echo "$end - $start" | bc)"
}

curve() {
    for job in cabinet-400-open cabinet-400; do
        echo "== $job (kerf 4, trims 10): sheets utilisation search floor gap% proven wall"
        for seconds in 1 2 4 6 10 30; do
            printf '%s\t' "--deep $seconds"
            solve "$jobs/$job.csv" --kerf 4 --trim 10,10,10,10 --deep "$seconds"
        done
    done
}

instances() {
    echo "== instances (kerf 0, no trims, --deep 10): instance best-known proven sheets utilisation search floor gap% proven wall"
    tail -n +3 "$instances/best-known.csv" | while IFS=, read -r name best proven; do
        printf '%s\t%s\t%s\t' "$name" "$best" "$proven"
        solve "$instances/$name.csv" --deep 10
    done
}

large() {
    echo "== large-3000: sheets utilisation search wall (peak memory in kB)"
    for run in "--passes 10" "--deep 10" "--deep 30"; do
        printf '%s\t' "$run"
        # shellcheck disable=SC2086
        /usr/bin/time -f '%M kB' -o /tmp/trvk-peak "$trvkcut" solve "$jobs/large-3000.csv" $run --seed 1 --json - 2>/dev/null |
            jq -r '[.summary.sheets_used, (.summary.utilisation * 1000 | round / 1000), .search.scheme_from, (.search.deep_seconds // 0)] | @tsv' |
            tr '\n' '\t'
        cat /tmp/trvk-peak
    done
}

case $what in
curve) curve ;;
instances) instances ;;
large) large ;;
all) curve && instances && large ;;
*) echo "usage: $0 [curve|instances|large|all]" >&2 && exit 2 ;;
esac
