// A newer load cancels the one it supersedes: the older one's answers never arrive, and its work
// not yet begun is never done.

#include "ModFileLoader.h"

#include <QStringList>
#include <QTest>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

#include "ScreenTestKit.h"

namespace vlt::test {
namespace {

using namespace Qt::Literals::StringLiterals;

// Reads any text into a document named after it, and notes every text it was given. The text
// "slow" is read only once the test lets it.
struct NotingReader {
    std::mutex mutex;
    QStringList texts;
    std::promise<void> letSlowEnd;
    std::shared_future<void> slowMayEnd = letSlowEnd.get_future().share();
    std::promise<void> slowBegan;

    ModFileLoader::TextReader reader()
    {
        return [this](const Utf8Text& utf8) -> std::variant<ModDocument, LoadFailed> {
            const QString text = utf8.toString();
            {
                const std::lock_guard lock(mutex);
                texts.append(text);
            }
            if (text == u"slow"_s) {
                slowBegan.set_value();
                slowMayEnd.wait();
            }
            ModDocument document;
            document.meta.name = text;
            return document;
        };
    }
    QStringList read()
    {
        const std::lock_guard lock(mutex);
        return texts;
    }
};

// The names of the documents each load ended with, "cancelled" or "failed" for the others.
struct Outcomes {
    QStringList ends;

    ModFileLoader::Done record(const QString& load)
    {
        return [this, load](ModFileLoadOutcome outcome) {
            if (const auto* document = std::get_if<ModDocument>(&outcome))
                ends.append(load + u": "_s + document->meta.name);
            else
                ends.append(load + (std::holds_alternative<LoadCancelled>(outcome) ? u": cancelled"_s : u": failed"_s));
        };
    }
};

TEST(ModFileLoader, AReadSupersededIsCancelledAndItsTextNeverRead)
{
    FakeHostOperations host;
    host.openDialogAnswers = {std::optional<QString>(u"/older.vltmod"_s), std::optional<QString>(u"/newer.vltmod"_s)};
    NotingReader reading;
    Outcomes outcomes;
    ModFileLoader loader(host, reading.reader());

    loader.start(outcomes.record(u"older"_s));
    deliverPendingAnswers();
    ASSERT_EQ(host.pendingReads(), 1);
    loader.start(outcomes.record(u"newer"_s));
    deliverPendingAnswers();
    ASSERT_EQ(host.readFutures.size(), 2);
    EXPECT_TRUE(host.readFutures[0].isCanceled());
    EXPECT_FALSE(host.readFutures[1].isCanceled());

    // The host answers both anyway, the older one first.
    host.answerPendingRead(u"older text"_s);
    host.answerPendingRead(u"newer text"_s);
    deliverPendingAnswers();
    EXPECT_EQ(reading.read(), QStringList{u"newer text"_s});
    EXPECT_EQ(outcomes.ends, QStringList{u"newer: newer text"_s});
}

TEST(ModFileLoader, AReadingUnderWayWhenSupersededNeverAnswers)
{
    FakeHostOperations host;
    NotingReader reading;
    Outcomes outcomes;
    ModFileLoader loader(host, reading.reader());

    loader.startWithText(Utf8Text::fromString(u"slow"_s), outcomes.record(u"older"_s));
    reading.slowBegan.get_future().wait();
    loader.startWithText(Utf8Text::fromString(u"fast"_s), outcomes.record(u"newer"_s));
    // Not deliverPendingAnswers: it waits for every reading, the slow one too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.ends.isEmpty(); }, 5000));
    EXPECT_EQ(outcomes.ends, QStringList{u"newer: fast"_s});

    reading.letSlowEnd.set_value();
    deliverPendingAnswers();
    EXPECT_EQ(outcomes.ends, QStringList{u"newer: fast"_s});
}

TEST(ModFileLoader, ALoaderThatEndsCancelsItsLoad)
{
    FakeHostOperations host;
    host.openDialogAnswers = {std::optional<QString>(u"/left.vltmod"_s)};
    NotingReader reading;
    Outcomes outcomes;
    {
        ModFileLoader loader(host, reading.reader());
        loader.start(outcomes.record(u"left"_s));
        deliverPendingAnswers();
        ASSERT_EQ(host.readFutures.size(), 1);
    }
    EXPECT_TRUE(host.readFutures[0].isCanceled());
    host.answerPendingRead(u"late text"_s);
    deliverPendingAnswers();
    EXPECT_TRUE(reading.read().isEmpty());
    EXPECT_TRUE(outcomes.ends.isEmpty());
}

}  // namespace
}  // namespace vlt::test
