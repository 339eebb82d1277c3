#pragma once
// Errors of every kind a handler can throw, with the text the exception box
// must show for each: the rows of the tests that prove no error escapes
// unshown.

#include "support/ExpectedTexts.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

struct ThrownError {
    const char* name;
    std::function<void()> fail;
    std::string shown;
};

inline std::vector<ThrownError> ErrorsOfEveryOtherKind()
{
    return {
        {"out of memory", [] { throw std::bad_alloc(); }, ExpectedTexts::ErrorOutOfMemory},
        {"a standard error", [] { throw std::runtime_error("bad state"); },
         std::string(ExpectedTexts::ErrorUnexpected) + " (bad state)"},
        {"anything else", [] { throw 7; }, ExpectedTexts::ErrorUnexpected},
    };
}
