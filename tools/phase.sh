# Sourced by the build and test scripts: `phase NAME COMMAND...` runs the command and prints how long
# it took; `phase_summary` prints every phase and the total since the first. Nested scripts append to
# one list (VUVUZ_PHASE_LOG), so the outermost script's summary covers all of them.
if [ -z "${VUVUZ_PHASE_LOG:-}" ]; then
  VUVUZ_PHASE_LOG=$(mktemp)
  VUVUZ_PHASE_START=$(date +%s)
  VUVUZ_PHASE_OWNER=$$
  export VUVUZ_PHASE_LOG VUVUZ_PHASE_START VUVUZ_PHASE_OWNER
fi

# Sets children_cpu to the processor seconds (user and system) of this shell's finished children,
# the commands they ran included; `times` runs in this shell (a subshell has no children yet).
# The file is the shell's own: phases may run at once in several shells (tools/test.sh).
read_children_cpu() {
  local file=$VUVUZ_PHASE_LOG.times.$BASHPID
  times >"$file"
  children_cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' \
    "$file")
  rm -f "$file"
}

phase() {
  local name=$1 start cpu status
  shift
  start=$(date +%s)
  read_children_cpu
  cpu=$children_cpu
  status=0
  "$@" || status=$?
  read_children_cpu
  cpu=$((children_cpu - cpu))
  printf '%-10s %5d s  (processor %d s)\n' "$name" $(($(date +%s) - start)) "$cpu" >>"$VUVUZ_PHASE_LOG"
  echo "== $name took $(($(date +%s) - start)) s (processor $cpu s)" >&2
  return $status
}

# Prints the summary only from the script that started the list.
phase_summary() {
  [ "${VUVUZ_PHASE_OWNER:-}" = "$$" ] || return 0
  echo "== phases:" >&2
  sed 's/^/   /' "$VUVUZ_PHASE_LOG" >&2
  echo "   total      $(($(date +%s) - VUVUZ_PHASE_START)) s" >&2
  rm -f "$VUVUZ_PHASE_LOG"
}
