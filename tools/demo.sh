#!/usr/bin/env bash
# The game's whole start on this machine: builds the sample data, starts the loopback HTTP
# server (tests/peer/httpd.py) with it and the loopback login server and gateway
# (tests/peer/kesra_peer.py), and runs the host `kesra` from start-up through the resource
# update to the login screen, a login that ends in the gateway's user data, and the road
# through the main scene and the first dungeon level's battle to its result and back
# (tests/host/data/demo.txt), printing a line per start-up state, screen and connection phase. Every server it started is stopped when it
# ends, also on failure or Ctrl-C. Exit status: the host's (0 when the login ended in game).
#
#   tools/demo.sh [SCRIPT]     (default: tests/host/data/demo.txt)
#
# KESRA_BUILD_DIR names the build folder (default: build); the run's files go to
# <build>/demo (or KESRA_DEMO_DIR): world/ (the peers' scenario), packaged/ and server/ (the
# sample data), writable/ (settings and downloads, emptied first), shots/ (the screenshots),
# host.log, peers.log, http/requests.log. KESRA_DEMO_HOST_OPTIONS replaces the host's "--fast"
# (frames back to back), e.g. with "--window" (a window on the display, 60 frames a second) or
# "--fast --size 640x1136". The host's random numbers are seeded with KESRA_DEMO_SEED (default
# 20261228), so that two runs of one script fight the same battle. KESRA_DEMO_WORLD holds more
# arguments of make_world.py for this run's scenario ("--part FILE", "--set PATH=JSON"): the
# gateway's answers one flow needs and no other run (the pack keeps the world's own tables).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build_dir=${KESRA_BUILD_DIR:-build}
# "--run COMMAND..." runs COMMAND against the servers and the sample data instead of the host
# with a script (the screen fixtures' runner does), with KESRA_DEMO_HOST (the host program),
# KESRA_DEMO_RESOURCES (its --resources), KESRA_DEMO_SERVER_CONFIG (its --server-config) and
# KESRA_DEMO_RUN (the run's folder) in its environment; the exit status is the command's.
command=()
if [ "${1:-}" = "--run" ]; then
  shift
  command=("$@")
  script=
else
  script=${1:-tests/host/data/demo.txt}
fi
host="$build_dir/host/kesra"
samples="$build_dir/layouts/samples/uis"
if [ ! -x "$host" ] || [ ! -d "$samples" ]; then
  echo "demo: $host or $samples is missing: run tools/setup.sh first" >&2
  exit 1
fi
run=${KESRA_DEMO_DIR:-$build_dir/demo}
read -r -a host_options <<<"${KESRA_DEMO_HOST_OPTIONS:---fast}"
seed=${KESRA_DEMO_SEED:-20261228}
rm -rf "$run/writable" "$run/shots" "$run/http" "$run/peers.log"
mkdir -p "$run/writable" "$run/shots" "$run/http" "$run/server"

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
trap stop_servers EXIT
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

# The peers play the fixture world (tools/make_world.py), whose pack make_demo_data.py ships.
read -r -a world_options <<<"${KESRA_DEMO_WORLD:-}"
python3 "$source_dir/tools/make_world.py" "$run/world" --cache "$build_dir/world-cache" \
  ${world_options[@]+"${world_options[@]}"}
python3 "$source_dir/tests/peer/kesra_peer.py" --settings "$source_dir/assets/settings/client.cfg" \
  --scenario "$run/world/scenario.json" --login-port 0 --gateway-port 0 --log "$run/peers.log" \
  >"$run/peers.out" 2>&1 &
pids+=($!)
python3 "$source_dir/tests/peer/httpd.py" --root "$run/server" >"$run/http/httpd.out" 2>&1 &
pids+=($!)
login_port=$(port_of "$run/peers.out" LOGIN_PORT)
http_port=$(port_of "$run/http/httpd.out" PORT)
echo "demo: login server and gateway on 127.0.0.1 (login port $login_port), HTTP on 127.0.0.1:$http_port"

python3 "$source_dir/tools/make_demo_data.py" "$samples" "$run" "$http_port" "$login_port" |
  sed 's/^/demo: sample data: /'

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

echo "demo: running $host with $script"
"$host" "${host_options[@]}" --seed "$seed" --script "$script" --resources "$run/packaged/" \
  --writable "$run/writable/" --out "$run/shots" --platform-account "$platform_account" \
  --server-config "http://127.0.0.1:$http_port/files/qar.xml" 2>"$run/host.log" || status=$?
echo "demo: the host ended with $status (its log: $run/host.log)"
if grep -q "^RECV gateway 10006" "$run/peers.log" 2>/dev/null; then
  echo "demo: the gateway took the login; its record: $run/peers.log"
fi
echo "demo: screenshots in $run/shots:"
for shot in "$run/shots"/*.png; do
  [ -e "$shot" ] && echo "demo:   $shot"
done
exit "$status"
