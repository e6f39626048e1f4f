#!/usr/bin/env bash
# Installs what is missing, builds, and solves the example job.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
exec build/trvkcut solve bench/jobs/small-40.csv --kerf 4 --trim 10,10,10,10 "$@"
