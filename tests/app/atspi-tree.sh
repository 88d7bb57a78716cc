#!/bin/sh
# Starts pagora (first argument) on a private settings store, a virtual X
# server and a private session bus with the accessibility bridge on, and lists
# its windows as a screen reader sees them (atspi_tree.py, further arguments
# go to it). pagora-cli (second argument) writes the settings; a local SMTP
# server stands in for the provider, so no connection message covers the
# window.
set -eu
pagora=$1
cli=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
sink=$here/../../scripts/smtp-sink.py

work=$(mktemp -d /tmp/pagora-atspi.XXXXXX)
sink_pid=
cleanup() {
  [ -z "$sink_pid" ] || kill "$sink_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export PAGORA_REGISTRY_DIR="$work/registry" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

/usr/bin/python3 "$sink" --port 2525 --any-port-if-taken --port-file "$work/port" >/dev/null 2>&1 &
sink_pid=$!
for _ in $(seq 100); do
  [ -s "$work/port" ] && break
  sleep 0.1
done
[ -s "$work/port" ] || { echo "atspi-tree: the local SMTP server did not start" >&2; exit 1; }

"$cli" config set ConnectionType 3 >/dev/null
"$cli" config set SMTPDomain 127.0.0.1 >/dev/null
"$cli" config set SMTPPort "$(cat "$work/port")" >/dev/null
"$cli" config set SMTPUseSSL False >/dev/null
"$cli" config set SMTPSender test@pagora.example >/dev/null
"$cli" config set --machine SMSGateway sms@gateway.example >/dev/null

# The bus and its registry start on demand; the daemons' notes go to a file
# shown only when the listing fails.
xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- sh -c '
  pagora=$1
  shift
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$pagora" &
  pid=$!
  status=0
  /usr/bin/python3 "$0" "$@" || status=$?
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  exit "$status"
' "$here/atspi_tree.py" "$pagora" "$@" 2>"$work/log" || {
  status=$?
  cat "$work/log" >&2
  exit "$status"
}
