#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed program as a user would: with HOME
# pointing at an empty folder. The installed files lie in their places, the commands work, and whatever
# the program writes goes under HOME, never into the prefix (also when the test runs as root, who could
# write there). Arguments: cmake, the build folder, the application ID, the program folder below the
# prefix.
set -u
cmake=$1
build=$2
app_id=$3
program_dir=$4
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
home=$work/home
mkdir -p "$home"

if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  echo "FAILED: cmake --install" >&2
  exit 1
fi

# The files in their places.
for file in "$program_dir/mirevo" "$program_dir/mirevo.xde" "$program_dir/mirevo.installed" \
  "$program_dir/tables/wa_2026.txt" "$program_dir/tables/wa_lcm_2025.txt" "$program_dir/tables/fina_2020.txt" \
  "$program_dir/tables/rudolph_2025.txt" \
  "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
  "share/icons/hicolor/scalable/apps/$app_id.svg" "share/man/man1/mirevo.1"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/$program_dir/mirevo" ] || fail "the program is not executable"
[ -L "$prefix/bin/mirevo" ] || fail "bin/mirevo is not a link"
[ "$(readlink -f "$prefix/bin/mirevo")" = "$(readlink -f "$prefix/$program_dir/mirevo")" ] ||
  fail "bin/mirevo does not lead to the program"
case "$(readlink "$prefix/bin/mirevo")" in /*) fail "bin/mirevo is an absolute link" ;; esac
# PNG icons of the size their folder names (width and height from the PNG header).
for size in 16 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  if [ ! -f "$png" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  [ "$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))x$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))" = "${size}x${size}" ] ||
    fail "the ${size}x${size} icon has another size"
done

# What the prefix holds before the program runs: every file with its contents.
snapshot() { (cd "$prefix" && find . -print0 | sort -z | xargs -0 -r sh -c 'for f; do if [ -f "$f" ]; then cksum "$f"; else echo "$f"; fi; done' _); }
before=$(snapshot)

# The installed program as a user runs it: only HOME, no XDG folders set, from another directory.
run() {
  (cd "$work" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME HOME="$home" \
    "$prefix/bin/mirevo" "$@")
}
expect() {
  local expected=$1
  shift
  local out code
  out=$(run "$@" 2>"$work/err")
  code=$?
  [ "$code" = 0 ] || fail "mirevo $*: exit status $code ($(cat "$work/err"))"
  [ "$out" = "$expected" ] || fail "mirevo $*: printed [$out], expected [$expected]"
}

# The shipped tables are found next to the program through the link.
out=$(run tables 2>"$work/err")
code=$?
[ "$code" = 0 ] || fail "mirevo tables: exit status $code ($(cat "$work/err"))"
for line in $'3026\tWorld Aquatics Points 2026' $'3020\tFINA Point Scoring 2020' $'3000\tFINA Point Scoring 2004'; do
  grep -qxF "$line" <<<"$out" || fail "mirevo tables does not list [$line]: [$out]"
done
[ "$(wc -l <<<"$out")" = 12 ] || fail "mirevo tables lists $(wc -l <<<"$out") tables, expected 12"
expect "FINA 2004;100m Freestyle;Men;99;50.00;901 Pt." \
  points --table 3000 --event "100m Freestyle" --pool 50m --gender men --time 50.00
expect "WA LC 2026;50m Freestyle;Men;99;20.91;1000 Pt." \
  points --table 3026 --event 0 --pool 50m --gender men --time 20.91
expect "FINA 2004;100m Freestyle;Men;99;48.30;1000 Pt." \
  time --table 3000 --event 1 --pool 50m --gender m --points 1000
# A table of the user's own, in the user's data folder below HOME.
mkdir -p "$home/.local/share/Mirevo/tables"
sed 's/^ID=3026$/ID=4026/; s/^Name=.*/Name=My Club Table/' "$prefix/$program_dir/tables/wa_2026.txt" \
  >"$home/.local/share/Mirevo/tables/club.txt"
out=$(run tables 2>"$work/err")
grep -q $'^4026\tMy Club Table' <<<"$out" || fail "the user's own table is not listed: [$out] $(cat "$work/err")"
# The window, on the offscreen platform, in German: it starts, stays until closed, and writes nothing
# into the program's folder either.
(cd "$work" && env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$home" LANG=de_DE.UTF-8 \
  QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/mirevo" >/dev/null 2>"$work/err")
code=$?
[ "$code" = 124 ] || fail "the window did not stay open (exit status $code: $(cat "$work/err"))"

after=$(snapshot)
[ "$before" = "$after" ] || fail "the program wrote into the prefix: $(diff <(echo "$before") <(echo "$after"))"

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "installed into a temporary prefix; the program ran with nothing written outside HOME"
