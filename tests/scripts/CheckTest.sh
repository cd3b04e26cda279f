#!/bin/bash
# Usage: CheckTest.sh REPOSITORY
# Runs scripts/check over a small repository with the real .clang-format and .clang-tidy: it must
# name each file and finding to fix, fail on them, and pass once they are mended.
set -uo pipefail
repository=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/src/lib" "$work/tests" "$work/build/release"
cp "$repository/scripts/check" "$work/scripts/"
cp "$repository/.clang-format" "$repository/.clang-tidy" "$work/"

failures=0
# expect CODE TEXT ARGUMENT...: scripts/check ARGUMENT... exits with CODE and prints TEXT.
expect() {
    local code=$1 text=$2
    shift 2
    "$work/scripts/check" --no-build "$@" >"$work/out" 2>&1
    local actual=$?
    if ((actual != code)) || ! grep -qF -- "$text" "$work/out"; then
        echo "FAILED: scripts/check $*: expected $code and '$text', got $actual:"
        cat "$work/out"
        failures=$((failures + 1))
    fi
}

printf 'int f(int  a) { return a; }\n' >"$work/src/lib/Messy.cpp"
printf 'int g(int a)\n{\n    return a;\n}\n' >"$work/tests/Tidy.cpp"
expect 1 "src/lib/Messy.cpp" format
expect 0 "Reformatted src/lib/Messy.cpp" --fix format
expect 0 "nothing to fix" format

# A finding in a source, and one in a header that two sources include, counted once.
printf '#pragma once\ninline int* none()\n{\n    return 0;\n}\n' >"$work/src/lib/Null.h"
printf '#include "lib/Null.h"\n#include <cstddef>\n\nint* h()\n{\n    return NULL;\n}\n' \
    >"$work/src/lib/Null.cpp"
printf '#include "lib/Null.h"\n' >"$work/src/lib/Also.cpp"
cat >"$work/build/release/compile_commands.json" <<END
[
 {"directory": "$work", "file": "$work/src/lib/Null.cpp",
  "command": "c++ -std=c++17 -I$work/src -c $work/src/lib/Null.cpp"},
 {"directory": "$work", "file": "$work/src/lib/Also.cpp",
  "command": "c++ -std=c++17 -I$work/src -c $work/src/lib/Also.cpp"},
 {"directory": "$work", "file": "$work/tests/Tidy.cpp",
  "command": "c++ -std=c++17 -c $work/tests/Tidy.cpp"}
]
END
expect 1 "src/lib/Null.cpp:6:12: warning: use nullptr [modernize-use-nullptr]" tidy
expect 1 "src/lib/Null.h:4:12: warning: use nullptr" tidy
expect 1 "2 finding(s)" tidy
sed -i 's/return 0;/return nullptr;/; s/return NULL;/return nullptr;/' "$work/src/lib/Null.h" \
    "$work/src/lib/Null.cpp"
expect 0 "tidy: nothing to fix" tidy

# A source that doesn't compile is a finding too, not a pass.
printf 'int broken(\n' >>"$work/tests/Tidy.cpp"
expect 1 "tests/Tidy.cpp" -j 2 tidy
expect 2 "unknown argument" --lint

((failures == 0)) || exit 1
echo "All cases passed."
