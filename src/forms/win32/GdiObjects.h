#pragma once
// Small owners of GDI objects, each freed however the code that made it ends.

#include <windows.h>

#include <utility>

// A font the owner made; deleted with the owner.
class OwnedFont {
public:
    OwnedFont() = default;
    explicit OwnedFont(HFONT font) : font_(font) {}
    OwnedFont(OwnedFont&& other) noexcept : font_(std::exchange(other.font_, nullptr)) {}
    OwnedFont& operator=(OwnedFont&& other) noexcept
    {
        std::swap(font_, other.font_);
        return *this;
    }
    ~OwnedFont()
    {
        if (font_)
            DeleteObject(font_);
    }
    HFONT Get() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// The screen's device context, released with the owner.
class ScreenDC {
public:
    ScreenDC() : dc_(GetDC(nullptr)) {}
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC() { ReleaseDC(nullptr, dc_); }
    HDC Get() const { return dc_; }

private:
    HDC dc_;
};

// An object selected into a device context until the owner ends, when the
// one it replaced goes back.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};
