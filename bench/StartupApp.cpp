// The real program up to its first paint: started exactly as main starts it.
#include "AppLaunch.h"
#include "AppSession.h"
#include "FirstPaintProbe.h"

int main(int argc, char** argv)
{
    return vlt::launchApplication(argc, argv, [](vlt::AppSession& session) {
        new vlt::bench::FirstPaintProbe(&session.window());  // a child of the window
    });
}
