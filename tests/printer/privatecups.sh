#!/usr/bin/env bash
# A private CUPS server for the tests: its own configuration, spool, logs and socket in one folder, reached
# through CUPS_SERVER=FOLDER/run/cups.sock, so the machine's own printers and scheduler are never touched.
# The folder is made fresh under the system's temporary folder with mode 0755: CUPS runs its filters as
# user "lp", which must reach the spool files also when the checkout lies below a folder that only its
# owner may enter (a clone in /root).
#
#   privatecups.sh check
#       exits 0 when a server can run here; otherwise says why and exits 77 (a test skips then)
#   privatecups.sh folder
#       makes a fresh folder for a server and prints it
#   privatecups.sh start [--hold] [--owner PID] [--folder FOLDER] [QUEUE...]
#       starts a server (in FOLDER, else in a fresh folder) with a cups-pdf queue per name, the first the
#       default, and prints the folder. With --hold the queues keep their jobs instead of printing them
#       (nothing is converted or written; the jobs can be counted). With --owner the server is stopped and
#       its folder removed once that process has ended, however it ended.
#   privatecups.sh queues FOLDER [--hold] [QUEUE...]
#       makes the server's queues exactly these, the first the default
#   privatecups.sh refuse FOLDER QUEUE
#       makes the queue refuse new jobs
#   privatecups.sh stop FOLDER
#       stops the server and removes the folder
#
# Queues that print write their PDFs to FOLDER/out. The cups-pdf backend reads its settings only from
# /etc/cups: the server runs in a mount namespace of its own in which FOLDER/etc-cups is mounted over
# /etc/cups; where namespaces are not allowed, a settings file per printing queue goes into /etc/cups and
# stop removes it.
set -euo pipefail

skipped=77
here=$(cd "$(dirname "$0")" && pwd)
self="$here/$(basename "$0")"

ppd_file() {
  ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || true
}

check() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: the cups-pdf backend runs only under a CUPS server started as root; run as root to test printing."
    return $skipped
  fi
  for tool in cupsd lpadmin lpstat lp cupsdisable cupsreject; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is missing (scripts/install-deps.sh installs cups and printer-driver-cups-pdf)."
      return $skipped
    fi
  done
  if [ ! -x /usr/lib/cups/backend/cups-pdf ] || [ -z "$(ppd_file)" ]; then
    echo "SKIPPED: the cups-pdf backend is missing (package printer-driver-cups-pdf)."
    return $skipped
  fi
}

new_folder() {
  local folder
  folder=$(mktemp -d "${TMPDIR:-/tmp}/mirevo-cups.XXXXXX")
  chmod 0755 "$folder"
  echo "$folder"
}

