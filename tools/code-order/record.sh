#!/usr/bin/env bash
# Records which of the application's functions a headless five-tab run executes (launch, one picture
# of each tab, exit, as bench/memory-peaks.sh measures it) and writes them, most run first, to
# tools/code-order/vuvuz.order, which Release links lay out at the front of the text
# (cmake/CodeOrder.cmake). Run it again after large changes to the start or the tabs; a stale list
# only lays out less well. Usage: tools/code-order/record.sh BUILD_DIR (a Release build). Needs valgrind.
set -euo pipefail
build_dir=$(cd "${1:?usage: record.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")/../.." && pwd)
command -v valgrind >/dev/null || { echo "record.sh needs valgrind" >&2; exit 1; }

work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
. "$here/tools/backend-sim-start.sh"
export VUVUZ_RESOURCES="$here/RESOURCES"
start_backend_sim "$build_dir" "$work/backend-sim.log" --demo-trades --demo-chat
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"

# Callgrind names every function that ran, with the instructions it ran; the names stay mangled,
# as the linker matches them.
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --compress-strings=no \
  --compress-pos=no --demangle=no --dump-line=no --separate-threads=no \
  "$build_dir/vuvuz-headless" --headless --data-root "$work/data" --screenshots "$work/shots" >"$work/run.log" 2>&1 || {
  echo "the recorded run failed:" >&2
  tail -n 20 "$work/run.log" >&2
  exit 1
}
# A function's cost lines follow its fn= line; the line after calls= is the callee's cost, not its
# own. Callgrind marks recursive frames name'2, name'3 ...; hex names are code without a symbol.
binary=$(realpath "$build_dir/vuvuz-headless")
awk -v binary="$binary" '
  /^ob=/ { in_binary = (substr($0, 4) == binary); next }
  /^fn=/ {
    fn = ""
    if (in_binary) {
      fn = substr($0, 4)
      sub(/\047[0-9]+$/, "", fn)
      if (fn ~ /^(0x|\()/ || fn ~ / /) fn = ""
      else if (!(fn in cost)) cost[fn] = 0
    }
    next
  }
  /^calls=/ { after_call = 1; next }
  /^[0-9]/ { if (fn != "" && !after_call) cost[fn] += $2; after_call = 0 }
  END { for (f in cost) print cost[f], f }
' "$work/callgrind.out" | sort -k1,1nr -k2,2 | cut -d' ' -f2 >"$work/ran.txt"
# A function's section is named after one of the symbols at its address (a constructor's C2 for
# its C1, say), so each name is followed by the other names of the same code.
nm --defined-only "$build_dir/vuvuz-headless" | awk '
  NR == FNR { if (NF == 3 && $2 ~ /^[tTwW]$/) { at[$3] = $1; names[$1] = names[$1] " " $3 } next }
  !($1 in seen) {
    seen[$1] = 1
    print $1
    if ($1 in at) {
      n = split(names[at[$1]], aliases, " ")
      for (i = 1; i <= n; i++) if (!(aliases[i] in seen)) { seen[aliases[i]] = 1; print aliases[i] }
    }
  }
' - "$work/ran.txt" >"$here/tools/code-order/vuvuz.order"
echo "$(wc -l <"$here/tools/code-order/vuvuz.order") functions in tools/code-order/vuvuz.order"
