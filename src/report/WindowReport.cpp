#include "report/WindowReport.h"

#include "Texts.h"
#include "platform/AnsiStrings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

// Appends text to a line that holds at most ReportBufferSize - 1 bytes,
// cutting what does not fit, as the system's wsprintfA does.
class BoundedLine {
public:
    explicit BoundedLine(ReportBuffer& buffer) : buffer_(buffer) { buffer_[0] = '\0'; }
    BoundedLine& operator<<(const char* text)
    {
        const std::size_t room = ReportBufferSize - 1 - length_;
        const std::size_t wanted = std::strlen(text);
        const std::size_t count = std::min(wanted, room);
        cut_ = cut_ || count < wanted;
        std::memcpy(buffer_ + length_, text, count);
        length_ += count;
        buffer_[length_] = '\0';
        return *this;
    }
    // Signed decimal, as %d prints it.
    BoundedLine& operator<<(std::int32_t value)
    {
        char digits[12];
        char* start = digits + sizeof digits - 1;
        *start = '\0';
        std::uint32_t magnitude =
            value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
        do {
            *--start = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            *--start = '-';
        return *this << static_cast<const char*>(start);
    }
    // A cut can split a double-byte character, and the memo would take its
    // lead byte together with the CR LF after it; the line keeps its longest
    // run of whole characters instead. Walked from the start, since a trail
    // byte can have a lead byte's value.
    void EndOnWholeCharacter(DesktopServices& desktop)
    {
        if (!cut_)
            return;
        const AnsiString line(buffer_, length_);
        std::size_t whole = 0;
        while (whole < line.size()) {
            const std::size_t next = NextCharacter(desktop, line, whole);
            if (next > line.size())
                break;
            whole = next;
        }
        length_ = whole;
        buffer_[length_] = '\0';
    }

private:
    ReportBuffer& buffer_;
    std::size_t length_ = 0;
    bool cut_ = false;
};

// "(left,top)-(right,bottom) widthxheight"
void FormatRectText(ReportBuffer& text, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                    std::int32_t width, std::int32_t height)
{
    BoundedLine(text) << "(" << left << "," << top << ")-(" << right << "," << bottom << ") " << width << "x" << height;
}

// "label<TAB>:text", or the bare "label<TAB>:" of an item that is absent.
// The item's text is copied as it is, never interpreted, so a '%' in a
// title is printed literally.
void AppendLine(DesktopServices& desktop, TMemo& memo, const char* label, const char* itemText)
{
    ReportBuffer line;
    BoundedLine bounded(line);
    bounded << label << "\t:" << (itemText ? itemText : "");
    bounded.EndOnWholeCharacter(desktop);
    memo.AddLine(line);
}

// A title or class name read from the system, shown on one line: another
// program names its windows, and a CR or LF in a name would add report
// lines that were never measured. Byte by byte is safe: no trail byte of
// code page 932 is below 0x40.
const char* OnOneLine(ReportBuffer& text)
{
    for (char& c : text) {
        if (c == '\0')
            break;
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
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
    FormatRectText(text, Plus(w.left, border), Minus(bottom, clientHeight), Minus(w.right, border), bottom, clientWidth,
                   clientHeight);
    return true;
}

void AppendWindowReport(DesktopServices& desktop, WindowHandle window, TMemo& memo)
{
    ReportBuffer item;
    AppendLine(desktop, memo, Texts::LabelTitle,
               desktop.GetWindowTextA(window, item, ReportBufferSize) != 0 ? OnOneLine(item) : nullptr);
    AppendLine(desktop, memo, Texts::LabelClass,
               desktop.GetClassNameA(window, item, ReportBufferSize) != 0 ? OnOneLine(item) : nullptr);
    AppendLine(desktop, memo, Texts::LabelWindow, FormatWindowRect(desktop, window, item) ? item : nullptr);
    AppendLine(desktop, memo, Texts::LabelClient, FormatClientRect(desktop, window, item) ? item : nullptr);
}
