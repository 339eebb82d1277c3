#include "report/Capture.h"

#include "Texts.h"
#include "report/WindowReport.h"

AnsiString LastReport;

void CaptureForegroundInto(TMemo& memo, DesktopServices& desktop)
{
    // The memo is rebuilt from scratch, but shows only the finished report.
    memo.BeginUpdate();
    memo.Clear();
    if (WindowHandle window = desktop.GetForegroundWindow())
        AppendWindowReport(desktop, window, memo);
    memo.EndUpdate();
    // Compare what the user sees, so that the tick marks exactly a change of the memo.
    const AnsiString shown = memo.Text();
    if (shown == LastReport)
        return;
    LastReport = shown;
    desktop.PlaySoundA(Texts::SoundChange);
}
