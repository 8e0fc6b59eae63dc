/*
 * Finds a text colour that reaches ReadableContrast on a background. Channels are made linear and
 * weighed into a luminance, and two luminances give the ratio by which each candidate is tested:
 * first the preferred colour, then the fallback, then mixes of the fallback.
 */
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace {

// Channels 0 to 10 take the straight piece (10 / 255 is about 0.039), 11 and up the power curve.
double LinearChannel(int channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

bool Reads(const QColor& text, const QColor& background) {
  return ContrastRatio(text, background) >= ReadableContrast;
}

// Interpolates the stored sRGB channels, not the linear ones, rounding to the nearest step: 0
// toward 255 at share 0.5 gives 128. Alpha is dropped, so the result is opaque.
QColor Mix(const QColor& from, const QColor& to, double share) {
  auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

}  // namespace

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) + 0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second) {
  const double one = RelativeLuminance(first);
  const double other = RelativeLuminance(second);
  // Adding 0.05 keeps the divisor above zero on black: white on black gives 1.05 / 0.05 = 21.
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor ReadableColour(const QColor& preferred, const QColor& fallback, const QColor& background) {
  if (Reads(preferred, background)) return preferred;
  if (Reads(fallback, background)) return fallback;
  const QColor white(255, 255, 255);
  const QColor black(0, 0, 0);
  const QColor extreme = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
  // The mix's luminance moves one way only, toward the extreme's; the first
  // share that reads is the least change, and the extreme reads on any
  // background (a contrast of at least 4.58).
  for (int share = 1; share < 255; ++share) {
    const QColor mixed = Mix(fallback.toRgb(), extreme, share / 255.0);
    if (Reads(mixed, background)) return mixed;
  }
  return extreme;
}
