# The sanitizers' options for the programs of a sanitizer build (-DRUVIMO_SANITIZE=ON or
# -DRUVIMO_FUZZ=ON): `. tests/sanitizer/options.sh` before running its tests or fuzz targets.
# Every report ends the program with an error; LeakSanitizer leaves out only lsan.supp's leaks
# and prints nothing when it finds none, so the tools' output stays their own.
sanitizer_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export LSAN_OPTIONS=suppressions=$sanitizer_dir/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset sanitizer_dir
