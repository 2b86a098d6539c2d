#!/usr/bin/env bash
# The framework's shared code knows no backend: no source of the portable
# framework (framework/*.h, *.cpp) or of a shared folder (a folder of
# framework/ that is no backend: cairo/, posix/, window_rules/, ...)
# includes a backend's header. A backend is a folder of framework/ with a
# CMakeLists.txt of its own (ORVALIE_BACKEND chooses it).
#   shared_folders.sh SOURCE_DIR
set -euo pipefail
root=${1:?the source folder}
cd "$root/framework"

backends=()
shared=()
for folder in */; do
  folder=${folder%/}
  if [ -f "$folder/CMakeLists.txt" ]; then backends+=("$folder"); else shared+=("$folder"); fi
done
if [ ${#backends[@]} -eq 0 ]; then
  echo "FAIL: no backend folder found under $root/framework"
  exit 1
fi
backend_pattern="^framework/($(IFS='|'; echo "${backends[*]}"))/"

failures=0
while IFS= read -r file; do
  while IFS=: read -r line header; do
    if [[ $header =~ $backend_pattern ]]; then
      echo "framework/$file:$line: includes the backend header $header"
      failures=$((failures + 1))
    fi
  done < <(grep -noE '^\s*#\s*include\s*"[^"]+"' "$file" | sed -E 's/:\s*#\s*include\s*"/:/; s/"$//' || true)
done < <({ find . -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \); \
           [ ${#shared[@]} -eq 0 ] || find "${shared[@]}" -type f \( -name '*.cpp' -o -name '*.h' \); } | sed 's|^\./||' | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures backend references in the framework's shared code"
  exit 1
fi
echo "the framework's shared code (${shared[*]} and the portable framework) includes no backend header"
