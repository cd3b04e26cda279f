#!/bin/bash
# Usage: CommandsTest.sh SCRIPTS
# Runs scripts/run and scripts/test with apt-get, sudo, dpkg-query, cmake and ctest replaced by
# stand-ins that only write down how they were called, on a system where nothing is installed.
set -uo pipefail
scripts=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

mkdir -p "$work/repo/scripts" "$work/stubs" "$work/tools"
cp "$scripts"/{run,test,install-packages,packages.txt,test-packages.txt} "$work/repo/scripts/"
for tool in dpkg-query apt-get sudo cmake ctest; do
    printf '#!/bin/bash\necho "%s $*" >>%s/calls\n' "$tool" "$work" >"$work/stubs/$tool"
done
# sudo runs what it is given, as root would.
echo 'exec "$@"' >>"$work/stubs/sudo"
chmod -R a+rX "$work"
chmod a+x "$work"/stubs/*
touch "$work/calls"
chmod a+w "$work/calls"
# Everything else that the scripts use, and no sudo.
for tool in bash env awk comm sort dirname realpath nproc grep sed cat mkdir; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done

failures=0
fail() {
    echo "FAILED: $*"
    echo "--- output:"
    cat "$work/out"
    echo "--- calls:"
    cat "$work/calls"
    failures=$((failures + 1))
}

# command_runs [--user-without-sudo] SCRIPT ARGUMENT...: the exit code; the output is in out.
command_runs() {
    local path=$work/stubs:$work/tools as=()
    if [[ $1 == --user-without-sudo ]]; then
        shift
        rm -f "$work/tools/sudo"
        path=$work/tools
        ln -s "$work/stubs/dpkg-query" "$work/tools/dpkg-query"
        ((EUID == 0)) && as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    : >"$work/calls"
    "${as[@]}" env -i PATH="$path" HOME="$work" "$work/repo/scripts/$@" >"$work/out" 2>&1
}

listed() {
    awk '$1 ~ /^[^#]/ { print $1 }' "$@" | LC_ALL=C sort -u | tr '\n' ' '
}
run_packages=$(listed "$scripts/packages.txt")
all_packages=$(listed "$scripts/packages.txt" "$scripts/test-packages.txt")
install="install --yes --no-install-recommends"

# Usage and refusals come before anything is installed or built.
while IFS='|' read -r arguments code expected; do
    # shellcheck disable=SC2086
    command_runs test $arguments
    status=$?
    [[ $status == "$code" ]] || fail "scripts/test $arguments ended with $status, not $code"
    grep -qF -- "$expected" "$work/out" || fail "scripts/test $arguments did not say '$expected'"
    [[ ! -s $work/calls ]] || fail "scripts/test $arguments went on"
done <<'END'
--help|0|Usage: scripts/test [--preset release|sanitize]
-R Lesson -h|0|Usage: scripts/test
--bogus|2|unknown option --bogus
-R|2|-R needs a value
--preset|2|--preset needs a name
--preset=fuzz|2|no such preset: 'fuzz'
--preset fuzz|2|no such preset: 'fuzz'
END

# Both spellings of a preset, and what goes on to CTest.
for preset in "--preset=sanitize" "--preset sanitize"; do
    # shellcheck disable=SC2086
    command_runs test $preset -R Lesson -j4 -- --weird
    grep -qxF "apt-get -o DPkg::Lock::Timeout=300 $install ${all_packages% }" "$work/calls" ||
        fail "scripts/test $preset did not install both lists"
    grep -qxF "cmake --build --preset sanitize" "$work/calls" ||
        fail "scripts/test $preset did not build its preset"
    grep -qxF "ctest --preset sanitize -R Lesson -j4 --weird" "$work/calls" ||
        fail "scripts/test $preset did not hand CTest its arguments"
done

# Running needs no test tools; without a display it says how to get one.
command_runs run
[[ $? == 1 ]] || fail "scripts/run without a display did not fail"
grep -qxF "apt-get -o DPkg::Lock::Timeout=300 $install ${run_packages% }" "$work/calls" ||
    fail "scripts/run did not install just the run list"
grep -qF "there is no display" "$work/out" || fail "scripts/run did not miss the display"

# An ordinary user without sudo is told what to run as root.
command_runs --user-without-sudo test
[[ $? == 1 ]] || fail "scripts/test without root and sudo did not fail"
grep -qF "needs root, and sudo is not installed" "$work/out" || fail "no word of sudo"
grep -qxF "    apt-get update && apt-get $install ${all_packages% }" \
    "$work/out" || fail "no apt-get line to run as root"
grep -q -e '^apt-get' -e '^cmake' "$work/calls" && fail "scripts/test went on without packages"

((failures == 0)) && echo "All commands behaved."
exit $((failures > 0))
