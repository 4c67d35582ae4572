// Where each of the nine settings stands among them (the C++ code's order, which reports, the
// save command and settings files keep): six percentages, then the three switches.
export const kPercentages = 6;
export const kTps = 6;
export const kEbrake = 7;
export const kCalibrateG = 8;