# Waits until the server answers; false after about 10 s.
wait_for_server() {
  for _ in $(seq 1 100); do
    [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# The queues of the server in $folder become exactly the given ones; the first is the default.
set_queues() {
  local hold=$1
  shift
  local wanted=" $* " queue
  for queue in $(lpstat -e 2>/dev/null || true); do
    if [[ "$wanted" != *" $queue "* ]]; then
      lpadmin -x "$queue"
      if grep -qxF "/etc/cups/cups-pdf-$queue.conf" "$folder/backend-settings" 2>/dev/null; then
        rm -f "/etc/cups/cups-pdf-$queue.conf"
      fi
    fi
  done
  for queue in "$@"; do
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
      # The queue turns a job into PostScript for the backend; with poppler's cairo renderer the text of
      # the page survives that way, so pdftotext can read the result.
      local said
      if ! said=$(lpadmin -p "$queue" -E -v cups-pdf:/ -P "$(ppd_file)" -o pdftops-renderer-default=pdftocairo \
          -o printer-error-policy=abort-job 2>&1); then
        echo "FAILED: the queue $queue could not be added: $said" >&2
        exit 1
      fi
      if [ "$hold" = 1 ]; then
        cupsdisable "$queue"
      elif [ ! -e "$folder/namespace" ]; then
        backend_settings "$queue"
      fi
    fi
  done
  if [ $# -gt 0 ]; then
    lpadmin -d "$1"
  fi
}

# Without a namespace of its own, a printing queue's backend settings go into /etc/cups, marked as ours.
backend_settings() {
  local conf="/etc/cups/cups-pdf-$1.conf"
  if [ -e "$conf" ]; then
    echo "FAILED: $conf exists already; another test run may be printing on a queue named $1" >&2
    exit 1
  fi
  cp "$folder/etc-cups/cups-pdf.conf" "$conf"
  echo "$conf" >>"$folder/backend-settings"
}

start() {
  local hold=0 owner="" queues=()
  folder=""
  while [ $# -gt 0 ]; do
    case $1 in
      --hold) hold=1 ;;
      --owner) owner=$2; shift ;;
      --folder) folder=$2; shift ;;
      *) queues+=("$1") ;;
    esac
    shift
  done
  check >&2 || exit $?
  [ -n "$folder" ] || folder=$(new_folder)
  mkdir -p "$folder"/{conf/ppd,spool/tmp,cache,state,log,run,out,pdfspool,etc-cups}
  chmod 0755 "$folder" "$folder"/*
  chmod 1777 "$folder/spool/tmp" "$folder/pdfspool" "$folder/out"
  export CUPS_SERVER="$folder/run/cups.sock"

  cat >"$folder/conf/cupsd.conf" <<CONF
Listen $CUPS_SERVER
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

  cat >"$folder/conf/cups-files.conf" <<CONF
ServerRoot $folder/conf
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Sandboxing Relaxed
SystemGroup root
CONF

  cat >"$folder/etc-cups/cups-pdf.conf" <<CONF
Out $folder/out
AnonDirName $folder/out
Spool $folder/pdfspool
Grp root
Log $folder/log
Label 0
CONF

  local cupsd_command=(cupsd -f -c "$folder/conf/cupsd.conf" -s "$folder/conf/cups-files.conf")
  if unshare --mount --propagation private true 2>/dev/null; then
    touch "$folder/namespace"
    # unshare runs the shell in place, so the pid is that of the server.
    unshare --mount --propagation private sh -c 'mount --bind "$1/etc-cups" /etc/cups && shift && exec "$@"' \
      sh "$folder" "${cupsd_command[@]}" </dev/null >>"$folder/log/cupsd.out" 2>&1 &
  else
    "${cupsd_command[@]}" </dev/null >>"$folder/log/cupsd.out" 2>&1 &
  fi
  echo $! >"$folder/cupsd.pid"
  if [ -n "$owner" ]; then
    setsid "$self" watch "$owner" "$folder" </dev/null >/dev/null 2>&1 &
  fi
  if ! wait_for_server; then
    echo "FAILED: the private CUPS server did not start" >&2
    cat "$folder/log/error_log" "$folder/log/cupsd.out" >&2 2>/dev/null || true
    stop "$folder"
    exit 1
  fi
  set_queues "$hold" "${queues[@]}"
  echo "$folder"
}

stop() {
  folder=$1
  [ -d "$folder" ] || return 0
  if [ -f "$folder/cupsd.pid" ]; then
    local pid
    pid=$(cat "$folder/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  if [ -f "$folder/backend-settings" ]; then
    xargs rm -f <"$folder/backend-settings"
  fi
  rm -rf "$folder"
}

# Stops the server of the folder once the owner process has ended.
watch() {
  local owner=$1 folder=$2
  while kill -0 "$owner" 2>/dev/null && [ -d "$folder" ]; do
    sleep 1
  done
  stop "$folder"
}

command=${1:-}
shift || true
case $command in
  check) check ;;
  folder) new_folder ;;
  start) start "$@" ;;
  queues)
    folder=$1; shift
    export CUPS_SERVER="$folder/run/cups.sock"
    hold=0
    if [ "${1:-}" = --hold ]; then hold=1; shift; fi
    set_queues "$hold" "$@" ;;
  refuse)
    export CUPS_SERVER="$1/run/cups.sock"
    cupsreject "$2" ;;
  stop) stop "$1" ;;
  watch) watch "$@" ;;
  *) echo "usage: $0 check | folder | start [--hold] [--owner PID] [--folder FOLDER] [QUEUE...] |" \
       "queues FOLDER [--hold] [QUEUE...] | refuse FOLDER QUEUE | stop FOLDER" >&2; exit 2 ;;
esac
