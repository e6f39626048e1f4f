#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; the exit code is the verdict.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
# A crashing test reports its signal and ends: QtTest's stack dump waits on a debugger that
# a container may never let attach.
QTEST_DISABLE_STACK_DUMP=1 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2
