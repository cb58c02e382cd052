// The real program up to its first paint: the window built exactly as main builds it.
#include <QApplication>

#include "AppSession.h"
#include "FirstPaintProbe.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    vlt::AppSession session(app);
    vlt::bench::FirstPaintProbe probe(&session.window());
    session.show();
    return app.exec();
}
