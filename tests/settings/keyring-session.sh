#!/bin/sh
# Runs the keyring tests against a real secret service (gnome-keyring) on a
# private session bus, with a throwaway login keyring. Fails, never skips,
# when the service cannot be started or the test did not run: CI has neither
# a desktop nor a display, and a quiet skip would leave libsecret untested.
# Usage: keyring-session.sh TEST_BINARY
set -eu
binary=$1
for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || { echo "keyring-session: $tool is missing (scripts/install-deps)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PAGORA_TEST_KEYRING=1 BINARY="$binary"
dbus-run-session -- sh -c '
  # The first start creates the login keyring, the second one unlocks it.
  printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  printf test | gnome-keyring-daemon --replace --unlock --components=secrets >/dev/null 2>&1
  # Up to 10 s for the service to take its name on the bus.
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ]; then echo "keyring-session: no secret service on the bus"; exit 1; fi
    sleep 0.1
  done
  "$BINARY" --gtest_filter=SecretStore.SecretsLiveInTheKeyringAndTheFileKeepsAMarker
' >"$work/out" 2>&1 || { cat "$work/out"; exit 1; }
cat "$work/out"
if grep -q "SKIPPED" "$work/out" || ! grep -q "^\[       OK \] SecretStore.SecretsLiveInTheKeyring" "$work/out"; then
  echo "keyring-session: the keyring test did not run"
  exit 1
fi
echo "keyring-session: ran against gnome-keyring on a private bus"
