#!/usr/bin/env bash
# Runs the FTP tag tests against a loopback FTP server of their own.
#   run_test.sh <wine loader> <test executable>
set -euo pipefail
wine=$1 exe=$2
dir=$(mktemp -d /tmp/orb-ftp.XXXXXX)
mkdir -p "$dir/user" "$dir/anon"
/usr/bin/python3 "$(dirname "$0")/ftp_server.py" "$dir/port" "$dir/user" "$dir/anon" orbuser 'S3cret!pw' \
    >"$dir/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do [ -f "$dir/port" ] && break; sleep 0.1; done
export ORB_FTP_PORT=$(cat "$dir/port")
export ORB_FTP_ROOT="$dir"
export ORB_FTP_USER=orbuser ORB_FTP_PASSWORD='S3cret!pw'
export WINEDEBUG=-all
"$wine" "$exe"
