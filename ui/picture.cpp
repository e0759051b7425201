/*
 * Loads bitmap resources into DIB sections. readPictureFromImage reads the header and colour table
 * from the program's own resource into one buffer and checks the format. It then creates a section
 * of that format and copies in the pixels that arrived with the head, reading the rest straight
 * into the section. loadPicture falls back to LoadImage whenever the reader returns nullptr.
 */
#include "ui/picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/file_utils.h"
#include "base/unique_handle.h"

namespace {
constexpr const char* kBitmapType = "#2";  // RT_BITMAP

// The header and the largest colour table this reader takes, read at once.
struct PictureHead {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};
}  // namespace

HBITMAP readPictureFromImage(UINT id) {
    PictureHead head = {};
    const size_t got = Base::readOwnResource(static_cast<int>(id), kBitmapType, 0, &head, sizeof(head));
    const BITMAPINFOHEADER& header = head.header;
    const int bitCount = header.biBitCount;
    if (got < sizeof(header) || header.biSize != sizeof(header) || header.biCompression != BI_RGB ||
        header.biPlanes != 1 || header.biWidth <= 0 || header.biHeight == 0 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
        return nullptr;
    // With biClrUsed zero, a bitmap of 8 bits or fewer has a full table (256 entries for 8 bits)
    // and deeper ones have none.
    const DWORD colours = header.biClrUsed ? header.biClrUsed : bitCount <= 8 ? 1u << bitCount : 0;
    const size_t bitsAt = sizeof(header) + colours * sizeof(RGBQUAD);
    if (colours > 256 || got < bitsAt) return nullptr;
    // Rows are padded to 4 bytes. Example: 360 pixels at 24 bits give (8640 + 31) / 32 * 4 = 1080
    // bytes. abs covers top-down bitmaps, which have a negative height.
    const size_t stride = (static_cast<size_t>(header.biWidth) * bitCount + 31) / 32 * 4;
    const size_t size = stride * static_cast<size_t>(std::abs(header.biHeight));
    void* bits = nullptr;
    Base::UniqueGdiObject picture(
        ::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&head), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture || !bits) return nullptr;
    // The bits that came with the head, then the rest straight into the section.
    const size_t early = std::min(got - bitsAt, size);
    std::memcpy(bits, reinterpret_cast<const char*>(&head) + bitsAt, early);
    if (early < size && Base::readOwnResource(static_cast<int>(id), kBitmapType, bitsAt + early,
                                              static_cast<char*>(bits) + early, size - early) != size - early)
        return nullptr;
    return static_cast<HBITMAP>(picture.release());
}

HBITMAP loadPicture(UINT id) {
    if (HBITMAP picture = readPictureFromImage(id)) return picture;
    return static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
