# shellcheck shell=bash
# shellcheck disable=SC2034 # HARNESS_PROGRAM_PID and HARNESS_STATUS are for the callers
# The one way the script tests start a program in the background, wait
# for its exit status and read the settings it stored. Sourced by
# common.bash (so by the e2e runners, dialog.bash and package.bash) and by
# compositor.bash, which keep their own names for what they start.
#
#   harness_start_program OUTPUT ERRORS COMMAND...
#   harness_running PID
#   harness_wait_status PID SECONDS
#   harness_read_setting FILE SECTION KEY

# The pid of the program harness_start_program started last.
HARNESS_PROGRAM_PID=
# The exit status harness_wait_status collected last.
HARNESS_STATUS=

# Starts COMMAND... in the background with no input, its output appended
# to OUTPUT and its errors to ERRORS (which may be OUTPUT); sets
# HARNESS_PROGRAM_PID to the program's own pid, which signals reach.
harness_start_program() {
  local output=$1 errors=$2
  shift 2
  "$@" </dev/null >>"$output" 2>>"$errors" &
  HARNESS_PROGRAM_PID=$!
}

# True while the program PID runs.
harness_running() {
  [ -n "$1" ] && kill -0 "$1" 2>/dev/null
}

# Waits up to SECONDS (a decimal; 0 looks once) for the program PID, a
# child of this shell, to end, and sets HARNESS_STATUS to its exit status.
# Returns 1, HARNESS_STATUS empty, while it still runs then.
harness_wait_status() {
  local pid=$1 deadline
  deadline=$(($(date +%s%N) + $(awk -v s="$2" 'BEGIN { printf "%.0f", s * 1000000000 }')))
  HARNESS_STATUS=
  while harness_running "$pid"; do
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  HARNESS_STATUS=0
  wait "$pid" 2>/dev/null || HARNESS_STATUS=$?
}

# Prints the value of KEY in SECTION of the WIN.INI-format FILE; returns 1
# if it is absent. Section and key names are matched without regard to
# case or surrounding blanks, as Windows' profile functions match them.
harness_read_setting() {
  local file=$1 section=$2 key=$3
  [ -f "$file" ] || return 1
  awk -v section="$section" -v key="$key" '
    { sub(/\r$/, "") }
    /^[ \t]*\[/ {
      name = $0
      sub(/^[ \t]*\[/, "", name); sub(/\].*$/, "", name)
      inside = (tolower(name) == tolower(section))
      next
    }
    inside {
      eq = index($0, "=")
      if (eq == 0) next
      k = substr($0, 1, eq - 1)
      gsub(/^[ \t]+|[ \t]+$/, "", k)
      if (tolower(k) == tolower(key)) { print substr($0, eq + 1); found = 1; exit }
    }
    END { exit found ? 0 : 1 }' "$file"
}
