#pragma once
// Copy: the report in the memo goes to the clipboard as plain text.

#include "forms/Clipboard.h"
#include "forms/Components.h"

// Switches the Print trigger off first, so that leaving the tool does not
// empty the clipboard again and take the copied text with it. Throws the
// clipboard's Exception when another program holds the clipboard open; the
// trigger then stays off.
void CopyReport(TCheckBox& printTrigger, const TMemo& memo, TClipboard& clipboard);
