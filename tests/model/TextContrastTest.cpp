#include "TextContrast.h"

#include <gtest/gtest.h>

#include "OrganizationTexts.h"

namespace zvk {
namespace {

TEST(TextContrast, RatiosRunFromOneToTwentyOne) {
  EXPECT_NEAR(ContrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(0x123456, 0x123456), 1.0, 1e-9);
  // The reputation bands on the old dark chip (#202020): blue and red did not read.
  EXPECT_NEAR(ContrastRatio(kHypeBlue, 0x202020), 1.9, 0.05);
  EXPECT_NEAR(ContrastRatio(kHypeRed, 0x202020), 4.1, 0.05);
}

// Every band of the world reputation, on dark and light backgrounds, gives a shade that reads and
// keeps its hue's leading channel; one that already reads is left as it is.
TEST(TextContrast, ReadableShadesOfEveryReputationBand) {
  const int bands[] = {kHypeRed, kHypeOrange, kHypeGreen, kHypeLime, kHypeBlue, kHypeYellow};
  const int backgrounds[] = {0x000000, 0x202020, 0x3C3C3C, 0x808080, 0xF0F0F0, 0xFFFFFF};
  for (const int background : backgrounds) {
    for (const int band : bands) {
      const int shade = ReadableColour(band, background);
      EXPECT_GE(ContrastRatio(shade, background), kReadableContrast)
          << std::hex << band << " on " << background;
      if (ContrastRatio(band, background) >= kReadableContrast) {
        EXPECT_EQ(shade, band);
      }
    }
  }
  EXPECT_EQ(ReadableColour(kHypeYellow, 0x202020), kHypeYellow);
  // Red lightened on black is still a red: its red channel leads.
  const int red = ReadableColour(kHypeRed, 0x202020);
  EXPECT_GT(red & 0xFF, (red >> 8) & 0xFF);
  EXPECT_GT(red & 0xFF, (red >> 16) & 0xFF);
}

}  // namespace
}  // namespace zvk
