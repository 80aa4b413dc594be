# Sourced by the run and test scripts: start_backend_sim BUILD_DIR LOG starts the simulated back end
# on a free loopback port, writing its output to LOG, and sets sim_pid and sim_port; further
# arguments go to the back end. The caller ends it (tools/owned-processes.sh ends it with the rest).
# Returns non-zero (after printing the log and ending the back end) when it does not report its
# port within 10 s.
start_backend_sim() {
  local build_dir=$1 log=$2
  shift 2
  "$build_dir/tools/backend-sim/backend-sim" 0 "$@" >"$log" 2>&1 &
  sim_pid=$!
  sim_port=""
  for _ in $(seq 1 100); do
    sim_port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$log" | head -n1)
    [ -n "$sim_port" ] && return 0
    sleep 0.1
  done
  echo "the simulated back end did not start:" >&2
  cat "$log" >&2
  kill "$sim_pid" 2>/dev/null && wait "$sim_pid" 2>/dev/null
  return 1
}
