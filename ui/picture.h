// The skin's bitmaps, loaded as LoadImage(LR_CREATEDIBSECTION) loads them.
#pragma once

#include <windows.h>

// Bitmap resource `id` as a DIB section of its own format, or nullptr when there is none. The
// pixels are read from the image file straight into the section: read through the image in memory,
// as LoadImage does, every page of the picture would stay in the working set for the rest of the run.
HBITMAP loadPicture(UINT id);

// The reader behind loadPicture: nullptr also for what it does not take (compressed pixels, other
// headers), which loadPicture leaves to LoadImage.
HBITMAP readPictureFromImage(UINT id);
