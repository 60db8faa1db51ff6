#!/usr/bin/env bash
# The game's command line as a player or a script meets it: bad lines fail fast with a reason,
# --help lists the options, a quit request ends a --frames run, a failed screenshot fails.
set -uo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS TEXT ARGS...: the game exits with STATUS (within 60 s) and prints TEXT.
expect() {
  local status=$1 text=$2
  shift 2
  local out
  out=$(timeout 60 "$game" --data-dir "$work/data" "$@" 2>&1)
  local got=$?
  [ "$got" -eq "$status" ] || fail "'$*' exited $got, expected $status"
  [[ "$out" == *"$text"* ]] || fail "'$*' did not say '$text'"
}

export SDL_AUDIODRIVER=dummy
for bad in -1 abc 1e3 99999999999 +5 ""; do
  expect 2 "--frames needs a whole number N" --headless --frames "$bad"
done
expect 2 "--frames needs a whole number N" --headless --frames
expect 2 "unknown option --bogus" --headless --bogus
expect 2 "usage: zorvex_heroes" --headless --bogus
expect 2 "--data-dir needs a value PATH" --data-dir --frames 10
[ -e "$work/--frames" ] && fail "a folder named --frames was made"
out=$(timeout 60 "$game" --data-dir "" --frames 1 2>&1)
[ $? -eq 2 ] && [[ "$out" == *"got an empty one"* ]] || fail "an empty --data-dir was accepted"

help=$(timeout 60 "$game" --help)
[ $? -eq 0 ] || fail "--help did not exit 0"
for option in --window --fullscreen --headless --data-dir --frames --screenshot --profile --help ZORVEX_DATA_DIR ZORVEX_ASSETS_DIR; do
  [[ "$help" == *"$option"* ]] || fail "--help does not list $option"
done

expect 1 "no screenshot was saved to $work/shot.png" --headless --frames 2 --screenshot "$work/shot.png"
expect 0 "engine started (headless)" --headless --frames 3
grep -q "==== zorvex_heroes .*, data folder $work/data, headless" "$work/data/log.txt" || fail "the log has no run header"

# A quit request ends a long --frames run at once.
for signal in TERM INT; do
  timeout 120 "$game" --data-dir "$work/data" --headless --frames 100000000 >/dev/null 2>&1 &
  pid=$!
  sleep 3
  kill -s "$signal" "$pid"
  start=$SECONDS
  wait "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal during --frames: exit $status"
  [ $((SECONDS - start)) -le 10 ] || fail "SIG$signal during --frames took $((SECONDS - start)) s"
done

# In a window (a virtual screen of 1280x720): sizes, and a screenshot that cannot be written.
if command -v xvfb-run >/dev/null 2>&1; then
  # The virtual screen's GL driver keeps buffers to exit that LeakSanitizer cannot place.
  windowed() {
    ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/data" "$@" 2>&1
  }
  out=$(windowed --window 4000x3000 --frames 3 --screenshot "$work/big.png")
  [ $? -eq 0 ] && [ -s "$work/big.png" ] || fail "a window larger than the screen gave no screenshot"
  [[ "$out" == *"does not fit the screen"*"using 960x720"* ]] || fail "a large window was not fitted to the screen"
  [[ "$out" == *"engine started (window)"* ]] || fail "a large window fell back to headless"
  for size in 0x0 -5x100 640x480junk; do
    out=$(windowed --window "$size" --frames 2)
    [ $? -eq 0 ] && [[ "$out" == *"--window needs WIDTHxHEIGHT"*"using 1280x720"* ]] || fail "--window $size was not rejected"
  done
  out=$(windowed --frames 2 --screenshot /proc/no-such-folder/shot.png)
  [ $? -eq 1 ] && [[ "$out" == *"no screenshot was saved"* ]] || fail "an unwritable screenshot path did not fail"
fi

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
