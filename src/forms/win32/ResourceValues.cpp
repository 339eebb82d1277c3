/*
 * Maps the colour and charset names of a form resource to Win32 constants; colours come back as
 * system colour indices, which callers turn into actual colours with GetSysColor or
 * GetSysColorBrush.
 */
#include "forms/win32/ResourceValues.h"

#include "forms/ResourceObject.h"

int SystemColor(const AnsiString& name, int absent)
{
    if (name.empty())
        return absent;
    if (name == "clBtnFace")
        return COLOR_BTNFACE;
    if (name == "clWindow")
        return COLOR_WINDOW;
    if (name == "clWindowText")
        return COLOR_WINDOWTEXT;
    ThrowFormResourceError();
}

BYTE Charset(const AnsiString& name)
{
    if (name == "SHIFTJIS_CHARSET")
        return SHIFTJIS_CHARSET;
    if (name.empty() || name == "DEFAULT_CHARSET")
        return DEFAULT_CHARSET;
    ThrowFormResourceError();
}
