// The floor of start-up and of idle cost: the least a Win32 program with one
// shown window and a 55 ms timer does. The timer's handler does nothing; with
// the argument "key" it asks for the Shift key's state, as a poll in the
// background must, and plays one silent sound before its window shows, as
// Velta does (a sound leaves the system's sound threads behind it).
// Usage: bench_floor.exe [key]
#include <windows.h>

#include <cstring>
#include <vector>

namespace {

bool askForKey = false;

// 10 ms of silence at 22,050 Hz, 8-bit mono: the length of Velta's own.
void PlaySilence()
{
    const DWORD frames = 224;
    std::vector<BYTE> wave;
    auto text = [&](const char* four) { wave.insert(wave.end(), four, four + 4); };
    auto number = [&](DWORD value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wave.push_back(static_cast<BYTE>(value >> (8 * i)));
    };
    text("RIFF");
    number(36 + frames, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(WAVE_FORMAT_PCM, 2);
    number(1, 2);      // channels
    number(22050, 4);  // samples per second
    number(22050, 4);  // bytes per second
    number(1, 2);      // block align
    number(8, 2);      // bits per sample
    text("data");
    number(frames, 4);
    wave.resize(wave.size() + frames, 0x80);
    PlaySoundA(reinterpret_cast<LPCSTR>(wave.data()), nullptr, SND_MEMORY);
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (askForKey)
            GetAsyncKeyState(VK_SHIFT);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    askForKey = std::strstr(commandLine, "key") != nullptr;
    if (askForKey)
        PlaySilence();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "VeltaBenchFloor";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, wc.lpszClassName, "Floor", WS_OVERLAPPEDWINDOW, 16, 16, 400, 200, nullptr, nullptr,
                                  instance, nullptr);
    SetTimer(window, 1, 55, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
