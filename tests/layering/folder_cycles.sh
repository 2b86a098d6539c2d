#!/usr/bin/env bash
# The framework's folders include one another without a cycle. In the
# graph of which folder includes which, the top level of framework/ is one
# node and each folder of it another (with everything beneath it); each
# cycle found is named with one include per step.
#   folder_cycles.sh [SOURCE_DIR]   (default: ORVALIE_SOURCE_DIR)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/includes.bash"
root=${1:-${ORVALIE_SOURCE_DIR:?the source folder}}
cd "$root"

declare -A targets    # folder -> the folders it includes, space separated
declare -A witness    # "from to" -> one include that makes the step
nodes=(framework)
for folder in framework/*/; do nodes+=("${folder%/}"); done

while IFS= read -r file; do
  from=$(framework_folder "$file")
  while read -r line form header; do
    to=$(framework_folder "$header")
    if [ -z "$to" ] || [ "$to" = "$from" ]; then continue; fi
    if [ -z "${witness["$from $to"]:-}" ]; then
      witness["$from $to"]="$file:$line includes $header"
      targets[$from]+=" $to"
    fi
  done < <(includes "$file")
done < <(find framework -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

# Depth-first search; a step back to a folder still on the path closes a
# cycle.
declare -A state      # folder -> "open" while on the path, "closed" after
path=()
cycles=0
visit() {
  local node=$1 next i
  state[$node]=open
  path+=("$node")
  for next in ${targets[$node]:-}; do
    case ${state[$next]:-} in
      open)
        for i in "${!path[@]}"; do [ "${path[$i]}" != "$next" ] || break; done
        local cycle=("${path[@]:$i}" "$next")
        local joined="${cycle[*]}"
        echo "include cycle: ${joined// / -> }"
        for ((i = 0; i + 1 < ${#cycle[@]}; i++)); do
          echo "  ${witness["${cycle[$i]} ${cycle[$((i + 1))]}"]}"
        done
        cycles=$((cycles + 1))
        ;;
      '') visit "$next" ;;
    esac
  done
  unset 'path[-1]'
  state[$node]=closed
}
for node in "${nodes[@]}"; do
  [ -n "${state[$node]:-}" ] || visit "$node"
done

if [ "$cycles" -gt 0 ]; then
  echo "FAIL: include cycles between the framework's folders: $cycles"
  exit 1
fi
echo "the framework's folders (${#nodes[@]} with the top level) include one another without a cycle"
