#pragma once

// Under Wayland, where the program draws its own title bar, the window uses ours (only the
// buttons it asks for) in place of Qt's default, unless QT_WAYLAND_DECORATION names another.
// Call after the application object is made and before the first window is shown.
void UseOwnTitleBar();
