// The shell tests' program fixture, built into this test program as well.
#include "tests/shell/program_fixture.cpp"
