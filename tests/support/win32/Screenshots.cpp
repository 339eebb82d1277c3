/*
 * Takes pictures of the desktop in one of two ways, chosen by TestingAsWindows: GDI copies the
 * area into memory that is written out as a BMP file, or the host's import command writes a PNG.
 * The overload without an area works out the whole desktop and hands it to the other.
 */
#include "support/win32/Screenshots.h"

#include "support/win32/HostPrograms.h"
#include "support/win32/TestPlatform.h"

#include <windows.h>

#include <fstream>

namespace {

// An area of the desktop through GDI, as a 24-bit BMP file.
bool SaveDesktopBitmap(const std::string& file, const RECT& area)
{
    const int left = area.left, top = area.top;
    const int width = area.right - area.left, height = area.bottom - area.top;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height means rows stored bottom-up, in memory as in the file, so the bits can be
    // written unchanged.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // For a width of 5, 15 bytes of pixels become (15 + 3) & ~3 = 16.
    info.biSizeImage = ((width * 3 + 3) & ~3) * height;  // rows padded to four bytes
    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;  // "BM"
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + info.biSizeImage;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    bool saved = bitmap && BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT);
    // GDI may batch its drawing; the copy must be finished before the bits are read directly.
    GdiFlush();
    if (saved) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(&info), sizeof info);
        out.write(static_cast<const char*>(bits), info.biSizeImage);
        out.close();
        // Checked after the close, so that a failure to write out the last buffered bytes counts
        // too.
        saved = !out.fail();
    }
    // The bitmap must leave the memory DC before it can be deleted; its bits go with it, so the
    // file is written first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

}  // namespace

std::string ScreenshotFile(const std::string& folder, const std::string& name)
{
    return folder + "\\" + name + (TestingAsWindows() ? ".bmp" : ".png");
}

bool Screenshot(const std::string& folder, const std::string& name)
{
    if (TestingAsWindows()) {
        // The origin can be negative, when a monitor lies left of or above the primary one.
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
        return Screenshot(
            folder, name,
            {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
    }
    // The virtual desktop is the top-left 1024 x 768 of the X screen.
    return Screenshot(folder, name, {0, 0, 1024, 768});
}

bool Screenshot(const std::string& folder, const std::string& name, const RECT& area)
{
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string file = ScreenshotFile(folder, name);
    // An earlier picture of the same name must not pass for the result of this call.
    DeleteFileA(file.c_str());
    if (TestingAsWindows())
        return SaveDesktopBitmap(file, area);
    // Under Wine's virtual desktop, desktop coordinates are those of the X screen.
    const std::string crop = std::to_string(area.right - area.left) + "x" + std::to_string(area.bottom - area.top) +
                             "+" + std::to_string(area.left) + "+" + std::to_string(area.top);
    // The shell's success says only that the command ended, not that import worked, hence the look
    // for the file. An area from (10, 20) to (110, 70) gives the crop "100x50+10+20".
    return RunHostShell("import -window root -crop " + crop + " +repage " + UnixPath(file)) &&
           GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}
