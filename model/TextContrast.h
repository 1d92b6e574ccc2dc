// How well a text colour reads on its background, by the contrast ratio of relative luminances
// (1:1 for the same colour up to 21:1 for black on white), and a shade of a colour that reads.
// Colours are $BBGGRR, as the model keeps them.
#pragma once

namespace zvk {

// The least contrast at which normal-sized text reads comfortably.
constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from the sRGB channels.
double RelativeLuminance(int bbggrr);

// (lighter + 0.05) / (darker + 0.05): 1 to 21, the same whichever colour is given first.
double ContrastRatio(int bbggrr1, int bbggrr2);

// The colour itself when it reads on the background; otherwise the first shade of it, mixed
// towards white on a dark background or towards black on a light one, that reads: the hue stays
// recognisable (a red band stays red) while the text can be read.
int ReadableColour(int bbggrr, int background, double least = kReadableContrast);

}  // namespace zvk
