#pragma once

#include <cstdio>
#include <cstdlib>

namespace velmora::fuzz {

/* the check failed: report it and end the run the way libFuzzer records a crash, keeping the input */
[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

} // namespace velmora::fuzz

#define FUZZ_CHECK(condition) ((condition) ? void() : ::velmora::fuzz::fail(#condition, __FILE__, __LINE__))
