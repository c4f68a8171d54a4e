#!/usr/bin/env bash
# The CTest fixture of the Wine tests run at another display resolution: a Wine prefix of their
# own whose LogPixels (HKCU\Control Panel\Desktop, read by every Wine program as it starts) is
# VALUE, with a wineserver of its own kept alive until `stop` (made as every prefix of ours is, by
# scripts/wine_session.sh). The other tests' prefix is never touched, so they see 96 whatever
# order CTest runs them in.
#   log_pixels_prefix.sh start PREFIX VALUE
#   log_pixels_prefix.sh stop PREFIX
set -euo pipefail

what=${1:?usage: log_pixels_prefix.sh start PREFIX VALUE | stop PREFIX}
prefix=${2:?no prefix}
source "$(dirname "$0")/../../scripts/wine_session.sh"
case "$what" in
  start)
    value=${3:?no LogPixels value}
    start_wine_prefix "$prefix"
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
    export WINEPREFIX=$prefix
    stop_wine_prefix
    ;;
  *)
    echo "log_pixels_prefix.sh: unknown step '$what'" >&2
    exit 2
    ;;
esac
