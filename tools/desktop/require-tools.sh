# Sourced by the scripts that need programs a desktop run uses. `require_tools TOOL...` returns
# when every tool is on PATH; at the first missing one it says so and ends the calling script
# with 77, the status the test runners read as "skipped".
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed (tools/bootstrap.sh): skipped"
      exit 77
    fi
  done
}
