#pragma once

#include <QCommandLineOption>
#include <QList>

namespace vlt {

// The options Qt's own application objects take out of the arguments as the window starts
// (the platform, the style, the window's geometry and title, and the X11 ones the xcb platform
// reads), each with the value it takes. The command line knows them so that it can be read
// before any application object is built, and lists them in "--help-all". Hidden from "--help"
// when `hidden`.
QList<QCommandLineOption> qtWindowOptions(bool hidden);

}  // namespace vlt
