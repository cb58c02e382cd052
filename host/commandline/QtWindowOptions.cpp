/*
 * Turns a fixed table of Qt's command-line options into QCommandLineOption objects, so the
 * program's own parser accepts them together with their values. Each call builds a new list, in
 * table order, with one option per entry.
 */
#include "QtWindowOptions.h"

#include <QString>

namespace vlt {

namespace {

// One table row: the option's name without dashes, the name of its value, and its help text, all
// as UTF-16 literals.
struct QtOption {
    const char16_t* name;
    const char16_t* valueName;  // empty: a flag
    const char16_t* description;
};

// As Qt 6 reads them: QGuiApplication and QApplication wherever they stand, the aliases after
// them when the platform is xcb, the rest in the xcb platform itself.
constexpr QtOption QT_OPTIONS[] = {
    {u"platform", u"platformName[:options]", u"The Qt platform plugin to show the window with."},
    {u"platformpluginpath", u"path", u"Where the Qt platform plugins are."},
    {u"platformtheme", u"theme", u"The Qt platform theme."},
    {u"plugin", u"plugin", u"An additional Qt plugin to load; may be given several times."},
    {u"qwindowgeometry", u"geometry", u"The main window's geometry, as X11 writes it: 100x100+50+50."},
    {u"qwindowicon", u"icon", u"The default window icon."},
    {u"qwindowtitle", u"title", u"The title of the first window."},
    {u"reverse", u"", u"Lays the window out from right to left."},
    {u"session", u"session", u"Restores the application from an earlier session."},
    {u"style", u"style", u"The Qt widget style."},
    {u"stylesheet", u"file", u"A Qt style sheet file for the application."},
    {u"widgetcount", u"", u"Prints at the end how many widgets were left and the most there were."},
    {u"testability", u"", u"Loads Qt's testability library."},
    {u"qmljsdebugger", u"arguments", u"Qt's QML/JS debugger."},
    {u"display", u"display", u"X11: the display to use, instead of $DISPLAY."},
    {u"name", u"name", u"X11: the instance name (ICCCM 4.1.2.5)."},
    {u"visual", u"id", u"X11: the id of the visual to use."},
    {u"nograb", u"", u"X11: never grabs the mouse (useful in debuggers)."},
    {u"dograb", u"", u"X11: grabs the mouse even in a debugger."},
    {u"geometry", u"geometry", u"X11: as --qwindowgeometry."},
    {u"icon", u"icon", u"X11: as --qwindowicon."},
    {u"title", u"title", u"X11: as --qwindowtitle."},
};

}  // namespace

QList<QCommandLineOption> qtWindowOptions(bool hidden)
{
    QList<QCommandLineOption> options;
    for (const QtOption& qt : QT_OPTIONS) {
        // The value name is passed as given, and an empty one makes the option a flag that takes
        // no value. So "reverse" stands alone, while "platform" consumes the next argument as its
        // value.
        QCommandLineOption option(QString::fromUtf16(qt.name), QString::fromUtf16(qt.description),
                                  QString::fromUtf16(qt.valueName));
        // A hidden option still parses but is left out of helpText. The command line builds the
        // list hidden for "--help" and visible for "--help-all".
        if (hidden)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        options.append(option);
    }
    return options;
}

}  // namespace vlt
