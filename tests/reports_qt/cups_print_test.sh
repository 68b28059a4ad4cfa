#!/usr/bin/env bash
# Prints the report through a real CUPS queue: starts a cupsd of its own (its own configuration, spool
# and output folders under a temporary folder, listening on 127.0.0.1 only) with a cups-pdf queue, runs
# File > Print with the printer dialog answered (cancelled first, then printing to the queue), and checks
# that nothing arrived after the cancel and that the PDF that arrives after the print holds the report,
# under the job name of the program and its file.
# The daemon is stopped however the test ends. Exit 77: skipped (the reason is printed).
# cups-pdf reads its settings from a fixed path; the daemon runs in a mount namespace of its own in
# which that path shows this test's settings, so the system's file and queues are never touched.
set -euo pipefail
client=${1:?usage: cups_print_test.sh <PrintCupsClient>}
client=$(realpath "$client")

skip() {
  echo "SKIPPED: $*"
  exit 77
}

if [ "$(id -u)" -ne 0 ]; then
  if sudo -n true 2>/dev/null; then exec sudo -n --preserve-env=PATH,ASAN_OPTIONS,LSAN_OPTIONS,UBSAN_OPTIONS "$0" "$client"; fi
  skip "cupsd and its cups-pdf backend must run as root, and password-less sudo is not available"
fi
for tool in cupsd lpadmin lpstat pdftotext unshare mount; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs cups, printer-driver-cups-pdf, poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x "$backend" ] && [ -f "$ppd" ] && [ -f /etc/cups/cups-pdf.conf ] || skip "the cups-pdf backend is missing (printer-driver-cups-pdf)"
unshare -m --propagation private true 2>/dev/null || skip "no mount namespace can be made here (unshare -m failed), so cups-pdf cannot be given a settings file of its own"

tmp=$(mktemp -d)
pid=""
cleanup_daemon() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  pid=""
}
cleanup() {
  cleanup_daemon
  [ "${KEEP_CUPS_TMP:-}" = 1 ] && echo "kept $tmp" || rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# The filters run as lp: they must reach the spool and the temporary folder.
chmod 755 "$tmp"
mkdir -p "$tmp"/{etc/ppd,spool,cache,state,log,out,pdf-spool,tmp}
chmod 1777 "$tmp"/tmp "$tmp"/out "$tmp"/pdf-spool

cat >"$tmp/etc/cups-files.conf" <<CONF
ServerRoot $tmp/etc
RequestRoot $tmp/spool
CacheDir $tmp/cache
StateDir $tmp/state
TempDir $tmp/tmp
ErrorLog $tmp/log/error_log
AccessLog $tmp/log/access_log
PageLog $tmp/log/page_log
Printcap $tmp/state/printcap
ServerKeychain $tmp/etc/ssl
CreateSelfSignedCerts no
SystemGroup root
FileDevice No
CONF
cat >"$tmp/cups-pdf.conf" <<CONF
Out $tmp/out
AnonDirName $tmp/out
Spool $tmp/pdf-spool
GSTmp $tmp/tmp
Log $tmp/log
LogType 3
Grp root
CONF

fail() {
  echo "FAILED: $*"
  for f in "$tmp"/log/*; do [ -f "$f" ] && { echo "== $f"; tail -n 40 "$f"; }; done
  exit 1
}

# Starts the daemon on the given port; false when it does not come up there (the port may be taken).
start_cupsd() {
  server=127.0.0.1:$1
  cat >"$tmp/etc/cupsd.conf" <<CONF
Listen $server
LogLevel info
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  unshare -m --propagation private -- sh -c \
    'mount --bind "$1" /etc/cups/cups-pdf.conf && exec cupsd -f -c "$2" -s "$3"' \
    sh "$tmp/cups-pdf.conf" "$tmp/etc/cupsd.conf" "$tmp/etc/cups-files.conf" &
  pid=$!
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { pid=""; return 1; }
    lpstat -h "$server" -r 2>/dev/null | grep -q "is running" && return 0
    sleep 0.1
  done
  return 1
}

started=""
for _ in 1 2 3 4 5; do
  if start_cupsd $((20000 + RANDOM % 20000)); then started=1; break; fi
  cleanup_daemon
done
[ -n "$started" ] || fail "cupsd did not start"

queue=km704pdf
# The queue turns the PDF into PostScript with pdftocairo: the default way makes Type 3 fonts of it whose
# text cannot be read back.
lpadmin -h "$server" -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>&1 | grep -v "deprecated" || true
lpstat -h "$server" -p "$queue" >/dev/null 2>&1 || fail "the queue $queue was not made"
export CUPS_SERVER=$server QT_QPA_PLATFORM=offscreen

echo "== cancel in the printer dialog"
"$client" cancel || fail "cancelling the dialog"
sleep 2
[ -z "$(lpstat -h "$server" -W all -o "$queue" 2>/dev/null)" ] || fail "a job was queued after the cancel"
[ -z "$(ls -A "$tmp/out")" ] || fail "a file arrived after the cancel"

echo "== print to $queue"
"$client" print "$queue" || fail "printing"
pdf=""
for _ in $(seq 600); do
  pdf=$(find "$tmp/out" -name '*.pdf' -size +0 | head -n 1)
  if [ -n "$pdf" ] && [ -z "$(lpstat -h "$server" -W not-completed -o "$queue" 2>/dev/null)" ]; then break; fi
  pdf=""
  sleep 0.1
done
[ -n "$pdf" ] || fail "no PDF arrived from the queue"
[ "$(lpstat -h "$server" -W completed -o "$queue" | wc -l)" -eq 1 ] || fail "not exactly one completed job"
# The job carries the program's title and the data's file name (the page log names each job).
job_name="PC Program for KV510 Series - Harbour.dat"
grep -qF " $job_name " "$tmp/log/page_log" || fail "the job is not named \"$job_name\": $(cat "$tmp/log/page_log")"

text=$(pdftotext -layout "$pdf" -)
pages=$(pdfinfo "$pdf" 2>/dev/null | awk '/^Pages:/ {print $2}')
echo "arrived: $(basename "$pdf"), ${pages:-?} pages"
for expected in "KV510 Vessel Radio Workbench" "##### Available CH Group Setup #####" "##### Common Setup #####" \
  "##### Programable USA Channel #####" "##### Programable International Channel #####" \
  "##### Programable Canada Channel #####" "##### Programable WX Channel #####" \
  "##### Programable LMR Channel #####" "##### Programable EXP Channel #####" "RX(MHz)" "CH Name"; do
  grep -qF -- "$expected" <<<"$text" || fail "the printed PDF lacks \"$expected\""
done
[ "$(grep -cF "KV510 Vessel Radio Workbench" <<<"$text")" -eq 7 ] || fail "not seven page titles"
echo "PASSED"
