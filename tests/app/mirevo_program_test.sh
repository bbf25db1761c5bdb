#!/usr/bin/env bash
# Runs the mirevo program as a shell does and checks its exact output and exit status.
# Argument: the program. XDG_DATA_HOME must point at a folder the test may fill.
set -u
mirevo=$1
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS EXPECTED_STDOUT -- ARGS...: stdout must equal EXPECTED_STDOUT (with its final line break).
expect() {
  local status=$1 expected=$2
  shift 3
  local out err code
  err=$(mktemp)
  out=$("$mirevo" "$@" 2>"$err")
  code=$?
  if [ "$code" != "$status" ]; then fail "mirevo $*: exit status $code, expected $status ($(cat "$err"))"; fi
  if [ "$out" != "$expected" ]; then fail "mirevo $*: printed [$out], expected [$expected]"; fi
  rm -f "$err"
}

# expect_error ARGS...: exit status 2, nothing on stdout, one line on stderr.
expect_error() {
  local out err code
  err=$(mktemp)
  out=$("$mirevo" "$@" 2>"$err")
  code=$?
  if [ "$code" != 2 ]; then fail "mirevo $*: exit status $code, expected 2"; fi
  if [ -n "$out" ]; then fail "mirevo $*: printed [$out] on an error"; fi
  if [ "$(wc -l <"$err")" != 1 ]; then fail "mirevo $*: stderr is not one line: [$(cat "$err")]"; fi
  rm -f "$err"
}

rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME/Mirevo/tables"

# The built-in tables and the four shipped next to the program, sorted by name.
expect 0 "$(printf '%s\n' \
  $'1005\tDSV Master Performance Table 1998' $'1008\tDSV Master Performance Table 2004' \
  $'1001\tDSV Performance Table 2001' $'1007\tDSV Performance Table 2005' \
  $'3000\tFINA Point Scoring 2004' $'3020\tFINA Point Scoring 2020' \
  $'1105\tGerman Rudolph Table 2005' $'1125\tGerman Rudolph Table 2025' \
  $'1004\tSNC Performance Ratings 2003/2004' $'1006\tSNC Performance Ratings 2004/2005' \
  $'3025\tWorld Aquatics Points 2025 LCM' $'3026\tWorld Aquatics Points 2026')" -- tables

calc=(--table 3000 --event "100m Freestyle" --gender men)
expect 0 "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt." -- points "${calc[@]}" --pool 50m --time 50.00
expect 0 "FINA 2004;100m Freestyle;Men;99;50.00;820 Pt." -- points "${calc[@]}" --pool 25m --time 50.00
expect 0 "FINA 2004;100m Freestyle;Men;99;48.30;1000 Pt." -- time "${calc[@]}" --pool 50m --points 1000
expect 0 "FINA 2004;4 x 100m Freestyle Relay;Men;99;3:20.00;1411 Pt." -- \
  points --table 3000 --event "4 x 100m freestyle relay" --pool 50m --gender m --time 3:20.00
expect 0 "FINA 2004;200m Freestyle;Mixed;99;1:45.94;1000 Pt." -- \
  points --table 3000 --event "200m Freestyle" --pool 50m --gender mixed --time 1:45.94
expect 0 "SNC SC 2003/2004;50m Freestyle;Women;99;30.00;0 Pt." -- \
  points --table 1004 --event 0 --pool 25m --gender w --time 30.00
expect 0 "Rudolph Table 2005;50m Freestyle;Women;12;30.00;146 Pt." -- \
  points --table 1105 --event 0 --pool 50m --gender women --age 12 --time 30.00
# A shipped table: World Aquatics 2026, 50 m pool, men's 50 m freestyle base time 20.91.
expect 0 "WA LC 2026;50m Freestyle;Men;99;20.91;1000 Pt." -- \
  points --table 3026 --event 0 --pool 50m --gender men --time 20.91

# Explain and convert, as a shell sees them.
out=$("$mirevo" explain "${calc[@]}" --pool 50m --time 50.00)
code=$?
[ "$code" = 0 ] || fail "explain: exit status $code"
case "$out" in
  *$'\nexplanation: FINA 2004, 50m Pool, Men, open: base time 48.30; 1000 × (48.30 / 50.00)³ = 901.43, rounded to 901.'*) ;;
  *) fail "explain printed [$out]" ;;
esac
expect 0 "$(printf '%s\n' 'table: World Aquatics Points 2026' 'event: 100m Freestyle' 'gender: Men' 'age: 12' \
  'from_pool: 25m' 'time: 1:02.00' 'points: 378' 'to_pool: 50m' 'state: converted' 'equivalent_time: 1:04.17' \
  'equivalent_time_ms: 64173' 'score_table: German Rudolph Table 2025' 'score_points: 107')" -- \
  convert --table 3026 --event "100m Freestyle" --gender men --time 1:02.00 --from-pool 25m --to-pool 50m \
  --score-table 1125 --age 12
