// How answers reach the screens: later, on the UI thread, exactly once, and never to a
// receiver that is gone; and what the dialogs are asked to show.

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

#include "HostHarness.h"
#include "HostTextResult.h"

namespace vlt::test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Calling readFileText inside the open dialog's callback only succeeds if picking the file granted
// it before that callback ran.
TEST(HostAnswerDelivery, DialogsShowTheModFilterAndTitleAndGrantBeforeAnswering)
{
    HostHarness harness;
    QWidget window;
    harness.host().setDialogParent(&window);
    const QString file = harness.makeFile(u"picked.vltmod"_s, "picked");

    // The read is sent from inside the dialog's answer, as the home screen does: the grant
    // must already be in place then.
    harness.dialogs().choose(file);
    std::optional<HostResult<QString>> readBack;
    QObject receiver;
    thenOn(harness.host().openFileDialog({{modFileFilter()}, {}, {}}), &receiver,
           [&](HostResult<std::optional<QString>> chosen) {
               ASSERT_EQ(std::get<std::optional<QString>>(chosen), file);
               thenOn(harness.host().readFileText(file), &receiver,
                      [&](HostResult<Utf8Text> text) { readBack = test::textOf(std::move(text)); });
           });
    // qWaitFor runs the event loop for up to 5000 ms, and both nested answers are delivered inside
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return readBack.has_value(); }, 5000));
    EXPECT_EQ(std::get<QString>(*readBack), u"picked"_s);

    // harness.choose makes the second dialog request (index 1), so the titled save is index 2:
    // open=0, plain save=1, titled save=2, three in all.
    EXPECT_EQ(harness.choose(FileDialogKind::Save, harness.path(u"saved.vltmod"_s)), harness.path(u"saved.vltmod"_s));
    const FileDialogOptions titled{{modFileFilter()}, QStringLiteral("Save Chips 1.2"), {}};
    harness.await(harness.host().saveFileDialog(titled));

    const auto& requests = harness.dialogs().requests;
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].kind, FileDialogKind::Open);
    EXPECT_EQ(requests[0].title, QString());
    EXPECT_EQ(requests[0].nameFilters, QStringList{u"Mod file (*.vltmod)"_s});
    EXPECT_EQ(requests[0].parent, &window);
    EXPECT_EQ(requests[2].kind, FileDialogKind::Save);
    EXPECT_EQ(requests[2].title, u"Save Chips 1.2"_s);
    EXPECT_EQ(requests[2].nameFilters, QStringList{u"Mod file (*.vltmod)"_s});
}

// The expected value is the version set by testIdentity in HostHarness, and it must be the same on
// a second call.
TEST(HostAnswerDelivery, AppVersionIsTheIdentityVersionEveryTime)
{
    HostHarness harness;
    for (int i = 0; i < 2; ++i) {
        const auto version = harness.await(harness.host().appVersion());
        EXPECT_EQ(std::get<QString>(version), u"1.0.0"_s);
    }
}

