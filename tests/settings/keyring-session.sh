#!/bin/sh
# Runs the keyring tests against a real secret service (gnome-keyring) on a
# private session bus, with a throwaway login keyring.
# Usage: keyring-session.sh TEST_BINARY
set -eu
binary=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PAGORA_TEST_KEYRING=1 BINARY="$binary"
exec dbus-run-session -- sh -c '
  # The first start creates the login keyring, the second one unlocks it.
  printf test | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  printf test | gnome-keyring-daemon --replace --unlock --components=secrets >/dev/null 2>&1
  sleep 0.5
  "$BINARY" --gtest_filter=SecretStore.SecretsLiveInTheKeyringAndTheFileKeepsAMarker
' 2>&1
