#pragma once

// How well one colour reads on another, as the Web Content Accessibility Guidelines measure it:
// the relative luminance of an sRGB colour (0 black to 1 white) and the contrast ratio of two
// (1:1 to 21:1). Text needs 4.5:1, the edges of controls and shapes 3:1.
//
// Plain C++: colours are given as their 8-bit red, green and blue.

double RelativeLuminance(int red, int green, int blue);

// The ratio of the lighter luminance + 0.05 to the darker + 0.05, in either order.
double ContrastRatio(double luminance, double otherLuminance);

// Whether white reads better on this colour than black does: a dark background.
bool IsDarkColour(int red, int green, int blue);
