#include "ui/picture.h"

#include <cstdlib>
#include <vector>

#include "base/file_utils.h"
#include "base/unique_handle.h"

namespace {
constexpr const char* kBitmapType = "#2";  // RT_BITMAP
}  // namespace

HBITMAP readPictureFromImage(UINT id) {
    BITMAPINFOHEADER header = {};
    if (!Base::readOwnResource(static_cast<int>(id), kBitmapType, 0, &header, sizeof(header))) return nullptr;
    const int bitCount = header.biBitCount;
    if (header.biSize != sizeof(header) || header.biCompression != BI_RGB || header.biPlanes != 1 ||
        header.biWidth <= 0 || header.biHeight == 0 ||
        (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32))
        return nullptr;
    const DWORD colours = header.biClrUsed ? header.biClrUsed : bitCount <= 8 ? 1u << bitCount : 0;
    if (colours > 256) return nullptr;
    std::vector<char> info(sizeof(header) + colours * sizeof(RGBQUAD));
    if (!Base::readOwnResource(static_cast<int>(id), kBitmapType, 0, info.data(), info.size())) return nullptr;
    const size_t stride = (static_cast<size_t>(header.biWidth) * bitCount + 31) / 32 * 4;
    const size_t size = stride * static_cast<size_t>(std::abs(header.biHeight));
    void* bits = nullptr;
    Base::UniqueGdiObject picture(::CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info.data()),
                                                     DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!picture || !bits || !Base::readOwnResource(static_cast<int>(id), kBitmapType, info.size(), bits, size))
        return nullptr;
    return static_cast<HBITMAP>(picture.release());
}

HBITMAP loadPicture(UINT id) {
    if (HBITMAP picture = readPictureFromImage(id)) return picture;
    return static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}
