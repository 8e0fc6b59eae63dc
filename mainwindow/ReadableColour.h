#pragma once
// The text colours of the design's fixed backgrounds: each reads on its
// background by the contrast ratio of WCAG 2, whatever the desktop's palette.
#include <QColor>

// The contrast that WCAG asks of normal text.
inline constexpr double ReadableContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);
// WCAG 2's contrast ratio of two colours, 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// The preferred colour where it reads on the background, else the fallback
// where that reads; else the fallback mixed toward white or black, whichever
// reads better on the background, just far enough to read.
QColor ReadableColour(const QColor& preferred, const QColor& fallback, const QColor& background);
