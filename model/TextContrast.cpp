/*
 * Measures how well a colour reads on a background by the ratio of sRGB relative luminances, and
 * when a text colour falls short, walks it in 64 steps towards white or black until it reaches the
 * bound.
 */
#include "TextContrast.h"

#include <algorithm>
#include <cmath>

namespace zvk {

namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Mix(int from, int to, int step, int steps) {
  int mixed = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = (from >> shift) & 0xFF;
    const int b = (to >> shift) & 0xFF;
    // Each channel moves on its own with integer division, so 200 towards 255 at step 32 of 64
    // gives 200 + 55*32/64 = 227.
    mixed |= (a + (b - a) * step / steps) << shift;
  }
  return mixed;
}

}  // namespace

double RelativeLuminance(int bbggrr) {
  const int r = bbggrr & 0xFF;
  const int g = (bbggrr >> 8) & 0xFF;
  const int b = (bbggrr >> 16) & 0xFF;
  return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
}

double ContrastRatio(int bbggrr1, int bbggrr2) {
  const double a = RelativeLuminance(bbggrr1);
  const double b = RelativeLuminance(bbggrr2);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

int ReadableColour(int bbggrr, int background, double least) {
  bbggrr &= 0xFFFFFF;
  if (ContrastRatio(bbggrr, background) >= least) return bbggrr;
  // Towards whichever end stands further from the background; that end itself reads best of all.
  const int end =
      ContrastRatio(0xFFFFFF, background) >= ContrastRatio(0, background) ? 0xFFFFFF : 0;
  constexpr int kSteps = 64;
  for (int step = 1; step < kSteps; ++step) {
    const int shade = Mix(bbggrr, end, step, kSteps);
    if (ContrastRatio(shade, background) >= least) return shade;
  }
  // No shade short of the full end met the bound, so the end itself is given.
  return end;
}

}  // namespace zvk
