#pragma once

// Makes the faces shipped in the "fonts" folder beside the program known to the application:
// Windows lacks the window's script face. Call once the application exists.
void AddBundledFonts();
