// The eleven fonts every page selects: created once at start-up, alive until the process ends.
#pragma once

#include <windows.h>

extern HFONT Font1;   // "Microsoft YaHei" 19 bold: page titles, waiting text
extern HFONT Font2;   // "Microsoft YaHei" 17 bold: CMyButton captions
extern HFONT Font3;   // "Microsoft YaHei" 17: body and message texts
extern HFONT Font4;   // "Microsoft YaHei" 19: section headings
extern HFONT Font5;   // "Microsoft YaHei" 17: unused
extern HFONT Font6;   // "Microsoft YaHei" 17: labels and path edits
extern HFONT Font7;   // "Segoe UI" 28
extern HFONT Font8;   // "Segoe UI" 20
extern HFONT Font9;   // "Segoe UI" 20 bold
extern HFONT Font10;  // "Segoe UI" 18
extern HFONT Font11;  // "Segoe UI" 18 bold

// Creates the fonts on the first call; later calls do nothing.
void CreateSharedFonts();
