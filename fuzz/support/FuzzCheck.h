#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

// A property of the code under test that an input broke: says which, then aborts so the fuzzer
// keeps the input as a crash.
inline void FuzzCheck(bool holds, const std::string& property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", property.c_str());
        std::abort();
    }
}
