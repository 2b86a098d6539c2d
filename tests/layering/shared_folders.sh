#!/usr/bin/env bash
# The framework's shared code knows no backend: no source of the portable
# framework (framework/*.h, *.cpp) or of a shared folder (every folder of
# framework/ that is no backend) includes a header of a backend folder. A
# backend is a folder of framework/ that fills the backend table: one of
# its .cpp files defines, in namespace fw::<folder>,
#   const backend::BackendTable Table = {
# so a new backend is covered without an edit here.
#   shared_folders.sh [SOURCE_DIR]   (default: ORVALIE_SOURCE_DIR)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/includes.bash"
root=${1:-${ORVALIE_SOURCE_DIR:?the source folder}}
cd "$root"

# Whether FOLDER (a name under framework/) fills the backend table. The
# file is read as one line, so that the definition may span lines; what
# stands before "const" (extern) does not matter.
fills_backend_table() {
  local folder=$1 file
  local opens="namespace\s+fw\s*(::\s*|\{\s*namespace\s+)$folder\s*\{"
  local table='const\s+(::)?(fw::)?backend::BackendTable\s+Table\s*=?\s*\{'
  while IFS= read -r file; do
    if tr '\n' ' ' <"$file" | grep -qE "$opens.*$table"; then return 0; fi
  done < <(find "framework/$folder" -type f -name '*.cpp')
  return 1
}

backends=()
shared=()
for folder in framework/*/; do
  folder=$(basename "$folder")
  if fills_backend_table "$folder"; then backends+=("$folder"); else shared+=("$folder"); fi
done
if [ ${#backends[@]} -eq 0 ]; then
  echo "FAIL: no folder of $root/framework fills the backend table"
  exit 1
fi
is_backend() {
  local folder
  for folder in "${backends[@]}"; do [ "$1" != "framework/$folder" ] || return 0; done
  return 1
}

failures=0
while IFS= read -r file; do
  while read -r line form header; do
    if is_backend "$(framework_folder "$header")"; then
      echo "$file:$line: includes the backend header $header"
      failures=$((failures + 1))
    fi
  done < <(includes "$file")
done < <({ find framework -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \)
           for folder in "${shared[@]}"; do
             find "framework/$folder" -type f \( -name '*.cpp' -o -name '*.h' \)
           done; } | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures backend references in the framework's shared code (backends: ${backends[*]})"
  exit 1
fi
echo "the portable framework and the shared folders (${shared[*]}) include no header of the backends (${backends[*]})"
