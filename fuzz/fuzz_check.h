#pragma once

#include <cstdio>
#include <cstdlib>

// A property a harness checks: when it does not hold, the run stops with the input saved.
#define FUZZ_CHECK(condition)                                                                     \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

#include <string>

// An exception's message as what() gives it: a C string, so a NUL in the quoted text ends it.
inline std::string AsMessage(const std::string& text) {
    return text.substr(0, text.find('\0'));
}
