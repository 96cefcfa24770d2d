#!/usr/bin/env bash
# tools/kill-test.sh N [SEED]
# Kills the game N times at random moments around saves and around the restore of a game file
# from its backup, and checks every data folder it leaves: each one must still continue the saved
# game (the item and the room of tests/kill/save1), so no kill ever loses progress.
#
# Each round starts the headless game (ossivane-sim, in build/release or build/asan, or
# OSSIVANE_SIM) on a data folder of one of four kinds, plays Play and then saves again and again,
# and is killed (SIGKILL) after a random time within one whole run:
#   save      save1 and save1.bak both good (kills during saves)
#   bad       save1 unreadable, a good save1.bak (kills during the restore)
#   missing   no save1, a good save1.bak (kills during the restore)
#   unwhole   save1 with a camera height in no room, a good save1.bak (kills during the restore)
# The folder it leaves is then played by a second run that must continue the game.
# Prints a line per kind (rounds, kills during a save or restore, failures) and exits 1 on any
# failure, keeping the failing folders under the printed work folder.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:?usage: tools/kill-test.sh N [SEED]}
seed=${2:-$RANDOM}
sim=${OSSIVANE_SIM:-}
if [[ -z $sim ]]; then
  for b in build/release build/asan; do [[ -x $b/ossivane-sim ]] && { sim=$b/ossivane-sim; break; }; done
fi
[[ -x $sim ]] || { echo "tools/kill-test.sh: no ossivane-sim built (or set OSSIVANE_SIM)" >&2; exit 2; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
RANDOM=$seed

work=$(mktemp -d /tmp/ossivane-kill-XXXXXX)
fixture=tests/kill/save1
option='{"languageNumber":0,"resolutionPosX":-450.5,"masterVolume":0.0,"bgmVolume":0.0,"effectVolume":0.0}'

# The game under test: continue, then save forty times, a frame apart.
{
  echo "frames 2"
  echo "wait 1"
  echo "click Title/Menu/Play"
  echo "wait 2.1"
  for _ in $(seq 40); do
    echo "call Data Manager DataManager SaveData 1"
    echo "frames 1"
  done
} >"$work/play.scn"

# The check: the folder left behind still continues the same game.
cat >"$work/check.scn" <<'EOF'
frames 2
wait 1
click Title/Menu/Play
wait 2.1
expect log "로드"
expect inventory 0 "Screwdriver"
expect camera 11520 2160
EOF

make_folder() {  # KIND DIR
  mkdir -p "$2"
  printf '%s' "$option" >"$2/save0"
  cp "$fixture" "$2/save1.bak"
  case $1 in
    save) cp "$fixture" "$2/save1" ;;
    bad) printf '{"haveItem": [' >"$2/save1" ;;
    missing) ;;
    unwhole) printf '{"cameraPositionY": 99999}' >"$2/save1" ;;
  esac
}

# One whole run of each kind, to know how long the window for a kill is (milliseconds).
declare -A span
for kind in save bad missing unwhole; do
  make_folder "$kind" "$work/measure-$kind"
  start=$(date +%s%N)
  "$sim" --data-dir "$work/measure-$kind" "$work/play.scn" >/dev/null 2>&1 ||
    { echo "tools/kill-test.sh: the $kind run fails without a kill" >&2; exit 1; }
  span[$kind]=$(( ($(date +%s%N) - start) / 1000000 ))
  "$sim" --data-dir "$work/measure-$kind" "$work/check.scn" >/dev/null 2>&1 ||
    { echo "tools/kill-test.sh: the $kind folder does not continue without a kill" >&2; exit 1; }
done

declare -A done_ failed_ killed_
kinds=(save bad missing unwhole)
for ((i = 0; i < rounds; i++)); do
  kind=${kinds[i % 4]}
  round="$work/round-$i"
  make_folder "$kind" "$round/fixture"
  mkdir -p "$round/tmp"
  delay=$(( (RANDOM * 32768 + RANDOM) % (span[$kind] + 1) ))
  TMPDIR="$round/tmp" "$sim" --data-dir "$round/fixture" "$work/play.scn" >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((delay % 1000)))"
  ((delay >= 1000)) && sleep $((delay / 1000))
  if kill -KILL "$pid" 2>/dev/null; then killed_[$kind]=$(( ${killed_[$kind]:-0} + 1 )); fi
  wait "$pid" 2>/dev/null || true
  left=$(find "$round/tmp" -maxdepth 1 -name 'ossivane-sim-*' -type d | head -1)
  # A run that ended before the kill removed its folder; only what a kill left is checked.
  done_[$kind]=$(( ${done_[$kind]:-0} + 1 ))
  if [[ -n $left ]]; then
    if ! "$sim" --data-dir "$left" "$work/check.scn" >"$round/check.log" 2>&1; then
      failed_[$kind]=$(( ${failed_[$kind]:-0} + 1 ))
      echo "round $i ($kind, killed after $delay ms): the folder left does not continue the game" >&2
      ls -la "$left" >&2
      continue
    fi
  fi
  rm -rf "$round"
done

status=0
for kind in "${kinds[@]}"; do
  printf '%-8s %4d rounds, %4d killed mid-run (window %d ms), %d failed\n' "$kind" "${done_[$kind]:-0}" \
    "${killed_[$kind]:-0}" "${span[$kind]}" "${failed_[$kind]:-0}"
  (( ${failed_[$kind]:-0} == 0 )) || status=1
done
echo "seed $seed; work folder $work"
((status == 0)) && rm -rf "$work"
exit $status
