#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel, 0 to 255, made linear.
double linear(int channel) {
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(int red, int green, int blue) {
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double ContrastRatio(double luminance, double otherLuminance) {
    const auto [darker, lighter] = std::minmax(luminance, otherLuminance);
    return (lighter + 0.05) / (darker + 0.05);
}

bool IsDarkColour(int red, int green, int blue) {
    const double luminance = RelativeLuminance(red, green, blue);
    return ContrastRatio(luminance, 1.0) > ContrastRatio(luminance, 0.0);
}
