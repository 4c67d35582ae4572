#pragma once

#include <QString>

class QLabel;

// The status line's message `before` + `name` + `after`, made to fit the status line's two lines:
// first a long name (a device path, a file name) gives way in its middle, down to about twelve
// characters, so the reason after it still shows; should that not be enough, the last words give
// way to an ellipsis. Never cut inside a word, never left to the label to clip.
QString FittedStatus(const QLabel* status, const QString& before, const QString& name,
                     const QString& after);
