#!/usr/bin/env bash
# Plays SCRIPT headless at 320x640 and 430x932 in German, Thai and Japanese, each run on a fresh data
# folder against its own simulated back end, after logging in as the demo user (the start-up popups
# closed) and switching the language from the language list. Pictures go to OUTDIR/<width>-<lang>/.
# In SCRIPT, $((...)) is worked out with W and H, the screen's width and height ("tap $((W-60)) $((H-30))").
# A failed step's line in the log counts 12 lines of that preamble before SCRIPT's first line.
# Usage: layout-sweep.sh BUILD_DIR SCRIPT OUTDIR (tools/layout-sweep-screens.txt is one SCRIPT).
# VUVUZ_SWEEP_SCREENS and VUVUZ_SWEEP_LANGS override the lists ("320x640 430x932", "de th ja").
# Every shot is audited (tools/screen-audit-report.sh): the findings of all runs go to OUTDIR/audit.tsv, each
# shot named <width>-<lang>/<shot>, the counts per kind print, and a finding of an enforced kind outside the
# allow-list fails the sweep. Fails when a run fails, after all have run.
set -euo pipefail
build_dir=$(cd "${1:?usage: layout-sweep.sh BUILD_DIR SCRIPT OUTDIR}" && pwd)
script=$(realpath "${2:?usage: layout-sweep.sh BUILD_DIR SCRIPT OUTDIR}")
out=$(mkdir -p "${3:?usage: layout-sweep.sh BUILD_DIR SCRIPT OUTDIR}" && cd "$3" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

. "$here/owned-processes.sh"
. "$here/backend-sim-start.sh"
make_owned_work_folder

declare -A names=([de]=Deutsch [th]=ไทย [ja]=日本語 [en]=English)

sweep_one() {  # sweep_one SCREEN LANG: one run into OUTDIR/<width>-<lang>
  local screen=$1 lang=$2 dir="$work/$1-$2"
  local shots="$out/${screen%x*}-$lang"
  mkdir -p "$dir" && rm -rf "$shots"
  start_backend_sim "$build_dir" "$dir/backend-sim.log" --demo-trades --demo-chat --demo-receivers || return 1
  {
    printf 'login 81-13800000001 demo1234\nwait 3\ntap "Got it"\nwait 1 real\ntap 5 5\nwait 1\n'
    # His deposit made him a VIP: the Me tab says so once, before the language changes its button.
    printf 'tab 4\nwait 2\ntap "Got it"\nwait 1\n'
    printf 'open vuvuz://orv/app/language\nwait 0.5\ntap "%s"\ntap "Save"\nwait 2\nback\nwait 1\n' "${names[$lang]}"
    local W=${screen%x*} H=${screen#*x} line
    while IFS= read -r line || [ -n "$line" ]; do
      while [[ $line =~ \$\(\((([^\)]|\)[^\)])*)\)\) ]]; do line=${line/"${BASH_REMATCH[0]}"/$((${BASH_REMATCH[1]}))}; done
      printf '%s\n' "$line"
    done <"$script"
  } >"$dir/script.txt"
  local status=0
  rm -f "$shots.audit.tsv"
  VUVUZ_SCREEN_AUDIT="$shots.audit.tsv" VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port" VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port" \
    "$build_dir/vuvuz" --headless --screen "$screen" --data-root "$dir/data" --screenshots "$shots" \
    --script "$dir/script.txt" >"$shots.log" 2>&1 || status=$?
  kill "$sim_pid" 2>/dev/null
  return "$status"
}

pids=() runs=()
for screen in ${VUVUZ_SWEEP_SCREENS:-320x640 430x932}; do
  for lang in ${VUVUZ_SWEEP_LANGS:-de th ja}; do
    sweep_one "$screen" "$lang" &
    pids+=($!) runs+=("${screen%x*}-$lang")
  done
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "ok: ${runs[$i]} ($(ls "$out/${runs[$i]}" | wc -l) pictures)"
  else
    status=1
    echo "FAIL: ${runs[$i]}:" >&2
    grep -E 'script .*: line [0-9]+:' "$out/${runs[$i]}.log" >&2 || tail -n 5 "$out/${runs[$i]}.log" >&2
  fi
done
for run in "${runs[@]}"; do
  [ -f "$out/$run.audit.tsv" ] && sed "s|^|$run/|" "$out/$run.audit.tsv"
done >"$out/audit.tsv"
"$here/screen-audit-report.sh" "$out/audit.tsv" || status=1
exit "$status"
