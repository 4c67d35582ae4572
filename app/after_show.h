#pragma once

class QTRV;

// What start-up leaves until the window is on the screen, one turn of the event loop after
// show(): the window icon and following the serial devices as they come and go. Neither
// changes what the window shows when it appears.
void FinishAfterShow(QTRV& window);
