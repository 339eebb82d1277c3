/*
 * Copies the memo's text to the clipboard once the Print trigger is off.
 */
#include "ui/CopyCommand.h"

void CopyReport(TCheckBox& printTrigger, const TMemo& memo, TClipboard& clipboard)
{
    if (printTrigger.Checked())
        printTrigger.SetChecked(false);
    clipboard.SetAsText(memo.Text());
}
