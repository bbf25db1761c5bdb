#!/usr/bin/env bash
# The manual page formats without a warning and names every command and option the program's own help
# lists. Arguments: the manual page, the program.
set -u
page=$1
mirevo=$2
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"

# The page as a reader sees it, with plain hyphens.
text=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou "$page" 2>/dev/null | sed 's/\xe2\x80\x90/-/g')
[ -n "$text" ] || fail "the page formats to nothing"

# The commands: the lines of the "Commands:" block of "mirevo --help" that name one ("table import" is a
# name of two words; a long line's summary follows on a line of its own).
commands=$("$mirevo" --help | sed -n '/^Commands:/,/^$/p' |
  awk '/^  [^ ]/ { line = substr($0, 3); sub(/  .*/, "", line); n = split(line, w, " "); name = w[1]
                   if (n > 1 && w[2] ~ /^[a-z]+$/) name = name " " w[2]; print name }')
[ -n "$commands" ] || fail "mirevo --help lists no commands"
while IFS= read -r command; do
  grep -qE "^ {7}$command( |$)" <<<"$text" || fail "command '$command' is not described"
  # Every option of the command's own help.
  read -ra words <<<"$command"
  for option in $("$mirevo" "${words[@]}" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qE -- "(^|[ ,])$option( |,|$)" <<<"$text" || fail "option '$option' of '$command' is not described"
  done
done <<<"$commands"
# The program's own options (--help, and any other its help lists).
for option in $("$mirevo" --help | grep -oE -- '(^|[ ("])--?[A-Za-z][A-Za-z-]*' | grep -oE -- '--?[A-Za-z][A-Za-z-]*' | sort -u); do
  grep -qE -- "(^|[ ,])$option( |,|$)" <<<"$text" || fail "option '$option' of the program is not described"
done
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES; do
  grep -q "^$section" <<<"$text" || fail "no section $section"
done

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "manual page checked: $(wc -l <<<"$commands") commands"
