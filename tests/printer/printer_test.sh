#!/usr/bin/env bash
# Prints a point table through a real CUPS queue: a private CUPS server (privatecups.sh: its own
# configuration, spool and socket in a fresh folder under the system's temporary folder, reached through
# CUPS_SERVER, so the machine's own printers are never touched) with a queue on the cups-pdf backend;
# "mirevo print --printer" prints on it and the PDF the queue writes is read back with pdftotext.
#
# Usage: printer_test.sh MIREVO. Exits 77 (skipped) where the server cannot run (not root, no cupsd).
set -euo pipefail

mirevo=$1
here=$(cd "$(dirname "$0")" && pwd)
server="$here/privatecups.sh"
skipped=77

"$server" check || exit $?
if ! command -v pdftotext >/dev/null; then
  echo "SKIPPED: pdftotext is missing (scripts/install-deps.sh installs poppler-utils)."
  exit $skipped
fi

queue=MirevoTestPDF
folder=$("$server" start --owner $$ "$queue")
trap '"$server" stop "$folder"' EXIT
export CUPS_SERVER="$folder/run/cups.sock"
lpstat -p "$queue"

# A job that a filter could not process stops with this line in the error log.
filter_failed() {
  grep -qE 'Job stopped due to filter errors|Filter failed' "$folder/log/error_log" 2>/dev/null
}

# Says why the job printed nothing, with the server's error log, and fails.
job_failed() {
  echo "FAILED: $1; the CUPS error log says:"
  grep -E '^E |\[Job [0-9]+\].*([Ee]rror|[Dd]enied|[Ff]ail|[Cc]an.t|[Uu]nable)' "$folder/log/error_log" 2>/dev/null || true
  exit 1
}

# A print file that cannot be written whole is an error, and nothing reaches the queue. The file-size
# limit lies just below the size of the job's file (as a stand-in lp on the PATH measures it), so only
# the last writes fail, as on a disk that fills up at the end.
standin=$(mktemp -d)
trap '"$server" stop "$folder"; rm -rf "$standin"' EXIT
printf '#!/bin/sh\nfor file; do :; done\ncp "$file" "%s/job.pdf"\n' "$standin" >"$standin/lp"
chmod 0755 "$standin/lp"
job=(print --table 3000 --pool 50m --gender men --printer "$queue")
PATH="$standin:$PATH" "$mirevo" "${job[@]}"
size=$(stat -c %s "$standin/job.pdf")
status=0
message=$( (ulimit -f $(((size - 1) / 1024)); trap '' XFSZ; exec "$mirevo" "${job[@]}") 2>&1 ) || status=$?
if [ "$status" -ne 1 ] || ! grep -qF "The print file could not be written: " <<<"$message"; then
  echo "FAILED: a print file of $size bytes under a limit below its size gave exit status $status: $message"
  exit 1
fi
if [ -n "$(lpstat -W all -o "$queue")" ]; then
  echo "FAILED: a cut-off print file reached the queue"; lpstat -W all -o; exit 1
fi

# An lp that does not answer within the wait (shortened from 60 s to 1 s) fails the job.
mkdir "$standin/slow"
printf '#!/bin/sh\nexec sleep 30\n' >"$standin/slow/lp"
chmod 0755 "$standin/slow/lp"
status=0
message=$(PATH="$standin/slow:$PATH" MIREVO_LP_WAIT=1 "$mirevo" "${job[@]}" --from 990 --to 1000 2>&1) || status=$?
if [ "$status" -ne 1 ] \
    || ! grep -qF "The print system did not answer within 1 s; the job may not have been printed." <<<"$message"; then
  echo "FAILED: an lp that did not answer gave exit status $status: $message"; exit 1
fi

status=0
"$mirevo" print --table 3000 --pool 50m --gender men --from 990 --to 1000 --printer "$queue" --copies 1 || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAILED: mirevo print exited with $status"; exit 1
fi

# The queue writes the PDF when its job is done; a job that ends without one, or that a filter could not
# process, has failed.
pdf=""
for _ in $(seq 1 1200); do
  if filter_failed; then
    job_failed "the job ended in a filter failure (Filter failed)"
  fi
  pdf=$(find "$folder/out" -name '*.pdf' -size +0 | head -n 1)
  if ! lpstat -o "$queue" | grep -q .; then
    [ -n "$pdf" ] && break
    sleep 0.5
    pdf=$(find "$folder/out" -name '*.pdf' -size +0 | head -n 1)
    [ -n "$pdf" ] && break
    job_failed "the job ended without a PDF"
  fi
  sleep 0.1
done
if [ -z "$pdf" ]; then
  job_failed "the queue wrote no PDF within 120 s"
fi
sleep 0.5
text=$(pdftotext -layout "$pdf" -)
for expected in "FINA Point Scoring 2004" "Men, Long Course (50m)" "50 Fr" "400 Me" \
    "For times not printed in the table use the next slower time in the list." "48.30"; do
  if ! grep -qF -- "$expected" <<<"$text"; then
    echo "FAILED: the printed page lacks \"$expected\""; echo "$text"; exit 1
  fi
done
rows=$(grep -cE '^\s*(99[0-9]|1000)\s' <<<"$text")
if [ "$rows" -ne 11 ]; then
  echo "FAILED: expected the 11 rows 1000 down to 990, found $rows"; echo "$text"; exit 1
fi
echo "PASSED: $pdf"
