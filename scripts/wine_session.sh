# Sourced, not run, by the scripts that run the Windows programs under Wine: a prefix of the
# script's own, one wineserver kept alive for the whole run, and an X server of its own on a free
# display, all ended when the script exits.
#   start_wine_session PREFIX FIRST_DISPLAY LAST_DISPLAY
# exports WINEPREFIX, DISPLAY and WINEDEBUG, and sets wine_xvfb_pid.
#   start_wine_prefix PREFIX / stop_wine_prefix
# the prefix and its wineserver alone, on the X server already in DISPLAY (for a test that wants
# a prefix of its own inside a session).

start_wine_session() {
  local prefix=$1 first=$2 last=$3 n
  local display=""
  for n in $(seq "$first" "$last"); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  if [ -z "$display" ]; then
    echo "no free X display from :$first to :$last" >&2
    return 1
  fi
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  wine_xvfb_pid=$!
  trap stop_wine_session EXIT
  export DISPLAY="$display"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
  start_wine_prefix "$prefix"
}

start_wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  # The wineserver first, so that it is the persistent one: one started by wineboot would end a
  # few seconds after its last client, and every later start of a program would pay for a new one.
  # Nothing that outlives this may hold the caller's output (CTest waits for that to close).
  wineserver -p </dev/null >/dev/null 2>&1 || true
  wineboot -i </dev/null >/dev/null 2>&1 || true
  # No window manager runs on our X server: a window Wine leaves to one would wait two seconds
  # for it each time it is hidden or destroyed. Wine places and stacks the windows itself.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
    </dev/null >/dev/null 2>&1
}

stop_wine_prefix() {
  wineserver -k >/dev/null 2>&1 || true
}

stop_wine_session() {
  stop_wine_prefix
  kill "$wine_xvfb_pid" >/dev/null 2>&1 || true
}