expect_error explain "${calc[@]}" --pool 50m --time 50.00 --points 900
expect_error convert --table 3026 --event 1 --gender men --time 1:02.00 --from-pool 25m

expect_error points "${calc[@]}" --pool 20m --time 50.00
expect_error points "${calc[@]}" --pool 50m --time 50.00 --age 100
expect_error points --table 9999 --event 0 --pool 50m --gender men --time 50.00
expect_error points "${calc[@]}" --pool 50m --time 50.00 --frobnicate
expect_error tables --frobnicate
expect 0 "Mirevo 2006, Build 16" -- --version
expect_error batch /nonexistent/rows.csv

# Batch from standard input: every row calculated, then one that fails.
out=$(printf 'table,event,pool,gender,age,time\n3000,1,50m,men,99,50.00\n' | "$mirevo" batch)
code=$?
[ "$code" = 0 ] || fail "batch: exit status $code"
[ "$out" = $'table,event,pool,gender,age,time,points\n3000,1,50m,men,99,50.00,901' ] || fail "batch printed [$out]"
out=$(printf 'table,event,pool,gender,age,points\n3000,1,50m,men,99,1000\n3000,99,50m,men,99,1000\n' | "$mirevo" batch - 2>/dev/null)
code=$?
[ "$code" = 1 ] || fail "batch with a bad row: exit status $code"
[ "$out" = $'table,event,pool,gender,age,points,time\n3000,1,50m,men,99,1000,48.30\n3000,99,50m,men,99,1000,' ] ||
  fail "batch with a bad row printed [$out]"

# A mistyped command is answered on the command line, also without any display.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
err=$(mktemp)
out=$("${nodisplay[@]}" timeout 10 "$mirevo" tabels 2>"$err")
code=$?
[ "$code" = 2 ] || fail "tabels: exit status $code, expected 2 ($(cat "$err"))"
[ -z "$out" ] || fail "tabels: printed [$out]"
[ "$(cat "$err")" = "mirevo: unknown command 'tabels'; see mirevo --help" ] || fail "tabels: said [$(cat "$err")]"

# The window without any display says so instead of aborting; the commands still work.
out=$("${nodisplay[@]}" timeout 10 "$mirevo" 2>"$err")
code=$?
[ "$code" = 1 ] || fail "no display: exit status $code, expected 1 ($(cat "$err"))"
[ -z "$out" ] || fail "no display: printed [$out]"
[ "$(cat "$err")" = "mirevo: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); the commands work without one, see mirevo --help" ] ||
  fail "no display: said [$(cat "$err")]"
out=$("${nodisplay[@]}" "$mirevo" points "${calc[@]}" --pool 50m --time 50.00 2>"$err")
[ "$out" = "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt." ] || fail "points without a display printed [$out] ($(cat "$err"))"
rm -f "$err"

# A result file scored without any display: CSV on standard output needs no window system, the
# printout's PDF gets the offscreen one.
meet="$(dirname "$0")/../results/fixtures/meet.lef"
err=$(mktemp)
out=$("${nodisplay[@]}" timeout 30 "$mirevo" score "$meet" --table 3000 --table 3026 2>"$err")
code=$?
[ "$code" = 0 ] || fail "score: exit status $code ($(cat "$err"))"
[ "$(printf '%s\n' "$out" | head -1)" = "result_id,session_date,event_number,event,course,gender,lastname,firstname,birth_year,club,age,time,status,file_points,points_3000,points_3026" ] ||
  fail "score printed the header [$(printf '%s\n' "$out" | head -1)]"
[ "$(printf '%s\n' "$out" | wc -l)" = 15 ] || fail "score printed $(printf '%s\n' "$out" | wc -l) lines, expected 15"
pdf=$(mktemp --suffix=.pdf)
"${nodisplay[@]}" timeout 60 "$mirevo" score "$meet" --table 3000 --pdf "$pdf" >/dev/null 2>"$err"
code=$?
[ "$code" = 0 ] || fail "score --pdf: exit status $code ($(cat "$err"))"
pdftotext "$pdf" - 2>/dev/null | grep -q "Points: FINA Point Scoring 2004" || fail "score --pdf wrote no results printout"
rm -f "$pdf" "$err"
expect_error score "$meet" --table 9999
expect_error score "$meet"
# Base times for DSV Masters 1998, which ships without them, from a CSV list as a spreadsheet saves it: the
# table list stays as it is, and the points are those of the same base times written as a table text by hand.
tables_before=$("$mirevo" tables)
csv=$(mktemp --suffix=.csv)
printf 'pool;gender;age_from;age_to;event;time\r\nany;men;30;34;100m Freestyle;1:00,00\r\nany;women;;;100_FR;1:10,00\r\n' >"$csv"
expect 0 "$(printf '%s\n' "2 base times in 2 sections written to $XDG_DATA_HOME/Mirevo/tables/1005.txt" \
  'The built-in DSV Master Performance Table 1998 takes its base times from it.')" -- table import "$csv" --id 1005
