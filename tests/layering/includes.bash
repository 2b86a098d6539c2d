# What a source includes, for the layering checks (sourced, run from the
# source root).

# System headers that code without a platform may include: the C++
# standard library and the C headers it wraps. Anything else is a
# platform's.
# shellcheck disable=SC2034  # read by the scripts that source this
standard_headers='^(algorithm|array|cmath|cstddef|cstdint|cstdio|cstdlib|cstring|ctime|climits|exception|functional|initializer_list|iterator|limits|memory|new|numeric|optional|random|span|stdexcept|string|string_view|tuple|type_traits|utility|vector|map|set|deque|fstream|iostream|sstream|ostream|iomanip|filesystem|chrono|cctype|cerrno|cassert|cinttypes|charconv|bit|compare|concepts|format|list|unordered_map|unordered_set|variant)$'

# A path without its "." and ".." steps: a/b/../c -> a/c.
normal_path() {
  local step kept=()
  local IFS=/
  for step in $1; do
    case $step in
      '' | .) ;;
      ..) [ ${#kept[@]} -eq 0 ] || unset 'kept[-1]' ;;
      *) kept+=("$step") ;;
    esac
  done
  echo "${kept[*]}"
}

# includes FILE: one line "LINE FORM HEADER" per #include of FILE. FORM is
# "quote" or "angle". A quoted header is given as a path from the source
# root: the compiler looks beside the including file first, then in the
# root (the one include folder of the project's own headers). An angled
# header is given as written, without "." and ".." steps.
includes() {
  local file=$1 line form header beside
  while IFS=: read -r line header; do
    if [[ $header == \"*\" ]]; then
      form=quote
      header=${header:1:-1}
      beside=$(normal_path "${file%/*}/$header")
      if [ -f "$beside" ]; then header=$beside; else header=$(normal_path "$header"); fi
    else
      form=angle
      header=$(normal_path "${header:1:-1}")
    fi
    echo "$line $form $header"
  done < <(grep -noE '^\s*#\s*include\s*("[^"]+"|<[^>]+>)' "$file" | sed -E 's/:\s*#\s*include\s*/:/' || true)
}

# The framework folder a project path belongs to: "framework" for the top
# level, "framework/NAME" for a file anywhere under framework/NAME/, nothing
# outside the framework.
framework_folder() {
  case $1 in
    framework/*/*) local rest=${1#framework/}; echo "framework/${rest%%/*}" ;;
    framework/*) echo framework ;;
  esac
}
