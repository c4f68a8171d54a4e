#!/usr/bin/env bash
# The CTest fixture of the Wine tests run at another display resolution: a Wine prefix of their
# own whose LogPixels (HKCU\Control Panel\Desktop, read by every Wine program as it starts) is
# VALUE, with a wineserver of its own kept alive until `stop`. The other tests' prefix is never
# touched, so they see 96 whatever order CTest runs them in.
#   log_pixels_prefix.sh start PREFIX VALUE
#   log_pixels_prefix.sh stop PREFIX
set -euo pipefail

what=${1:?usage: log_pixels_prefix.sh start PREFIX VALUE | stop PREFIX}
export WINEPREFIX=${2:?no prefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
case "$what" in
  start)
    value=${3:?no LogPixels value}
    mkdir -p "$WINEPREFIX"
    # Nothing that outlives this script may hold its output: CTest waits for that to close.
    wineserver -p </dev/null >/dev/null 2>&1
    wineboot -i </dev/null >/dev/null 2>&1 || true
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$value" /f \
      </dev/null >/dev/null 2>&1
    read=$(wine reg query 'HKCU\Control Panel\Desktop' /v LogPixels </dev/null 2>/dev/null |
      tr -d '\r' |
      awk '$1 == "LogPixels" { print $3 }')
    if [ "$((read))" -ne "$value" ]; then
      echo "log_pixels_prefix.sh: LogPixels reads $read, not $value" >&2
      exit 1
    fi
    ;;
  stop)
    wineserver -k >/dev/null 2>&1 || true
    ;;
  *)
    echo "log_pixels_prefix.sh: unknown step '$what'" >&2
    exit 2
    ;;
esac
