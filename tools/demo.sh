#!/usr/bin/env bash
# Usage: tools/demo.sh [SCRIPT]      (default: tests/host/flows/road/demo.txt)
#        tools/demo.sh --play
#        tools/demo.sh --run COMMAND...
#        tools/demo.sh --help
#
# The game's whole start on this machine: builds the sample data, starts the loopback HTTP
# server (tests/peer/httpd.py) with it and the loopback login server and gateway
# (tests/peer/kesra_peer.py), and runs the host `kesra` from start-up through the resource
# update to the login screen, a login that ends in the gateway's user data, and the road
# through the main scene and the first dungeon level's battle to its result and back
# (tests/host/flows/road/demo.txt). It prints the host's lines (a line per start-up state, screen
# and connection phase, the screens' pictures), a line per phase of the run with its time,
# the battle's outcome (won or lost, its stars), and the pictures taken; the game's own log
# and its traces go to the host's log, written as the run goes (tail -f follows it). When the
# host fails, the console says why (the script's line, the missing display, the signal).
# Every server it started is stopped when it ends, also on failure or Ctrl-C. Exit status:
# the host's (0 when the script ended).
#
# "--play" is the game to play by hand: the same servers and the host in a window on the
# display with no script, 60 frames a second, until the window is closed (the mouse's left
# button is a finger, typed text goes into the focused text box). It needs an X display
# (DISPLAY; tools/setup.sh installs Xvfb for a virtual one) and runs in <build>/play (or
# KESRA_DEMO_DIR); KESRA_DEMO_HOST_OPTIONS adds host options after "--window" there (e.g.
# "--size 640x1136").
#
# KESRA_BUILD_DIR names the build folder (default: build); the run's files go to
# <build>/demo (or KESRA_DEMO_DIR): world/ (the peers' scenario), packaged/ and server/ (the
# sample data), writable/ (settings and downloads, emptied when the host starts), shots/ (the
# screenshots and dumps: the last run's stay until this one has ended well, the pictures of
# a failed run go to shots.failed/), host.log, peers.log, http/requests.log. The screens are
# drawn on the wireframe layouts (<build>/layouts/wireframes/uis, the atlas's);
# KESRA_DEMO_SAMPLES names another folder of layout files (the host flows' tests give the grid
# samples, <build>/layouts/samples/uis). KESRA_DEMO_HOST_OPTIONS replaces the host's "--fast"
# (frames back to back), e.g. with "--window" (the script's run in a window on the display, 60
# frames a second) or "--fast --size 640x1136". The host's random numbers are seeded with
# KESRA_DEMO_SEED (default 20261228), so that two runs of one script fight the same battle.
# KESRA_DEMO_WORLD holds more arguments of make_world.py for this run's scenario ("--part
# FILE", "--set PATH=JSON"): the gateway's answers one flow needs and no other run (the pack
# keeps the world's own tables).
#
# "--run COMMAND..." runs COMMAND against the servers and the sample data instead of the host
# with a script (the screen fixtures' runner does), with KESRA_DEMO_HOST (the host program),
# KESRA_DEMO_RESOURCES (its --resources), KESRA_DEMO_SERVER_CONFIG (its --server-config) and
# KESRA_DEMO_RUN (the run's folder) in its environment; the exit status is the command's.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
source tools/lib.sh
build_dir=${KESRA_BUILD_DIR:-build}
command=()
play=0
script=tests/host/flows/road/demo.txt
case ${1:-} in
  --help | -h) kesra_usage tools/demo.sh; exit 0 ;;
  --run)
    shift
    [ $# -gt 0 ] || { echo "demo: --run needs a command" >&2; exit 2; }
    command=("$@")
    ;;
  --play)
    [ $# -le 1 ] || kesra_refuse demo "$2"
    play=1
    ;;
  -*) kesra_refuse demo "$1" ;;
  *)
    [ $# -le 1 ] || kesra_refuse demo "$2"
    script=${1:-$script}
    if [ ! -f "$script" ] || [ ! -r "$script" ]; then
      echo "demo: cannot read the script $script; nothing was changed" >&2
      exit 2
    fi
    ;;
esac
if [ "$play" = 1 ]; then
  run=${KESRA_DEMO_DIR:-$build_dir/play}
  read -r -a host_options <<<"--window ${KESRA_DEMO_HOST_OPTIONS:-}"
else
  run=${KESRA_DEMO_DIR:-$build_dir/demo}
  read -r -a host_options <<<"${KESRA_DEMO_HOST_OPTIONS:---fast}"
fi
seed=${KESRA_DEMO_SEED:-20261228}
# A window needs a display: said before anything is made (the host would say it only after the
# world and the servers).
for option in "${host_options[@]}"; do
  if [ "$option" = --window ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "demo: a window needs a display (neither DISPLAY nor WAYLAND_DISPLAY is set); on a" \
      "machine without one, start a virtual one first (Xvfb :99 & export DISPLAY=:99);" \
      "nothing was changed" >&2
    exit 2
  fi
done
host="$build_dir/host/kesra"
# The wireframe layouts, in which a viewer reads what the screens put in them; KESRA_DEMO_SAMPLES
# names another folder of layout files (the grid samples of the host flows' tests).
samples=${KESRA_DEMO_SAMPLES:-$build_dir/layouts/wireframes/uis}
if [ ! -x "$host" ] || [ ! -d "$samples" ]; then
  echo "demo: $host or $samples is missing: run tools/setup.sh first" >&2
  exit 1
fi
# A run folder this user cannot write (a build made by another user, a read-only copy) is said
# so before anything is changed. The world's cache lies beside it in the build folder.
for folder in "$run" "$build_dir/world-cache"; do
  existing=$folder
  while [ ! -e "$existing" ]; do existing=$(dirname "$existing"); done
  if [ "$existing" = "$folder" ]; then
    blocked=$(find "$folder" -type d ! -writable -print -quit 2>/dev/null)
  elif [ ! -w "$existing" ]; then
    blocked=$existing
  else
    blocked=
  fi
  if [ -n "$blocked" ]; then
    echo "demo: $blocked is read-only for $(id -un): the run needs to write $folder" \
      "(set KESRA_DEMO_DIR, or KESRA_BUILD_DIR, to a folder of yours); nothing was changed" >&2
    exit 1
  fi
done
# The last run's server lines go too: a server's own redirection empties its file only once the
# server's process has started, and the ports read below must be this run's.
rm -rf "$run/http" "$run/peers.log" "$run/peers.out"
mkdir -p "$run/http" "$run/server"

# A line per phase of the run with its time (bash's clock in microseconds).
phase_mark=${EPOCHREALTIME/./}
phase_took() {
  local now=${EPOCHREALTIME/./}
  local tenths=$(((now - phase_mark) / 100000))
  phase_seconds=$((tenths / 10)).$((tenths % 10))
  echo "demo: $1 took $phase_seconds s"
  phase_mark=$now
}

pids=()
stop_servers() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  pids=()
}
# The last run's pictures and dumps wait in shots.last while this run writes shots/: they go
# once this run has ended with status 0, and come back otherwise, this run's then moved to
# shots.failed/. (A shots.last found at the start is left by a run that was killed: it holds
# the last whole run's pictures.)
shots=$run/shots
kept=$run/shots.last
failed_shots=$run/shots.failed
shots_set_aside=0
this_run_shots=$shots
put_shots_back() {
  local status=$1
  [ "$shots_set_aside" = 1 ] || return 0
  shots_set_aside=0
  if [ "$status" -eq 0 ]; then
    rm -rf "$kept" "$failed_shots"
  elif [ -d "$kept" ]; then
    if [ -n "$(ls -A "$shots" 2>/dev/null)" ]; then
      rm -rf "$failed_shots"
      mv "$shots" "$failed_shots"
      this_run_shots=$failed_shots
      echo "demo: the last run's pictures stay in $shots; this run's are in $failed_shots"
    else
      rm -rf "$shots"
    fi
    mv "$kept" "$shots"
  fi
}
on_exit() {
  local status=$?
  stop_servers
  put_shots_back "$status"
}
trap on_exit EXIT
trap 'exit 130' INT TERM

# Reads the first line a server writes on stdout ("PORT n", "LOGIN_PORT n"): its port.
port_of() {
  local file=$1 key=$2 line
  for _ in $(seq 100); do
    line=$(grep -m1 "^$key " "$file" 2>/dev/null || true)
    if [ -n "$line" ]; then
      echo "${line#"$key "}"
      return 0
    fi
    sleep 0.1
  done
  echo "demo: no $key line in $file" >&2
  return 1
}

# The HTTP server needs no world: it starts while the world is written.
python3 "$source_dir/tests/peer/httpd.py" --root "$run/server" >"$run/http/httpd.out" 2>&1 &
pids+=($!)
# The peers play the fixture world (tests/world/make_world.py), whose pack make_demo_data.py ships.
read -r -a world_options <<<"${KESRA_DEMO_WORLD:-}"
python3 "$source_dir/tests/world/make_world.py" "$run/world" --cache "$build_dir/world-cache" \
  ${world_options[@]+"${world_options[@]}"}
phase_took "the world (make_world.py)"
python3 "$source_dir/tests/peer/kesra_peer.py" --settings "$source_dir/assets/settings/client.cfg" \
  --scenario "$run/world/scenario.json" --login-port 0 --gateway-port 0 --log "$run/peers.log" \
  >"$run/peers.out" 2>&1 &
pids+=($!)
login_port=$(port_of "$run/peers.out" LOGIN_PORT)
http_port=$(port_of "$run/http/httpd.out" PORT)
echo "demo: login server and gateway on 127.0.0.1 (login port $login_port), HTTP on 127.0.0.1:$http_port"
phase_took "the servers' start"

# The world's pictures come from the cache make_world.py filled (the same bytes, not made anew).
KESRA_WORLD_CACHE="$build_dir/world-cache" \
  python3 "$source_dir/tests/world/make_demo_data.py" "$samples" "$run" "$http_port" "$login_port" |
  sed 's/^/demo: sample data: /'
phase_took "the sample data (make_demo_data.py)"
# Only now, the servers up and the data made, the last run's settings and downloads go, and its
# pictures are set aside until this run has ended.
rm -rf "$run/writable"
mkdir -p "$run/writable"
if [ -d "$kept" ]; then
  rm -rf "$shots"
  mv "$kept" "$shots"
fi
if [ -d "$shots" ]; then
  mv "$shots" "$kept"
fi
shots_set_aside=1
mkdir -p "$shots"

status=0
if [ ${#command[@]} -gt 0 ]; then
  echo "demo: running ${command[*]}"
  KESRA_DEMO_HOST="$host" KESRA_DEMO_RESOURCES="$run/packaged/" KESRA_DEMO_RUN="$run" \
    KESRA_DEMO_SERVER_CONFIG="http://127.0.0.1:$http_port/files/qar.xml" "${command[@]}" ||
    status=$?
  echo "demo: ${command[0]} ended with $status"
  exit "$status"
fi

# The platform login view that the login screen opens answers with the fixture world's
# account: its name, account id and token.
platform_account=$(python3 -c 'import json, sys
account = json.load(open(sys.argv[1], encoding="utf-8"))["account"]
print("%s:%s:%s" % (account["name"], account["accid"], account["token"]))' \
  "$source_dir/tests/world/world.json")

if [ "$play" = 1 ]; then
  echo "demo: running $host in a window to play by hand: log in with the login button;" \
    "closing the window ends the run"
  script_options=()
else
  echo "demo: running $host with $script"
  script_options=(--script "$script")
fi
# The host's own lines (kesra: ...) are printed; they, the framework's traces on its standard
# output and the game's log on its standard error all go to host.log as they come.
: >"$run/host.log"
set +e
"$host" "${host_options[@]}" --seed "$seed" ${script_options[@]+"${script_options[@]}"} \
  --resources "$run/packaged/" --writable "$run/writable/" --out "$shots" \
  --platform-account "$platform_account" \
  --server-config "http://127.0.0.1:$http_port/files/qar.xml" 2>>"$run/host.log" |
  tee -a "$run/host.log" | grep --line-buffered '^kesra: '
statuses=("${PIPESTATUS[@]}")
set -e
status=${statuses[0]}
phase_took "the host"
# Where the host's time went, from the times its lines end with ("(at 1.894 s)"): the start's
# phases, then from the user data on a phase per screen the game recorded, the end of the run
# and the host's shutdown and exit (the rest of its time as this script measured it).
awk '
  function at(line) { sub(/.*\(at /, "", line); sub(/ s\)$/, "", line); return line + 0 }
  function took(what, from, to) { printf "demo:   %s: %.1f s\n", what, to - from }
  !/^kesra: .*\(at [0-9.]+ s\)$/ { next }
  { now = at($0) }
  /^kesra: start-up state 0:/ && !started { started = 1; took("the program'"'"'s start", 0, now); mark = now }
  /^kesra: start-up state 9:/ && !fetching { fetching = 1; took("the server configuration, the versions and the file list", mark, now); mark = now }
  /^kesra: start-up state (10|1[3-7]):/ && fetching == 1 { fetching = 2; took("the downloads", mark, now); mark = now }
  /^kesra: start-up finished/ { took("the rest of the start (textures, layouts, the preloader'"'"'s end)", mark, now); mark = now }
  /^kesra: in game/ { game = 1; took("the login to the user data", mark, now); mark = now }
  game && /^kesra: screen / { name = $3; took("on to the screen " name, mark, now); mark = now }
  /^kesra: the run ended/ { took("on to the end of the run", mark, now); mark = now }
  END { took("the shutdown and the exit", mark, total) }' total="$phase_seconds" "$run/host.log"

# The battles' outcomes, from the level's end that the game reports to the gateway (10090 in
# the gateway's record: the level at byte 6, whether it was won at byte 11, the stars at byte
# 12, little-endian after the command's id and time stamp).
little_endian() {
  local hex=$1 swapped= i
  for ((i = ${#hex} - 2; i >= 0; i -= 2)); do swapped+=${hex:i:2}; done
  echo $((16#$swapped))
}
while read -r _ _ _ _ report _; do
  [ ${#report} -ge 32 ] || continue
  level=$(little_endian "${report:12:8}")
  stars=$(little_endian "${report:24:8}")
  if [ $((16#${report:22:2})) -ne 0 ]; then
    echo "demo:   the battle of level $level: won, $stars stars"
  else
    echo "demo:   the battle of level $level: lost, $stars stars"
  fi
done < <(grep '^RECV gateway 10090 ' "$run/peers.log" 2>/dev/null || true)

if [ "$status" -eq 0 ]; then
  echo "demo: the host ended with 0 (its log: $run/host.log)"
else
  # Why: a failed run names its reason in its last line ("the run ended after N frames, failed:
  # script line 5: not reached in 60 s"); a host stopped by a signal has none; a host that
  # ended before its run (no display, a bad option) said why in its last line.
  reason=$(sed -n 's/^kesra: the run ended after [0-9]* frames, failed: \(.*\) (at [0-9.]* s)$/\1/p' \
    "$run/host.log" | tail -n 1)
  if [ -z "$reason" ] && [ "$status" -gt 128 ]; then
    reason="stopped by the signal SIG$(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))"
  elif [ -z "$reason" ] && ! grep -q '^kesra: the run ended' "$run/host.log"; then
    reason=$(grep -v '^TRACE' "$run/host.log" | tail -n 1 | sed 's/^kesra: //')
  fi
  echo "demo: the host ended with $status: ${reason:-see its log} (its log: $run/host.log)" >&2
fi
if grep -q "^RECV gateway 10006" "$run/peers.log" 2>/dev/null; then
  echo "demo: the gateway took the login; its record: $run/peers.log"
fi
put_shots_back "$status"
echo "demo: screenshots in $this_run_shots:"
for shot in "$this_run_shots"/*.png; do
  [ -e "$shot" ] && echo "demo:   $shot"
done
exit "$status"