expect 0 "$tables_before" -- tables
byhand=$(mktemp --suffix=.txt)
printf '[Header]\nName=DSV Master Performance Table\nVersion=1998\nShortNameVersion=DSV Masters 98\nFormula=CUBED_DSV\n[XX MEN 30-34]\n100_FR=1:00.00\n[XX WOMEN]\n100_FR=1:10.00\n' >"$byhand"
for question in "--gender men --age 32 --time 1:02.50" "--gender women --time 1:15.00" "--gender men --age 40 --time 1:00.00"; do
  # shellcheck disable=SC2086
  expected=$("$mirevo" points --table-file "$byhand" --event "100m Freestyle" --pool 25m $question)
  # shellcheck disable=SC2086
  expect 0 "$expected" -- points --table 1005 --event "100m Freestyle" --pool 25m $question
done
# shellcheck disable=SC2086
case "$("$mirevo" points --table 1005 --event "100m Freestyle" --pool 25m --gender women --time 1:15.00)" in
  *";0 Pt.") fail "DSV Masters 98 still answers 0 after the import" ;;
esac
# A list with bad rows: every row named with its line, exit status 2, nothing written.
printf 'pool,gender,event,time\n50m,men,100m Freestile,50.00\n50m,men,50_FR,fast\n' >"$csv"
err=$(mktemp)
out=$("$mirevo" table import "$csv" --id 7001 --name Club 2>"$err")
code=$?
[ "$code" = 2 ] || fail "table import with bad rows: exit status $code"
[ -z "$out" ] || fail "table import with bad rows printed [$out]"
name=$(basename "$csv")
[ "$(cat "$err")" = "$(printf '%s\n' "mirevo: $name: line 2: unknown event \"100m Freestile\"" \
  "mirevo: $name: line 3: bad time \"fast\"" 'mirevo: nothing written')" ] || fail "table import with bad rows said [$(cat "$err")]"
[ ! -e "$XDG_DATA_HOME/Mirevo/tables/7001.txt" ] || fail "table import with bad rows wrote a file"
out=$("$mirevo" table check "$XDG_DATA_HOME/Mirevo/tables/1005.txt")
code=$?
[ "$code" = 0 ] || fail "table check of the imported file: exit status $code [$out]"
rm -f "$csv" "$byhand" "$err" "$XDG_DATA_HOME/Mirevo/tables/1005.txt"

# A user table file without an ID: one warning, and the program still answers. A file name with an escape
# sequence is named with it shown, never passed to the terminal.
printf '[Header]\nName=No ID\n' >"$XDG_DATA_HOME/Mirevo/tables/noid.txt"
escaped=$'\e[2Jclub.txt'
printf '[Header]\nName=No ID\n' >"$XDG_DATA_HOME/Mirevo/tables/$escaped"
# Says whether the messages name the escaped file as shown text and hold no escape character.
shows_escape() { grep -qF '\x1B[2Jclub.txt skipped' <<<"$1" && ! grep -q $'\e' <<<"$1"; }
err=$("$mirevo" tables 2>&1 >/dev/null)
case "$err" in
  *"noid.txt skipped: its header has no ID= line"*) ;;
  *) fail "no warning for a table file without ID: [$err]" ;;
esac
shows_escape "$err" || fail "tables: the escaped file name is not shown as text: [$(cat -v <<<"$err")]"

# "--help" prints the help.
out=$("$mirevo" --help)
code=$?
[ "$code" = 0 ] || fail "--help: exit status $code"
case "$out" in Usage:*) ;; *) fail "--help printed [$out]" ;; esac

# Without a command the calculator window opens (here on the offscreen platform) and stays until closed.
# It reads the same table files as the command line: the file without an ID is named on stderr.
err=$(mktemp)
QT_QPA_PLATFORM=offscreen timeout 5 "$mirevo" >/dev/null 2>"$err"
code=$?
[ "$code" = 124 ] || fail "no command: the window did not stay open (exit status $code: $(cat "$err"))"
grep -q "noid.txt skipped: its header has no ID= line" "$err" || fail "no command: no warning for noid.txt: $(cat "$err")"
shows_escape "$(cat "$err")" || fail "no command: the escaped file name is not shown as text: [$(cat -v "$err")]"
rm -f "$err" "$XDG_DATA_HOME/Mirevo/tables/$escaped"

# The project configuration switch and the window system's own options open the window as well.
config=$(mktemp --suffix=.ini)
printf '[Quelvar]\nProjectName=Club\n' >"$config"
for switch in -CONFIG /config; do
  err=$(mktemp)
  QT_QPA_PLATFORM=offscreen timeout 5 "$mirevo" "$switch" "$config" >/dev/null 2>"$err"
  code=$?
  [ "$code" = 124 ] || fail "$switch: the window did not stay open (exit status $code: $(cat "$err"))"
  rm -f "$err"
done
QT_QPA_PLATFORM=minimal timeout 5 "$mirevo" -platform offscreen >/dev/null 2>&1
code=$?
[ "$code" = 124 ] || fail "-platform offscreen: the window did not stay open (exit status $code)"
rm -f "$config"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
