#!/usr/bin/env bash
# 余料集中 off against on, same seed and passes, on the shop-like jobs (bench/shop_jobs.py,
# seeds 1-10) and cabinet-400 (kerf 4, trims 10, 10 passes): sheets, the largest reusable
# offcut (m²) and the area of the offcuts of at least 600 × 400 mm either way (m²).
# Run after scripts/build.sh:  bench/offcut_figures.sh [PASSES]
set -euo pipefail
cd "$(dirname "$0")/.."
trvkcut=build/trvkcut
passes=${1:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

figures() { # job [--keep-offcuts] -> "sheets largest large-area"
    "$trvkcut" solve "$@" --kerf 4 --trim 10,10,10,10 --passes "$passes" --seed 1 --threads 2 --json - \
        2>/dev/null |
        jq -r '[.summary.sheets_used,
                ((.summary.largest_offcut.area // 0) / 1e6),
                ([.patterns[] | .count as $n | .leftovers[]
                  | select((.length >= 600 and .width >= 400) or (.length >= 400 and .width >= 600))
                  | .length * .width * $n] | add // 0) / 1e6] | @tsv'
}

jobs=()
for seed in $(seq 1 10); do
    bench/shop_jobs.py "$seed" "$work/shop-$seed.csv"
    jobs+=("$work/shop-$seed.csv")
done
jobs+=(bench/jobs/cabinet-400.csv)

printf 'job\toff: sheets largest m² ≥600×400 m²\ton: sheets largest m² ≥600×400 m²\tlargest on/off\n'
ratios=0
for job in "${jobs[@]}"; do
    read -r s0 l0 a0 < <(figures "$job")
    read -r s1 l1 a1 < <(figures "$job" --keep-offcuts)
    ratio=$(echo "if ($l0 > 0) $l1 / $l0 else 1" | bc -l)
    ratios=$(echo "$ratios + $ratio" | bc -l)
    printf '%s\t%s %.3f %.3f\t%s %.3f %.3f\t%.2f\n' "$(basename "$job" .csv)" "$s0" "$l0" "$a0" "$s1" "$l1" "$a1" "$ratio"
done
printf 'mean largest on/off: %.2f\n' "$(echo "$ratios / ${#jobs[@]}" | bc -l)"
