#pragma once

#include <QCoreApplication>
#include <QString>

#include "AssetSource.h"
#include "FakeHostOperations.h"
#include "ModFileLoader.h"
#include "ModStore.h"
#include "RecordingNavigator.h"
#include "ScreenContext.h"
#include "Theme.h"

namespace vlt::test {

class NoAssets : public AssetSource {
public:
    std::optional<QByteArray> load(QStringView) const override { return std::nullopt; }
};

// Everything a screen is given, with a scripted host and a navigator that records.
struct ScreenTestKit {
    ModStore store;
    FakeHostOperations host;
    RecordingNavigator navigator;
    NoAssets assets;
    Theme theme{assets};
    ScreenContext context{store, host, navigator, theme};
};

// Runs the event loop until every answer already on its way has been delivered,
// including the answers those deliveries ask for in turn and the work screens hand to
// worker threads (a loaded file's text is read there).
inline void deliverPendingAnswers()
{
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModFileLoader::waitForReadings();
    }
}

// Text of a push button as it shows on screen: "&&" draws a single '&'.
inline QString shownButtonText(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace vlt::test
