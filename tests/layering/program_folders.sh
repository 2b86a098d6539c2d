#!/usr/bin/env bash
# The program reaches the platform only through the framework, and its
# folders are layered app > leaves > saver > config > res. No source of
# these folders chooses code by the preprocessor or includes a system
# header beyond the standard library; of the framework it includes only
# the public headers (framework/*.h but backend.h and backend_table.h, the
# backends' contract); of the program its own folder's headers and those of
# the folders after it, with one exception.
#   program_folders.sh [SOURCE_DIR]   (default: ORVALIE_SOURCE_DIR)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/includes.bash"
root=${1:-${ORVALIE_SOURCE_DIR:?the source folder}}
cd "$root"

# From the top down: a folder may include the headers of those after it.
layers=(app leaves saver config res)
# The only include against that order: the leaf window sets the
# process-wide cut-off value that the application reads. No other joins it.
upward_from=leaves
upward_header=app/cpu_cutoff.h

layer_of() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" != "$1" ] || { echo "$i"; return; }; done
}

for folder in "${layers[@]}"; do
  [ -d "$folder" ] || { echo "FAIL: no program folder $folder/ under $root"; exit 1; }
done

failures=0
fail() { echo "$1"; failures=$((failures + 1)); }
while IFS= read -r file; do
  folder=${file%%/*}
  while IFS=: read -r line text; do
    fail "$file:$line: chooses code by the preprocessor: $text"
  done < <(grep -nE '^\s*#\s*(if|ifdef|ifndef|elif)\b' "$file" || true)
  while read -r line form header; do
    if [ "$form" = angle ]; then
      [[ $header =~ $standard_headers ]] || fail "$file:$line: includes the system header <$header>"
      continue
    fi
    case $header in
      framework/backend.h | framework/backend_table.h)
        fail "$file:$line: includes the backends' contract $header" ;;
      framework/*/*)
        fail "$file:$line: includes $header, inside a folder of the framework" ;;
      framework/*.h) ;;
      */*)
        to=$(layer_of "${header%%/*}")
        if [ -z "$to" ]; then
          fail "$file:$line: includes $header, neither the program's nor the framework's"
        elif [ "$to" -lt "$(layer_of "$folder")" ] &&
             ! [[ $folder == "$upward_from" && $header == "$upward_header" ]]; then
          fail "$file:$line: includes $header of ${layers[$to]}/, above $folder/"
        fi ;;
      *)
        fail "$file:$line: includes $header, neither the program's nor the framework's" ;;
    esac
  done < <(includes "$file")
done < <(find "${layers[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures faults of layering in the program's folders"
  exit 1
fi
echo "the program's folders reach the platform only through the framework's public headers, layered ${layers[*]}"
