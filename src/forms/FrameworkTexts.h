#pragma once
// The form framework's own texts: its error messages (the framework's
// edition is Japanese) and the resource names it looks for. Written in UTF-8
// and compiled to code page 932, as the program's own texts are.

// A full-width katakana is two bytes in code page 932, three in UTF-8.
static_assert(sizeof("ア") == 3, "the framework's texts must be compiled to code page 932");

namespace FrameworkTexts {

// The clipboard cannot be opened.
constexpr char ErrorClipboardOpen[] = "クリップボードを開くことができません";
// Memory is insufficient.
constexpr char ErrorOutOfMemory[] = "メモリが不足しています";
// A timer cannot be obtained.
constexpr char ErrorNoTimer[] = "タイマーを取得できません";
// An unexpected error has occurred.
constexpr char ErrorUnexpected[] = "予期しないエラーが発生しました";
// The window cannot be created.
constexpr char ErrorCreateWindow[] = "ウィンドウを作成できません";
// The form resource cannot be read.
constexpr char ErrorFormResource[] = "フォームリソースを読み込めません";

// The icon the framework gives the application window (its taskbar button)
// and every form: the program names its icon so in its resource script.
constexpr char MainIcon[] = "MAINICON";

}  // namespace FrameworkTexts
