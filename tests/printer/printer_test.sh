#!/usr/bin/env bash
# Prints a point table through a real CUPS queue: a private CUPS server (its own configuration, spool and
# socket under WORKDIR, reached through CUPS_SERVER, so the machine's own printers are never touched) with
# a queue on the cups-pdf backend; "mirevo print --printer" prints on it and the PDF the queue writes is
# read back with pdftotext.
#
# The backend reads its settings only from /etc/cups. The test therefore runs in a mount namespace of its
# own in which a folder under WORKDIR is mounted over /etc/cups; where namespaces are not allowed it adds
# a settings file for its own queue there instead and removes it afterwards.
#
# Usage: printer_test.sh MIREVO WORKDIR. Exits 77 (skipped) when not run as root: cups-pdf needs root.
set -euo pipefail

mirevo=$1
work=$2
skipped=77

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: the cups-pdf backend runs only under a CUPS server started as root; run as root to test printing."
  exit $skipped
fi
for tool in cupsd lpadmin lpstat pdftotext; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing (scripts/install-deps.sh installs cups and printer-driver-cups-pdf)."
    exit $skipped
  fi
done
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || true)
if [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ -z "$ppd" ]; then
  echo "SKIPPED: the cups-pdf backend is missing (package printer-driver-cups-pdf)."
  exit $skipped
fi

queue=MirevoTestPDF

if [ -z "${MIREVO_PRINTER_TEST_NS:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  MIREVO_PRINTER_TEST_NS=1 exec unshare --mount --propagation private "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"/{conf/ppd,spool/tmp,cache,state,log,run,out,pdfspool,etc-cups}
chmod 0755 "$work" "$work"/*
chmod 1777 "$work/spool/tmp" "$work/pdfspool" "$work/out"
socket="$work/run/cups.sock"

cat >"$work/conf/cupsd.conf" <<CONF
Listen $socket
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Sandboxing Relaxed
SystemGroup root
CONF

cat >"$work/etc-cups/cups-pdf.conf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/pdfspool
Grp root
Log $work/log
Label 0
CONF

backend_conf=""
if [ -n "${MIREVO_PRINTER_TEST_NS:-}" ]; then
  mount --bind "$work/etc-cups" /etc/cups
else
  backend_conf=/etc/cups/cups-pdf-$queue.conf
  if [ -e "$backend_conf" ]; then
    echo "FAILED: $backend_conf exists already; another test run may be printing"; exit 1
  fi
  cp "$work/etc-cups/cups-pdf.conf" "$backend_conf"
fi

cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
cleanup() {
  kill "$cupsd_pid" 2>/dev/null || true
  wait "$cupsd_pid" 2>/dev/null || true
  if [ -n "$backend_conf" ]; then rm -f "$backend_conf"; fi
}
trap cleanup EXIT

export CUPS_SERVER=$socket
for _ in $(seq 1 100); do
  [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  echo "FAILED: the private CUPS server did not start"; cat "$work/log/error_log" 2>/dev/null || true
  exit 1
fi

# The queue turns the job into PostScript for the backend; with poppler's cairo renderer the text of the
# page survives that way, so pdftotext can read the result.
lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo
lpstat -p "$queue"

# A print file that cannot be written whole is an error, and nothing reaches the queue. The file-size
# limit lies just below the size of the job's file (as a stand-in lp on the PATH measures it), so only
# the last writes fail, as on a disk that fills up at the end.
standin=$(mktemp -d)
trap 'cleanup; rm -rf "$standin"' EXIT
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

# The queue writes the PDF when its job is done.
pdf=""
for _ in $(seq 1 600); do
  pdf=$(find "$work/out" -name '*.pdf' -size +0 | head -n 1)
  [ -n "$pdf" ] && ! lpstat -o "$queue" | grep -q . && break
  sleep 0.1
done
if [ -z "$pdf" ]; then
  echo "FAILED: the queue wrote no PDF"; lpstat -W all -o || true; cat "$work/log/error_log" || true
  exit 1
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
