#pragma once
// Pictures of the desktop, for the record of a test.

#include <windows.h>

#include <string>

// The file a screenshot by this name is kept in, in the folder: a PNG where
// the Unix side is at hand, else a BMP.
std::string ScreenshotFile(const std::string& folder, const std::string& name);
// Takes a picture of the whole desktop, or of an area of it, into that file
// (the folder is made when missing): through ImageMagick on the Unix side,
// else through GDI; whether it was written.
bool Screenshot(const std::string& folder, const std::string& name);
bool Screenshot(const std::string& folder, const std::string& name, const RECT& area);
