#!/usr/bin/env bash
# The deep search on shop-like jobs with large parts (bench/shop_jobs.py, seeds 1-10, kerf
# 4, trims 10): sheets, sheet area (m²) and gap to the bound after 1, 2, 5 and 10 s, and
# the area against a 60 s run of the same search as the reference.
# Run on an otherwise idle machine after scripts/build.sh:  bench/shop_figures.sh [SEEDS]
set -euo pipefail
cd "$(dirname "$0")/.."
trvkcut=build/trvkcut
seeds=${1:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() { # job seconds -> "sheets area gap"
    "$trvkcut" solve "$1" --kerf 4 --trim 10,10,10,10 --deep "$2" --seed 1 --json - 2>/dev/null |
        jq -r '[.summary.sheets_used, (.summary.sheet_area / 1e6), .search.gap_percent] | @tsv'
}

printf 'seed'
for s in 1 2 5 10 60; do printf '\t%ss: sheets area gap%%' "$s"; done
printf '\tarea at 5 s / at 60 s\n'
for seed in $(seq 1 "$seeds"); do
    job=$work/shop-$seed.csv
    bench/shop_jobs.py "$seed" "$job"
    printf '%s' "$seed"
    area5=
    for s in 1 2 5 10 60; do
        read -r sheets area gap < <(run "$job" "$s")
        printf '\t%s %.3f %.2f' "$sheets" "$area" "$gap"
        [ "$s" = 5 ] && area5=$area
        [ "$s" = 60 ] && area60=$area
    done
    printf '\t%.4f\n' "$(echo "$area5 / $area60" | bc -l)"
done
