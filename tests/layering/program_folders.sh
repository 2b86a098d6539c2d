#!/usr/bin/env bash
# The program reaches the platform only through the framework: no source of
# app/, saver/, leaves/, config/ or res/ includes a platform header or a
# backend's header, or chooses code by the preprocessor.
#   program_folders.sh SOURCE_DIR
set -euo pipefail
root=${1:?the source folder}
cd "$root"

# System headers a program file may include: the C++ standard library and
# the C headers it wraps. Anything else is a platform's.
allowed='^(algorithm|array|cmath|cstddef|cstdint|cstdio|cstdlib|cstring|ctime|climits|exception|functional|initializer_list|iterator|limits|memory|new|numeric|optional|random|span|stdexcept|string|string_view|tuple|type_traits|utility|vector|map|set|deque|fstream|iostream|sstream|ostream|iomanip|filesystem|chrono|cctype|cerrno|cassert|cinttypes|charconv|bit|compare|concepts|format|list|unordered_map|unordered_set|variant)$'

failures=0
while IFS= read -r file; do
  while IFS=: read -r line text; do
    echo "$file:$line: chooses code by the preprocessor: $text"
    failures=$((failures + 1))
  done < <(grep -nE '^\s*#\s*(if|ifdef|ifndef|elif)\b' "$file" || true)
  while IFS=: read -r line header; do
    if [[ $header =~ ^framework/(win32|headless|x11|cairo|posix|window_rules|dialog_templates|gtk)/ ]]; then
      echo "$file:$line: includes the backend header $header"
      failures=$((failures + 1))
    fi
  done < <(grep -noE '^\s*#\s*include\s*"[^"]+"' "$file" | sed -E 's/:\s*#\s*include\s*"/:/; s/"$//' || true)
  while IFS=: read -r line header; do
    if ! [[ $header =~ $allowed ]]; then
      echo "$file:$line: includes the system header <$header>"
      failures=$((failures + 1))
    fi
  done < <(grep -noE '^\s*#\s*include\s*<[^>]+>' "$file" | sed -E 's/:\s*#\s*include\s*</:/; s/>$//' || true)
# res/template_gen and res/make_icon are build tools of the native build,
# not part of the program.
done < <(find app saver leaves config res -name '*.cpp' -o -name '*.h' | grep -v '^res/template_gen/\|^res/make_icon' | sort)

if [ "$failures" -gt 0 ]; then
  echo "FAIL: $failures platform references in the program's folders"
  exit 1
fi
echo "the program's folders reach the platform only through the framework"
