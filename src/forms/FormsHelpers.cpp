/*
 * Completes exception messages with a full stop and scales whole numbers with rounding.
 */
#include "forms/FormsHelpers.h"

#include "forms/FormsResource.h"
#include "platform/AnsiStrings.h"

#include <limits>

AnsiString ExceptionBoxText(const AnsiString& message, DesktopServices& desktop)
{
    std::size_t lastCharacter = 0;
    // Walks from the start, because the last byte alone cannot show whether it ends a double-byte
    // character.
    for (std::size_t i = 0; i < message.size(); i = NextCharacter(desktop, message, i))
        lastCharacter = i;
    // Compared as bytes, as the system's string order of single characters is here.
    if (!message.empty() && message.compare(lastCharacter, AnsiString::npos, ".") > 0)
        return message + ".";
    return message;
}

int ScaleRounded(int value, int numerator, int denominator)
{
    if (denominator <= 0)
        ThrowFormResourceError();
    const long long product = static_cast<long long>(value) * numerator;
    // For 5 * 3 / 2, product 15 plus half 1 gives 16 / 2 = 8; for -5, -15 minus 1 gives -8, as
    // division truncates toward zero.
    const long long half = denominator / 2;
    const long long rounded = product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max())
        ThrowFormResourceError();
    return static_cast<int>(rounded);
}
