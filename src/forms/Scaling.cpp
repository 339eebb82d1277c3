/*
 * Scales a whole number in 64 bits, so the range check sees the true result before it is narrowed.
 */
#include "forms/Scaling.h"

#include "forms/ResourceObject.h"

#include <limits>

int ScaleRounded(int value, int numerator, int denominator)
{
    if (denominator <= 0)
        ThrowFormResourceError();
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    // With 7 * 1 / 2, (7 + 1) / 2 gives 4; for -7, (-7 - 1) / 2 gives -4.
    const long long rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        ThrowFormResourceError();
    return static_cast<int>(rounded);
}
