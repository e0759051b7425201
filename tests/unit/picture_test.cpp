// The skin's pictures read from the image file draw exactly as the pictures LoadImage gives.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "base/unique_handle.h"
#include "ui/picture.h"

namespace {

// Called once per bitmap resource. Only integer ids are kept and string names are skipped.
// Returning TRUE continues the enumeration.
BOOL CALLBACK collectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR ids) {
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<UINT>*>(ids)->push_back(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
}

struct Drawn {
    BITMAP format = {};
    // Both pictures are converted to the same layout, so they compare equal whatever bit depth
    // each was stored in.
    std::vector<DWORD> pixels;  // drawn into 32 bits per pixel, top row first
};

// If GetObjectW fails, the result has a zeroed format and no pixels.
Drawn draw(HBITMAP picture) {
    Drawn drawn;
    if (!::GetObjectW(picture, sizeof(drawn.format), &drawn.format)) return drawn;
    const int width = drawn.format.bmWidth, height = drawn.format.bmHeight;
    BITMAPINFO info = {};
    // A negative height asks GetDIBits for rows top first, and 32-bit BI_RGB gives one DWORD per
    // pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
    // The product is taken in size_t, so a large bitmap's pixel count does not overflow int.
    drawn.pixels.resize(static_cast<size_t>(width) * height);
    Base::UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
    ::GetDIBits(dc.get(), picture, 0, static_cast<UINT>(height), drawn.pixels.data(), &info, DIB_RGB_COLORS);
    return drawn;
}

}  // namespace

// Passing nullptr as the module enumerates the bitmaps of the running program itself.
TEST(Picture, EverySkinBitmapReadFromTheImageDrawsAsLoadImageLoadsIt) {
    std::vector<UINT> ids;
    ::EnumResourceNamesW(nullptr, RT_BITMAP, collectId, reinterpret_cast<LONG_PTR>(&ids));
    ASSERT_FALSE(ids.empty()) << "the program carries the skin";
    for (UINT id : ids) {
        Base::UniqueGdiObject read(readPictureFromImage(id));
        Base::UniqueGdiObject loaded(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_TRUE(read) << "bitmap " << id << " was not read from the image";
        ASSERT_TRUE(loaded) << id;
        const Drawn ours = draw(static_cast<HBITMAP>(read.get())), theirs = draw(static_cast<HBITMAP>(loaded.get()));
        EXPECT_EQ(ours.format.bmWidth, theirs.format.bmWidth) << id;
        EXPECT_EQ(ours.format.bmHeight, theirs.format.bmHeight) << id;
        EXPECT_EQ(ours.format.bmBitsPixel, theirs.format.bmBitsPixel) << id;
        // Whole pixel rows are compared, so a single differing pixel fails the bitmap.
        EXPECT_TRUE(ours.pixels == theirs.pixels) << "bitmap " << id << " draws otherwise";
    }
    // An id with no bitmap resource must give nullptr, not a picture.
    EXPECT_EQ(readPictureFromImage(1), nullptr) << "no such bitmap";
}
