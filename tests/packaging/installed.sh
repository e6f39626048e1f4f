#!/usr/bin/env bash
# The program as `cmake --install` lays it out: the command line solves from the stage, the
# window starts with its database in the user's data folder and writes nothing under the
# stage; the manual pages, the desktop entry and the AppStream data pass their checkers; a
# program in the build tree still keeps its database beside itself.
# usage: installed.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'kill "${window:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
stage=$work/stage
export HOME=$work/home
unset XDG_DATA_HOME
mkdir -p "$HOME"
data=$HOME/.local/share/TRVKCut

cmake --install "$build" --prefix "$stage" >/dev/null
touch "$work/installed"

"$stage/bin/trvkcut" --version | grep -qx "database: $data/TRVKDB.mdb"
"$stage/bin/trvkcut" solve "$source/bench/jobs/small-40.csv" --passes 1 --seed 1 >"$work/solve.txt"
grep -q . "$work/solve.txt"

# --help and --version need no display
env -u DISPLAY -u QT_QPA_PLATFORM "$stage/bin/TRVKCut" --version | grep -qx "database: $data/TRVKDB.mdb"
env -u DISPLAY -u QT_QPA_PLATFORM "$stage/bin/TRVKCut" --help | grep -q "^usage: TRVKCut"
QT_QPA_PLATFORM=offscreen "$stage/bin/TRVKCut" &
window=$!
for _ in $(seq 100); do
    [ -s "$data/TRVKDB.mdb" ] && break
    sleep 0.1
done
kill "$window"
wait "$window" 2>/dev/null || true
[ -s "$data/TRVKDB.mdb" ] || { echo "no database in $data"; exit 1; }
written=$(find "$stage" -newer "$work/installed")
[ -z "$written" ] || { echo "written under the stage: $written"; exit 1; }

for page in "$stage"/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
desktop-file-validate "$stage/share/applications/com.example.trvkcut.desktop"
appstreamcli validate --no-net "$stage/share/metainfo/com.example.trvkcut.metainfo.xml" >/dev/null

"$build/trvkcut" --version | grep -qx "database: $build/TRVKDB.mdb"
echo "installed program: ok"
