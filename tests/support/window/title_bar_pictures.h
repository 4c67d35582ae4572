#pragma once

// The title bar as the tests see it (for tests that link qtrv_title_bar).
#include "title_bar.h"
#include "window_driver.h"

#include <QImage>
#include <QPainter>
#include <QWindow>

// The main window as it really describes itself to its title bar.
inline TitleBar::Window describedMainWindow() {
    WindowDriver driver;
    return TitleBar::describe(*driver.window().windowHandle());
}

// A whole surface as TitleBar paints it; the content is left transparent.
inline QImage paintedTitleBar(const TitleBar::Window& described, QSize surface) {
    QImage image(surface, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    TitleBar::paint(painter, described, surface);
    return image;
}
