// The floor for start-up: a bare main window of the program's size, up to its first paint.
#include <QApplication>
#include <QMainWindow>

#include "FirstPaintProbe.h"
#include "MainWindowConfig.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(vlt::MainWindowConfig().innerSize);
    vlt::bench::FirstPaintProbe probe(&window);
    window.show();
    return app.exec();
}
