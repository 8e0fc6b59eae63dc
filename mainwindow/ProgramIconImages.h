#pragma once
// The program's icon files as their pixels, one square image per size, each
// pixel 0xAARRGGBB as Qt's QImage::Format_ARGB32 holds it; written by
// IconPixels from the PNGs at build time.
#include <cstdint>
#include <span>

struct TIconImage {
  int Size;
  const std::uint32_t* Pixels;  // Size × Size, row by row
};

extern const std::span<const TIconImage> ProgramIconImages;
