// A program that quits while a mod file's text is being read into a document. The reading here
// never ends: a program that waited for it would never end either.
#include <QCoreApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "FakeHostOperations.h"
#include "ModFileLoader.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    vlt::test::FakeHostOperations host;
    host.openDialogAnswers.push_back(std::optional<QString>(QStringLiteral("/mods/huge.vltmod")));
    host.readAnswers.push_back(QStringLiteral("a text whose reading never ends"));

    auto reading = std::make_shared<std::atomic<bool>>(false);
    vlt::ModFileLoader loader(host, [reading](vlt::Utf8Text) -> std::variant<vlt::ModDocument, vlt::LoadFailed> {
        *reading = true;
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    });
    loader.start([](vlt::ModFileLoadOutcome) { std::puts("the reading ended"); });

    QTimer poll;
    poll.callOnTimeout([&] {
        if (*reading) {
            poll.stop();
            std::puts("quitting while the text is read");
            std::fflush(stdout);
            QCoreApplication::quit();
        }
    });
    poll.start(10);
    return QCoreApplication::exec();
}
