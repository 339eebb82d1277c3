#include "forms/ExceptionBoxText.h"

#include "platform/AnsiStrings.h"

AnsiString ExceptionBoxText(const AnsiString& message, DesktopServices& desktop)
{
    std::size_t lastCharacter = 0;
    for (std::size_t i = 0; i < message.size(); i = NextCharacter(desktop, message, i))
        lastCharacter = i;
    // Compared as bytes, as the system's string order of single characters is here.
    if (!message.empty() && message.compare(lastCharacter, AnsiString::npos, ".") > 0)
        return message + ".";
    return message;
}
