#pragma once

#include <QString>
#include <QWidget>

namespace vlt::test {

// Makes the widget a 600 by 400 canvas in the window's background colour, styled by the theme
// like any window, for children and effects to be drawn on.
inline void makeThemeCanvas(QWidget& canvas)
{
    canvas.setObjectName(QStringLiteral("canvas"));
    canvas.setAttribute(Qt::WA_StyledBackground);
    canvas.setStyleSheet(QStringLiteral("#canvas { background-color: #64b5f6; }"));
    canvas.resize(600, 400);
}

}  // namespace vlt::test
