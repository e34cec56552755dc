#!/usr/bin/env bash
# Builds Groundloom and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# The tests of windows with an OpenGL view run on the xcb platform (their
# ENVIRONMENT says so): ctest runs under a virtual display, where Mesa's
# software OpenGL draws their frames. The rest stay offscreen.
run_tests() {
  xvfb-run -a -s '-screen 0 1920x1080x24' ctest --test-dir "$1" --output-on-failure -j "$jobs"
}
# The test build is compiled with Debian's flags (dpkg-buildflags, as the
# package's debian/rules has them) through ccache, with paths taken from the
# tree's top and the locale debhelper gives the compiler (ccache tells
# locales apart): the package build that follows then finds the objects of
# the programs in ccache and compiles next to nothing again.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
# debhelper gives the package build a HOME of its own: the cache is named.
CCACHE_DIR=$(ccache -k cache_dir)
export CCACHE_DIR
options=(-DGROUNDLOOM_WERROR=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
LC_ALL=C.UTF-8 cmake --build build -j "$jobs"

# clang-tidy over src/ and its headers (.clang-tidy: the checks, each
# finding an error), with the build's compile commands, a file a core. Only
# the findings are printed: not each file's command line, nor the count of
# warnings it left out as not ours.
run-clang-tidy -p build -j "$jobs" -quiet "^$PWD/src/" 2>&1 |
  sed -E '/^clang-tidy(-[0-9]+)? /d; /^(\x1b\[[0-9;]*m)*[0-9]+ (warning|error)s?( and [0-9]+ errors?)? generated\.$/d'

run_tests build

# The Debian package, built and checked (lintian, appstreamcli, the files).
GROUNDLOOM_CMAKE_OPTIONS="${options[*]}" bash scripts/package.sh

# Sanitizer build: the whole suite again, and every saved fuzz input (each
# crasher once found, and the seed corpora), under AddressSanitizer with
# leak detection and UndefinedBehaviorSanitizer. Leaks are suppressed only
# in third-party font and system libraries (scripts/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGROUNDLOOM_WERROR=ON \
  -DGROUNDLOOM_SANITIZE=ON -DGROUNDLOOM_FUZZ=ON -DGROUNDLOOM_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
run_tests build-asan
