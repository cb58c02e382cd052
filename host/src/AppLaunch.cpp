/*
 * Runs the program: a FontLibraryWarmUp is made before the QApplication and finished after it,
 * then the session is built, the optional hook runs, the window shows and the event loop runs.
 */
#include "AppLaunch.h"

#include <QApplication>

#include "AppSession.h"
#include "FontLibraryWarmUp.h"

namespace vlt {

int launchApplication(int& argc, char** argv, const std::function<void(AppSession&)>& beforeShow)
{
    FontLibraryWarmUp fontLibrary;
    QApplication app(argc, argv);
    fontLibrary.finish();
    AppSession session(app);
    if (beforeShow)
        beforeShow(session);
    session.show();
    return app.exec();
}

}  // namespace vlt
