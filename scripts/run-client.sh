#!/usr/bin/env bash
# Builds the client and the demo room, starts the room on 127.0.0.1:20001,
# then the client with a profile of its own under the build folder. Without a
# display the client runs in a virtual X server (xvfb-run). Closing the
# client (or Ctrl+C) stops the room too. ZAVEZ_JOBS caps the build's jobs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"

build="${ZAVEZ_CLIENT_BUILD:-$root/build-client}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZAVEZ_TESTS=OFF >/dev/null
cmake --build "$build" -j "${ZAVEZ_JOBS:-$(nproc)}" --target solvanta-zavez zavez-demo-room

run="$build/run"
profile="$build/profile"
mkdir -p "$run" "$profile/data" "$profile/cache" "$profile/config" "$profile/runtime"
chmod 700 "$profile/runtime"
rm -f "$run/ports" "$run/ca.pem"

"$build/bin/zavez-demo-room" --port 20001 --ports-file "$run/ports" --ca-file "$run/ca.pem" \
    >"$run/room.log" 2>&1 &
room=$!
stop_room() {
    kill "$room" 2>/dev/null || true
    wait "$room" 2>/dev/null || true
}
trap stop_room EXIT

for _ in $(seq 1 100); do
    [[ -s "$run/ports" ]] && break
    if ! kill -0 "$room" 2>/dev/null; then
        echo "The demo room did not start:" >&2
        cat "$run/room.log" >&2
        exit 1
    fi
    sleep 0.1
done
[[ -s "$run/ports" ]] || { echo "The demo room did not start in time." >&2; exit 1; }
echo "Demo room running ($(tr '\n' ' ' <"$run/ports")); room log: $run/room.log"

# The room's certificates are made at its start: only this client trusts
# their authority, through SSL_CERT_FILE.
client=(env SSL_CERT_FILE="$run/ca.pem" XDG_DATA_HOME="$profile/data" XDG_CACHE_HOME="$profile/cache"
    XDG_CONFIG_HOME="$profile/config" XDG_RUNTIME_DIR="$profile/runtime" "$build/bin/solvanta-zavez" "$@")
echo "Client log: $profile/data/Solvanta Zavez/logs/log.txt"
status=0
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    "${client[@]}" || status=$?
else
    xvfb-run -a -s "-screen 0 1600x1000x24" "${client[@]}" || status=$?
fi
exit "$status"
