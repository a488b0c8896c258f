#!/usr/bin/env bash
# What the commands ask the package tools for on a machine that has nothing
# installed. scripts/run and scripts/install: what building and running the
# program need, and no test tool nor test locale; bench/run: those and Google
# Benchmark; scripts/test: those, every test tool and the test locales. The
# package tools and cmake are stand-ins that write down what they are asked;
# cmake's fails, so each command ends there, having built, installed and run
# nothing. $1 is the source tree.
set -euo pipefail
tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tools of the tests, as patterns of package names.
test_tools=(
    xvfb xauth xdotool imagemagick poppler-utils libx11-dev desktop-file-utils x11-utils
    openbox xfwm4 mutter 'kwin-.*' weston dbus-daemon cups-daemon cups-client
    'libgtest.*' 'libgmock.*' 'libbenchmark.*' clang-format locales
)

mkdir "$work/bin"
cat >"$work/bin/stand-in" <<'STAND_IN'
#!/usr/bin/env bash
tool=$(basename "$0")
echo "$tool $*" >>"$STAND_IN_LOG"
case $tool in
    dpkg-query | cmake) exit 1 ;;
    sudo) exec "$@" ;;
    locale) printf '%s\n' C C.utf8 POSIX pl_PL.utf8 ps_AF.utf8 tr_TR.utf8 ;;
esac
STAND_IN
chmod +x "$work/bin/stand-in"
for tool in apt-get dpkg-query sudo locale locale-gen cmake; do
    ln -s stand-in "$work/bin/$tool"
done

# asked COMMAND [ARGUMENT ...]: runs the command of the tree, then lists the
# packages it asked apt-get to install, one a line, into $work/packages;
# whether it looked for locales goes to $work/locales.
asked() {
    local log=$work/log
    : >"$log"
    PATH="$work/bin:$PATH" STAND_IN_LOG=$log "$tree/$1" "${@:2}" >"$work/out" 2>&1 || true
    grep -q '^cmake ' "$log" || { echo "$1 did not get as far as cmake:"; cat "$work/out"; exit 1; }
    grep '^apt-get .*install' "$log" | tr ' ' '\n' | grep -v '^-\|^apt-get$\|^install$' | sort -u >"$work/packages" || true
    [ -s "$work/packages" ] || { echo "$1 installed nothing"; exit 1; }
    if grep -q '^locale' "$log"; then echo yes; else echo no; fi >"$work/locales"
}

# The test tools among the packages asked for.
test_tools_asked() {
    local pattern
    pattern="^($(IFS='|'; echo "${test_tools[*]}"))\$"
    grep -E "$pattern" "$work/packages" || true
}

asked scripts/run
cp "$work/packages" "$work/program"
[ -z "$(test_tools_asked)" ] || { echo "scripts/run asks for test tools:"; test_tools_asked; exit 1; }
[ "$(cat "$work/locales")" = no ] || { echo "scripts/run looks for the test locales"; exit 1; }

asked scripts/install "$work/prefix"
cmp -s "$work/packages" "$work/program" || { echo "scripts/install asks for other packages than scripts/run:"; diff "$work/program" "$work/packages"; exit 1; }
[ "$(cat "$work/locales")" = no ] || { echo "scripts/install looks for the test locales"; exit 1; }

asked bench/run
[ "$(comm -13 "$work/program" "$work/packages")" = libbenchmark-dev ] || { echo "bench/run asks, besides the program's packages, for:"; comm -13 "$work/program" "$work/packages"; exit 1; }

asked scripts/test
[ -z "$(comm -23 "$work/program" "$work/packages")" ] || { echo "scripts/test leaves out the program's packages:"; comm -23 "$work/program" "$work/packages"; exit 1; }
for tool in "${test_tools[@]}"; do
    grep -qEx "$tool" "$work/packages" || { echo "scripts/test does not ask for $tool"; exit 1; }
done
[ "$(cat "$work/locales")" = yes ] || { echo "scripts/test does not look for the test locales"; exit 1; }
echo "scripts/run and scripts/install: the program's packages alone; bench/run and scripts/test: those and their own"
