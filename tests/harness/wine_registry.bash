# Reads the Wine prefix's registry through Wine's own reg.exe, as a user's
# tools would. Sourced by the installer tests; WINEPREFIX must be set.

# Prints every value of KEY as "NAME<TAB>TYPE<TAB>DATA" lines; returns 1 if
# the key does not exist. Extra arguments go to reg (e.g. /reg:32).
registry_values() {
  local key=$1
  shift
  local output
  output=$(wine reg query "$key" "$@" 2>/dev/null) || return 1
  # reg prints "    NAME    TYPE    DATA", four blanks between fields, and
  # the subkeys' names without indentation.
  tr -d '\r' <<<"$output" | awk -F '    ' 'NF >= 3 && $1 == "" {
      data = $4
      for (i = 5; i <= NF; i++) data = data "    " $i
      print $2 "\t" $3 "\t" data
    }'
}

# From lines printed by registry_values, prints the data of NAME (any case);
# returns 1 if it is absent.
registry_pick() {
  local values=$1 name=$2
  awk -F '\t' -v name="$name" '
    tolower($1) == tolower(name) { print $3; found = 1; exit }
    END { exit found ? 0 : 1 }' <<<"$values"
}

# Prints the data of value NAME under KEY; returns 1 if it is absent.
registry_value() {
  local values
  values=$(registry_values "$1" "${@:3}") || return 1
  registry_pick "$values" "$2"
}

registry_key_exists() {
  wine reg query "$@" >/dev/null 2>&1
}

registry_set_string() {
  wine reg add "$1" /v "$2" /t REG_SZ /d "$3" /f >/dev/null
}

registry_delete_value() {
  wine reg delete "$1" /v "$2" /f >/dev/null 2>&1 || true
}