// Forty reads and four writes are in flight together; each read's answer is counted and its text
// kept by file index.
TEST(HostAnswerDelivery, ManyRequestsAtOnceAreEachAnsweredOnceOnTheUiThread)
{
    HostHarness harness;
    constexpr int FILES = 40;
    QStringList paths;
    for (int i = 0; i < FILES; ++i) {
        paths.append(harness.makeFile(QStringLiteral("mod%1.vltmod").arg(i), QByteArray::number(i)));
        // Each grant waits for its own dialog answer, so every path is granted before any read is
        // sent.
        harness.grant(paths.back());
    }

    QObject receiver;
    std::vector<int> answers(FILES, 0);
    std::vector<QString> texts(FILES);
    int writesDone = 0;
    bool allOnUiThread = true;
    for (int i = 0; i < FILES; ++i) {
        // i is captured by value because the loop variable changes; the rest is captured by
        // reference, which works because the test waits for every answer before it returns.
        thenOn(harness.host().readFileText(paths[i]), &receiver, [&, i](HostResult<Utf8Text> answer) {
            const HostResult<QString> result = test::textOf(std::move(answer));
            allOnUiThread = allOnUiThread && QThread::currentThread() == receiver.thread();
            ++answers[size_t(i)];
            // A failed read is stored as "failed", so it shows up in the text comparison below
            // instead of throwing from std::get.
            texts[size_t(i)] = std::get_if<QString>(&result) ? std::get<QString>(result) : QStringLiteral("failed");
        });
    }
    // Writes to other files run alongside the reads; their bytes are made on the workers too.
    std::atomic<int> madeOnUiThread = 0;
    QThread* const uiThread = QThread::currentThread();
    for (int i = 0; i < 4; ++i) {
        const QString target = harness.path(QStringLiteral("out%1.vltmod").arg(i));
        harness.choose(FileDialogKind::Save, target);
        // The byte source counts calls made on the UI thread; it is atomic because workers call
        // it.
        const auto bytes = [&] {
            madeOnUiThread += QThread::currentThread() == uiThread ? 1 : 0;
            return QByteArray("out");
        };
        thenOn(harness.host().writeFileText(target, bytes), &receiver,
               [&](HostResult<HostDone> result) { writesDone += std::holds_alternative<HostDone>(result) ? 1 : 100; });
    }

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return writesDone >= 4 && std::all_of(answers.begin(), answers.end(), [](int n) { return n > 0; }); },
        10000));
    QTest::qWait(50);  // room for a stray second answer to show up
    EXPECT_TRUE(allOnUiThread);
    EXPECT_EQ(writesDone, 4);
    EXPECT_EQ(madeOnUiThread, 0);
    for (int i = 0; i < FILES; ++i) {
        EXPECT_EQ(answers[size_t(i)], 1) << i;
        // File i was made holding QByteArray::number(i), so file 7 must read back "7".
        EXPECT_EQ(texts[size_t(i)], QString::number(i));
    }
}

// All four kinds of request are sent to a receiver that is destroyed before the event loop can
// deliver any answer.
TEST(HostAnswerDelivery, AReceiverDestroyedBeforeTheAnswerGetsNothing)
{
    int answered = 0;
    {
        HostHarness harness;
        const QString file = harness.makeFile(u"mod.vltmod"_s, "x");
        harness.grant(file);
        harness.dialogs().choose(file);

        auto receiver = std::make_unique<QObject>();
        thenOn(harness.host().readFileText(file), receiver.get(), [&](HostResult<Utf8Text>) { ++answered; });
        thenOn(harness.host().writeFileText(file, [] { return QByteArray("y"); }), receiver.get(),
               [&](HostResult<HostDone>) { ++answered; });
        thenOn(harness.host().openFileDialog({{modFileFilter()}, {}, {}}), receiver.get(),
               [&](HostResult<std::optional<QString>>) { ++answered; });
        thenOn(harness.host().appVersion(), receiver.get(), [&](HostResult<QString>) { ++answered; });
        // The reset happens before any event processing, so none of the four answers can have
        // arrived yet.
        receiver.reset();

        // A later request on a live receiver is answered once the earlier work is through.
        const auto later = harness.read(file);
        EXPECT_TRUE(std::holds_alternative<QString>(later));
        QTest::qWait(50);
    }
    // The events run again after the host is gone, to catch any answer posted while it was being
    // torn down.
    QCoreApplication::processEvents();
    EXPECT_EQ(answered, 0);
}

// Only the https and mailto links are recorded, in the order they were sent; the javascript and
// file links never reach the opener.
TEST(HostAnswerDelivery, OnlyAllowedLinksReachTheSystem)
{
    HostHarness harness;
    harness.host().openExternalLink(QStringLiteral("https://example.org/guide"));
    harness.host().openExternalLink(QStringLiteral("javascript:alert(1)"));
    harness.host().openExternalLink(QStringLiteral("file:///etc/passwd"));
    harness.host().openExternalLink(QStringLiteral("mailto:someone@example.org"));
    EXPECT_EQ(harness.links().opened,
              (QList<QUrl>{QUrl(u"https://example.org/guide"_s), QUrl(u"mailto:someone@example.org"_s)}));
}

}  // namespace
}  // namespace vlt::test
