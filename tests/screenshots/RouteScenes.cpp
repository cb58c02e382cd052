// Every route of the program as the window shows it on start, with nothing loaded.

#include <QMainWindow>

#include "AppRoutes.h"
#include "FakeHostOperations.h"
#include "Scenes.h"
#include "ScreenFrame.h"

namespace vlt {

namespace {

// The frame and its host live in one window, so that they go together.
class RouteWindow : public QMainWindow {
public:
    RouteWindow(const Theme& theme, const QString& route)
    {
        auto* frame = new ScreenFrame(ROUTES, host_, theme, this);
        setCentralWidget(frame);
        frame->showRoute(route);
    }

private:
    test::FakeHostOperations host_;  // nothing scripted: the screens show how they start
};

}  // namespace

void addRouteScenes(SceneList& scenes)
{
    for (const Route& route : ROUTES) {
        QString name = route.path.mid(1).toString();
        scenes.add({QStringLiteral("route-%1").arg(name.isEmpty() ? QStringLiteral("home") : name),
                    {1280, 720},
                    [path = route.path.toString()](const SceneContext& context) -> std::unique_ptr<QWidget> {
                        return std::make_unique<RouteWindow>(context.theme, path);
                    }});
    }
}

}  // namespace vlt
