#pragma once
// Two helpers of the Win32 part: only its exception box and its form window
// use them. They are kept in the portable part, having no need of the
// system, so that the native tests check them against the fake desktop.

#include "platform/DesktopServices.h"

// The text of the exception box: the message, with a full stop appended when
// it is not empty and its last character (a double-byte character counting
// as one) sorts after ".".
AnsiString ExceptionBoxText(const AnsiString& message, DesktopServices& desktop);

// value * numerator / denominator, rounded to the nearest whole number, halves
// away from zero. The scale comes from the form resource: a denominator that
// is not positive, or a result beyond an int, throws Exception(FormsTexts::ErrorFormResource).
int ScaleRounded(int value, int numerator, int denominator);
