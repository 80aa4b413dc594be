#!/usr/bin/env bash
# Runs a command on a private session bus with a throw-away keyring on it, unlocked with a random
# password, both in a temporary folder removed afterwards: the desktop window's secure store then
# never touches (or prompts for) the user's own keyring. Runs the command as is where dbus-run-session
# or gnome-keyring-daemon is missing (the store then keeps its private file).
set -euo pipefail
if ! command -v dbus-run-session >/dev/null || ! command -v gnome-keyring-daemon >/dev/null; then
  exec "$@"
fi
if [ -z "${VUVUZ_KEYRING_INNER:-}" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
  status=0
  VUVUZ_KEYRING_INNER="$work" dbus-run-session -- "$0" "$@" || status=$?
  exit "$status"
fi
work=$VUVUZ_KEYRING_INNER
unset VUVUZ_KEYRING_INNER
mkdir -p "$work/data" "$work/run"
chmod 700 "$work/run"
# Only the keyring's own folders are private; the application keeps its data root.
head -c 24 /dev/urandom | base64 |
  XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" \
    gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null
exec "$@"
