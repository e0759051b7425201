/*
 * Creates the eleven shared fonts from one table and keeps them for the rest of the process.
 * g_fontOwners owns each handle, and the exported FontN globals hold a plain copy for the pages to
 * select.
 */
#include "ui/fonts.h"

#include "base/unique_handle.h"

HFONT Font1 = nullptr;
HFONT Font2 = nullptr;
HFONT Font3 = nullptr;
HFONT Font4 = nullptr;
HFONT Font5 = nullptr;
HFONT Font6 = nullptr;
HFONT Font7 = nullptr;
HFONT Font8 = nullptr;
HFONT Font9 = nullptr;
HFONT Font10 = nullptr;
HFONT Font11 = nullptr;

namespace {
constexpr const wchar_t* kYaHei = L"Microsoft YaHei";
constexpr const wchar_t* kSegoe = L"Segoe UI";

struct FontSpec {
    HFONT* slot;
    const wchar_t* face;
    int height;
    int weight;
};

const FontSpec kSharedFonts[] = {
    {&Font1, kYaHei, 19, FW_BOLD},    {&Font2, kYaHei, 17, FW_BOLD},   {&Font3, kYaHei, 17, FW_NORMAL},
    {&Font4, kYaHei, 19, FW_NORMAL},  {&Font5, kYaHei, 17, FW_NORMAL}, {&Font6, kYaHei, 17, FW_NORMAL},
    {&Font7, kSegoe, 28, FW_NORMAL},  {&Font8, kSegoe, 20, FW_NORMAL}, {&Font9, kSegoe, 20, FW_BOLD},
    {&Font10, kSegoe, 18, FW_NORMAL}, {&Font11, kSegoe, 18, FW_BOLD},
};
constexpr size_t kFontCount = sizeof(kSharedFonts) / sizeof(kSharedFonts[0]);

Base::UniqueGdiObject g_fontOwners[kFontCount];
}  // namespace

void CreateSharedFonts() {
    // Font1 stands for the whole set: once it is non-null, later calls return at once.
    if (Font1) return;
    for (size_t i = 0; i < kFontCount; ++i) {
        const FontSpec& font = kSharedFonts[i];
        // A positive height asks for that cell height in pixels, and a width of 0 lets the system
        // match the face's aspect.
        g_fontOwners[i].reset(::CreateFontW(font.height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                                            font.face));
        *font.slot = static_cast<HFONT>(g_fontOwners[i].get());
    }
}
