#include "report/WindowReport.h"

#include "platform/Texts.h"

#include <cstdint>
#include <cstdio>

namespace {

// Rectangle arithmetic wraps around like the system's 32-bit integers
// instead of overflowing, whatever coordinates a window reports.
std::int32_t Minus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t Plus(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

void FormatRectText(ReportBuffer& text, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom, std::int32_t width, std::int32_t height)
{
    std::snprintf(text, ReportBufferSize, "(%d,%d)-(%d,%d) %dx%d", static_cast<int>(left),
                  static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom),
                  static_cast<int>(width), static_cast<int>(height));
}

// "label<TAB>:text", or the bare "label<TAB>:" of an item that is absent.
// The item's text is always an argument, never part of the format, so a
// '%' in a title is printed as it is.
void AppendLine(TMemo& memo, const char* label, const char* itemText)
{
    ReportBuffer line;
    std::snprintf(line, ReportBufferSize, "%s\t:%s", label, itemText ? itemText : "");
    memo.AddLine(line);
}

}  // namespace

bool FormatWindowRect(DesktopServices& desktop, WindowHandle window, ReportBuffer& text)
{
    Rect r;
    if (!desktop.GetWindowRect(window, r))
        return false;
    FormatRectText(text, r.left, r.top, r.right, r.bottom, Minus(r.right, r.left), Minus(r.bottom, r.top));
    return true;
}

bool FormatClientRect(DesktopServices& desktop, WindowHandle window, ReportBuffer& text)
{
    Rect w;
    if (!desktop.GetWindowRect(window, w))
        return false;
    Rect c;
    if (!desktop.GetClientRect(window, c))
        return false;
    const std::int32_t clientWidth = Minus(c.right, c.left);
    const std::int32_t clientHeight = Minus(c.bottom, c.top);
    const std::int32_t border = Minus(Minus(w.right, w.left), clientWidth) / 2;  // truncates toward zero
    const std::int32_t bottom = Minus(w.bottom, border);
    FormatRectText(text, Plus(w.left, border), Minus(bottom, clientHeight), Minus(w.right, border), bottom,
                   clientWidth, clientHeight);
    return true;
}

void AppendWindowReport(DesktopServices& desktop, WindowHandle window, TMemo& memo)
{
    ReportBuffer item;
    AppendLine(memo, Texts::LabelTitle,
               desktop.GetWindowTextA(window, item, ReportBufferSize) != 0 ? item : nullptr);
    AppendLine(memo, Texts::LabelClass,
               desktop.GetClassNameA(window, item, ReportBufferSize) != 0 ? item : nullptr);
    AppendLine(memo, Texts::LabelWindow, FormatWindowRect(desktop, window, item) ? item : nullptr);
    AppendLine(memo, Texts::LabelClient, FormatClientRect(desktop, window, item) ? item : nullptr);
}
