#!/usr/bin/env bash
# The game's command line as a player or a script meets it: bad lines fail fast with a reason,
# --help lists the options, the files and the exit statuses, an assets folder the game cannot
# start from fails before any window, a quit request (a closed terminal too) ends a --frames run
# and closes the save, a screenshot not saved fails.
set -uo pipefail
game=$1
assets_dir=$2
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

help=$(XDG_DATA_HOME="$work/xdg" ZORVEX_DATA_DIR= timeout 60 "$game" --help)
[ $? -eq 0 ] || fail "--help did not exit 0"
for option in --window --fullscreen --headless --data-dir --frames --screenshot --profile --help ZORVEX_DATA_DIR ZORVEX_ASSETS_DIR \
    "$work/xdg/zorvex-heroes" log.txt "exit status" "  1  " "  2  " "  3  "; do
  [[ "$help" == *"$option"* ]] || fail "--help does not name $option"
done
[ -e "$work/xdg" ] && fail "--help made the data folder"

# An assets folder the game cannot start from is named in one line, before any window.
mkdir -p "$work/empty-assets" "$work/locked-assets/Data/GameDB"
chmod 000 "$work/locked-assets"
for assets in "$work/no-such-assets" "$work/empty-assets" "$work/locked-assets"; do
  [ "$assets" = "$work/locked-assets" ] && [ "$(id -u)" -eq 0 ] && continue  # root reads any folder
  out=$(ZORVEX_ASSETS_DIR="$assets" timeout 60 "$game" --data-dir "$work/data" --frames 2 2>&1)
  [ $? -eq 3 ] || fail "assets $assets: exit was not 3"
  [ "$(wc -l <<<"$out")" -eq 1 ] && [[ "$out" == *"the assets folder $assets "* ]] || fail "assets $assets: said '$out'"
done
chmod 700 "$work/locked-assets"

# A boss tuning file of the wrong shape is logged at start, naming the file.
cp -r "$assets_dir" "$work/assets"
echo '[1,2,3]' >"$work/assets/Config/Bosses.json"
out=$(ZORVEX_ASSETS_DIR="$work/assets" timeout 60 "$game" --data-dir "$work/data" --headless --frames 2 2>&1)
[[ "$out" == *"Config/Bosses.json: is not an object of boss records"* ]] || fail "a boss tuning of the wrong shape was not logged"

expect 1 "no screenshot was saved to $work/shot.png" --headless --frames 2 --screenshot "$work/shot.png"
expect 1 "the game ended after drawing 0 frames, before frame 1" --headless --frames 0 --screenshot "$work/shot.png"
expect 0 "engine started (headless)" --headless --frames 3
grep -q "==== zorvex_heroes .*, data folder $work/data, headless" "$work/data/log.txt" || fail "the log has no run header"
tail -1 "$work/data/log.txt" | grep -q "zorvex_heroes ended cleanly, exit status 0" || fail "the log's last line does not end the run"

# A quit request (a closed terminal too) ends a long --frames run at once, and closes the save;
# one before the frame to save says that no picture was saved.
for signal in TERM INT HUP; do
  for shot in "" "$work/late.png"; do
    timeout 120 "$game" --data-dir "$work/data" --headless --frames 100000000 ${shot:+--screenshot "$shot"} \
      >"$work/out.txt" 2>&1 &
    pid=$!
    sleep 3
    kill -s "$signal" "$pid"
    start=$SECONDS
    wait "$pid"
    status=$?
    [ "$status" -eq "$([ -z "$shot" ] && echo 0 || echo 1)" ] || fail "SIG$signal during --frames ${shot:+with a screenshot }: exit $status"
    [ $((SECONDS - start)) -le 10 ] || fail "SIG$signal during --frames took $((SECONDS - start)) s"
    [ -n "$shot" ] && ! grep -q "no screenshot was saved to $shot" "$work/out.txt" && fail "SIG$signal: the lost picture was not told"
    [ -e "$work/data/prefs.sqlite-wal" ] && fail "SIG$signal left the save's write-ahead log behind"
    tail -1 "$work/data/log.txt" | grep -q "ended cleanly, exit status $status" || fail "SIG$signal: the log does not end the run"
  done
done

# In a window (a virtual screen of 1280x720): sizes, and a screenshot that cannot be written.
if command -v xvfb-run >/dev/null 2>&1; then
  # The virtual screen's GL driver is unloaded before LeakSanitizer looks at exit, so what it
  # keeps to the end reads as a leak of an unknown module. Loaded with the game, it stays and is
  # searched like the game's own memory: a leak of ours still fails the run.
  gl_driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -1)
  if [ -n "$gl_driver" ]; then
    with_driver=(env LD_PRELOAD="$gl_driver" ASAN_OPTIONS=verify_asan_link_order=0)
  else
    with_driver=(env ASAN_OPTIONS=detect_leaks=0)
  fi
  windowed() {
    timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" "${with_driver[@]}" "$game" --data-dir "$work/data" "$@" 2>&1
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
