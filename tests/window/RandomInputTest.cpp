// Seeded random input over every screen of the assembled window: clicks, key presses, typed
// text in many scripts and window resizes, with a mod of a few dozen packages held. The run
// fails on a crash, a sanitizer report, a warning Qt gives of a bad widget state, or a frame
// that stops answering; a failure prints the seed and the last events, so that
//   VLT_RANDOM_SEEDS=<seed> whole_window_tests --gtest_filter='*RandomInput*'
// repeats it. VLT_RANDOM_EVENTS sets the events per seed for longer runs, VLT_RANDOM_SEEDS the
// seeds (comma-separated). Quit and Close Window are left out.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMutex>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "AssembledWindow.h"
#include "ModFileWriter.h"
#include "ScreenFrame.h"

namespace vlt::test {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int DEFAULT_EVENTS_PER_SEED = 1000;
constexpr int EVENTS_PER_SCREEN = 120;  // then the run moves on to the next screen
constexpr auto STALL_LIMIT = std::chrono::seconds(30);

// The last events, kept where a dying process can still print them.
class EventLog {
public:
    static void begin(quint64 seed, int events)
    {
        seed_ = seed;
        next_ = 0;
        for (auto& line : lines_)
            line[0] = '\0';
        std::fprintf(stderr, "random input: seed %llu, %d events\n", static_cast<unsigned long long>(seed), events);
    }

    static void record(int number, const QString& what)
    {
        auto& line = lines_[next_ % KEPT];
        std::snprintf(line.data(), line.size(), "#%d %s\n", number, what.toUtf8().constData());
        next_ = next_ + 1;
    }

    // For a failure message.
    static QString recent()
    {
        QString text = u"seed %1, last events:\n"_s.arg(seed_);
        for (int i = 0; i < KEPT; ++i)
            text += QString::fromUtf8(lines_[(next_ + i) % KEPT].data());
        return text;
    }

    // From a dying process: only write(2).
    static void dump()
    {
        if (dumped_.exchange(true))
            return;
        char head[64];
        const int length = std::snprintf(head, sizeof head, "random input: seed %llu, last events:\n",
                                         static_cast<unsigned long long>(seed_));
        std::ignore = ::write(STDERR_FILENO, head, size_t(length));
        for (int i = 0; i < KEPT; ++i) {
            const auto& line = lines_[(next_ + i) % KEPT];
            std::ignore = ::write(STDERR_FILENO, line.data(), std::strlen(line.data()));
        }
    }

private:
    static constexpr int KEPT = 40;
    static inline std::array<std::array<char, 240>, KEPT> lines_{};
    static inline std::atomic<int> next_{0};
    static inline quint64 seed_ = 0;
    static inline std::atomic<bool> dumped_{false};
};

void dumpOnSignal(int signal)
{
    EventLog::dump();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void dumpOnDeath()
{
    EventLog::dump();
}

// Prints the last events however the process dies: a sanitizer report, an abort, a crash.
void installDeathReports()
{
    std::signal(SIGABRT, dumpOnSignal);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(dumpOnDeath);
#else
    std::signal(SIGSEGV, dumpOnSignal);
    std::signal(SIGBUS, dumpOnSignal);
    std::signal(SIGFPE, dumpOnSignal);
#endif
}

// The warnings Qt gives while the run lasts.
class QtWarnings {
public:
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }

    static QStringList taken()
    {
        QMutexLocker lock(&mutex_);
        return std::exchange(warnings_, {});
    }
    // The events that led to the first warning.
    static QString firstContext()
    {
        QMutexLocker lock(&mutex_);
        return firstContext_;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The offscreen platform's own limits say nothing of the program.
        const bool platformLimit = message.startsWith(u"This plugin does not support"_s);
        if (type != QtDebugMsg && type != QtInfoMsg && !platformLimit) {
            const QString events = EventLog::recent();
            QMutexLocker lock(&mutex_);
            if (warnings_.isEmpty())
                firstContext_ = events;
            warnings_.append(u"[%1] %2"_s.arg(QString::fromUtf8(context.category ? context.category : ""), message));
        }
        if (previous_)
            previous_(type, context, message);
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline QMutex mutex_;
    static inline QStringList warnings_;
    static inline QString firstContext_;
};

// Ends the process, with the last events, when the frame stops answering.
class Watchdog {
public:
    Watchdog()
        : thread_([this] {
              while (!stop_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  const auto quiet = std::chrono::steady_clock::now() - lastBeat();
                  if (!stop_ && quiet > STALL_LIMIT) {
                      std::fprintf(stderr, "random input: the window stopped answering\n");
                      EventLog::dump();
                      std::abort();
                  }
              }
          })
    {
        beat();
    }
    ~Watchdog()
    {
        stop_ = true;
        thread_.join();
    }
    void beat() { lastBeat_ = std::chrono::steady_clock::now().time_since_epoch().count(); }

private:
    std::chrono::steady_clock::time_point lastBeat() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(lastBeat_.load()));
    }
    std::atomic<bool> stop_{false};
    std::atomic<std::chrono::steady_clock::rep> lastBeat_{0};
    std::thread thread_;
};

QString describe(const QWidget* widget)
{
    QString text = QString::fromUtf8(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += u" '"_s + widget->objectName() + u'\'';
    else if (!widget->accessibleName().isEmpty())
        text += u" \""_s + widget->accessibleName() + u'"';
    return text;
}

QPoint clampedTo(const QWindow* window, QPoint point)
{
    return {std::clamp(point.x(), 0, std::max(0, window->width() - 1)),
            std::clamp(point.y(), 0, std::max(0, window->height() - 1))};
}

// What the user types besides the keys: letters of many scripts, joined and mirrored text,
// numbers of every size, and the mod file's own separators.
const QStringList TEXTS = {
    u"a"_s,
    u"Z"_s,
    u"7"_s,
    u"-"_s,
    u"."_s,
    u"é"_s,
    u"ß"_s,
    u"Ünïcödé"_s,
    u"中文"_s,
    u"😀"_s,
    u"e\u0301"_s,
    u"\u202Eabc"_s,
    u"שלום"_s,
    u"  "_s,
    u"|"_s,
    u";"_s,
    u"[x]"_s,
    u"1e300"_s,
    u"999999999999"_s,
    u"-0.5"_s,
    u"<b>bold</b>"_s,
    u"14 pin DIP"_s,
};

struct KeyPress {
    int key;
    Qt::KeyboardModifiers modifiers;
};

const std::vector<KeyPress>& keyPresses()
{
    static const std::vector<KeyPress> keys = [] {
        std::vector<KeyPress> made;
        for (const int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete,
                              Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                              Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Space})
            made.push_back({key, Qt::NoModifier});
        made.push_back({Qt::Key_Backtab, Qt::ShiftModifier});
        made.push_back({Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier});
        made.push_back({Qt::Key_Down, Qt::AltModifier});
        // Ctrl with every letter but those of Quit and Close Window.
        for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
            if (key != Qt::Key_Q && key != Qt::Key_W)
                made.push_back({key, Qt::ControlModifier});
        }
        return made;
    }();
    return keys;
}

QString keyName(const KeyPress& press)
{
    return QKeySequence(QKeyCombination(press.modifiers, Qt::Key(press.key))).toString();
}

// Scripted answers for every dialog and file the screens may ask for.
void scriptHost(FakeHostOperations& host, std::mt19937_64& random)
{
    ModDocument other = sampleMod(30);
    other.meta.gameVersion = u"0.2.11"_s;
    const QString texts[] = {serializeModFile(sampleMod(30)), serializeModFile(other), u"not a mod\n"_s, QString()};
    for (int i = 0; i < 400; ++i) {
        const auto pick = random() % 8;
        host.openDialogAnswers.push_back(pick == 0 ? std::optional<QString>() : u"/mods/picked.vltmod"_s);
        if (pick == 1)
            host.readAnswers.push_back(HostFailure{u"path: /mods/picked.vltmod: Permission denied (os error 13)"_s});
        else
            host.readAnswers.push_back(texts[random() % 4]);
        host.saveDialogAnswers.push_back(pick == 0 ? std::optional<QString>() : u"/mods/saved.vltmod"_s);
        if (pick == 2)
            host.writeAnswers.push_back(HostFailure{u"failed to write whole buffer"_s});
        else
            host.writeAnswers.push_back(HostDone{});
    }
}

class RandomRun : public QObject {
public:
    RandomRun(AssembledWindow& app, quint64 seed, int events, Watchdog& watchdog)
        : app_(app), random_(seed), total_(events), watchdog_(watchdog)
    {
        scriptHost(app.host(), random_);
    }

    // Runs every event; returns once the last one has been handled.
    void run()
    {
        schedule();
        loop_.exec();
    }

private:
    void schedule()
    {
        if (scheduled_)
            return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] { step(); });
    }

    void step()
    {
        scheduled_ = false;
        if (finished_)
            return;
        // An event runs the event loop while it is handled; the next event waits for it to
        // end, unless it has opened a modal box that runs a loop of its own until answered.
        const bool free = depth_ == 0 || (depth_ == 1 && QApplication::activeModalWidget());
        if (!free) {
            schedule();
            return;
        }
        if (done_ >= total_) {
            finish();
            return;
        }
        ++depth_;
        schedule();
        const int number = done_++;
        watchdog_.beat();
        if (number % EVENTS_PER_SCREEN == 0)
            moveToScreen(number, number / EVENTS_PER_SCREEN);
        else
            act(number);
        --depth_;
    }

    void finish()
    {
        finished_ = true;
        closeBoxes();
        loop_.quit();
    }

    void closeBoxes()
    {
        for (int i = 0; i < 10; ++i) {
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            else if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            else
                break;
        }
    }

    int uniform(int count) { return count <= 1 ? 0 : int(random_() % quint64(count)); }

    // Every screen in turn, each with the held mod as it was loaded.
    void moveToScreen(int number, int turn)
    {
        static const char* const screens[] = {"home", "new mod", "editor", "package form", "settings", "preview"};
        const int which = turn % 6;
        EventLog::record(number, u"move to the %1"_s.arg(QString::fromUtf8(screens[which])));
        closeBoxes();
        app_.restore();
        app_.frame().store().set(sampleMod(30));
        if (which == 0) {
            app_.frame().showRoute(u"/"_s);
        } else if (which == 1) {
            app_.frame().showRoute(u"/new"_s);
        } else {
            app_.openEditor();
            if (which == 3)
                app_.openFirstPackage();
            else if (which == 4)
                app_.openSettings();
            else if (which == 5)
                app_.openPreview();
        }
        app_.settle();
    }

    void act(int number)
    {
        MainWindow& window = app_.window();
        if (!window.isVisible() || window.isMinimized()) {
            EventLog::record(number, u"restore the window"_s);
            app_.restore();
            return;
        }
        const int roll = uniform(100);
        if (roll < 40)
            clickSomewhere(number);
        else if (roll < 75)
            pressKey(number);
        else if (roll < 85)
            typeText(number);
        else if (roll < 90)
            resize(number);
        else if (roll < 95)
            hover(number);
        else
            turnWheel(number);
    }

    // The windows a user can reach: the main window, and the popup or modal box shown over it.
    QWidget* someWindow()
    {
        QWidget* over = QApplication::activePopupWidget();
        if (!over)
            over = QApplication::activeModalWidget();
        return over && uniform(10) < 8 ? over : &app_.window();
    }

    // A widget of the window that shows some of itself; most often one that takes input.
    QWidget* someWidget(QWidget* top)
    {
        QList<QWidget*> controls;
        QList<QWidget*> others{top};
        for (QWidget* child : top->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->testAttribute(Qt::WA_TransparentForMouseEvents) || child->isWindow() ||
                child->visibleRegion().isEmpty())
                continue;
            (child->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(child) ? controls : others)
                .append(child);
        }
        const QList<QWidget*>& from = !controls.isEmpty() && uniform(10) < 7 ? controls : others;
        return from[uniform(int(from.size()))];
    }

    // A point of the widget where it shows, inside its window.
    QPoint somePoint(const QWidget* widget)
    {
        QRect shown = widget->visibleRegion().boundingRect();
        if (shown.isEmpty())
            shown = widget->rect();
        return shown.topLeft() + QPoint(uniform(shown.width()), uniform(shown.height()));
    }

    void clickSomewhere(int number)
    {
        QWidget* top = someWindow();
        QWidget* target = someWidget(top);
        const QPoint at = somePoint(target);
        const int kind = uniform(20);
        const Qt::MouseButton button = kind == 0 ? Qt::RightButton : Qt::LeftButton;
        EventLog::record(number, u"%1 %2 at %3,%4"_s
                                     .arg(kind == 1   ? u"double-click"_s
                                          : kind == 0 ? u"right-click"_s
                                                      : u"click"_s,
                                          describe(target))
                                     .arg(at.x())
                                     .arg(at.y()));
        QWindow* handle = top->windowHandle();
        if (!handle)
            return;
        // The window system may hold the window at another size than asked (a screen too
        // small for it): the click lands inside what it holds.
        const QPoint inWindow = clampedTo(handle, target->mapTo(top, at));
        if (kind == 1)
            QTest::mouseDClick(handle, button, Qt::NoModifier, inWindow);
        else
            QTest::mouseClick(handle, button, Qt::NoModifier, inWindow);
        app_.settle();
    }

    void pressKey(int number)
    {
        const KeyPress press = keyPresses()[uniform(int(keyPresses().size()))];
        QWidget* focused = QApplication::focusWidget();
        EventLog::record(number, u"key %1 on %2"_s.arg(keyName(press), focused ? describe(focused) : u"nothing"_s));
        app_.key(press.key, press.modifiers);
    }

    void typeText(int number)
    {
        const QString text = TEXTS[uniform(int(TEXTS.size()))];
        QWidget* focused = QApplication::focusWidget();
        EventLog::record(number, u"type \"%1\" into %2"_s.arg(text, focused ? describe(focused) : u"nothing"_s));
        app_.type(text);
    }

    void resize(int number)
    {
        const QSize size(600 + uniform(1000), 400 + uniform(500));
        EventLog::record(number, u"resize to %1x%2"_s.arg(size.width()).arg(size.height()));
        app_.window().resize(size);
        app_.settle();
    }

    void hover(int number)
    {
        QWidget* top = &app_.window();
        QWidget* target = someWidget(top);
        const QPoint at = target->mapTo(top, somePoint(target));
        EventLog::record(number, u"move the pointer over %1"_s.arg(describe(target)));
        if (QWindow* handle = top->windowHandle())
            QTest::mouseMove(handle, clampedTo(handle, at));
        app_.settle();
    }

    void turnWheel(int number)
    {
        QWidget* target = someWidget(&app_.window());
        const QPointF at = somePoint(target);
        const int notches = uniform(7) - 3;
        EventLog::record(number, u"wheel %1 over %2"_s.arg(notches).arg(describe(target)));
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
        app_.settle();
    }

    AssembledWindow& app_;
    std::mt19937_64 random_;
    const int total_;
    Watchdog& watchdog_;
    QEventLoop loop_;
    int done_ = 0;
    int depth_ = 0;
    bool scheduled_ = false;
    bool finished_ = false;
};

std::vector<quint64> seeds()
{
    std::vector<quint64> chosen;
    for (const QString& seed : qEnvironmentVariable("VLT_RANDOM_SEEDS").split(u',', Qt::SkipEmptyParts))
        chosen.push_back(seed.trimmed().toULongLong());
    if (chosen.empty())
        chosen = {1, 20240611, 9001};
    return chosen;
}

int eventsPerSeed()
{
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("VLT_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : DEFAULT_EVENTS_PER_SEED;
}

class RandomInput : public ::testing::TestWithParam<quint64> {};

TEST_P(RandomInput, LeavesTheProgramRunningWithoutAWarning)
{
    const quint64 seed = GetParam();
    const int events = eventsPerSeed();
    installDeathReports();
    EventLog::begin(seed, events);
    AssembledWindow app(sampleMod(30));
    // Input lands mid-slide and mid-fade too, as a quick user's does.
    app.setWaitsUntilStill(false);
    // Left out: they end the program.
    app.menuItem(u"Quit Voltaria Mod Tool"_s)->setEnabled(false);
    app.menuItem(u"Close Window"_s)->setEnabled(false);

    QtWarnings warnings;
    {
        Watchdog watchdog;
        RandomRun run(app, seed, events, watchdog);
        run.run();
    }
    app.restore();
    EXPECT_TRUE(app.window().isVisible());
    EXPECT_FALSE(app.frame().currentRoute().isEmpty());
    const QStringList seen = QtWarnings::taken();
    EXPECT_TRUE(seen.isEmpty()) << "Qt warned:\n"
                                << seen.join(u'\n').toStdString() << "\nafter "
                                << QtWarnings::firstContext().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WholeWindow, RandomInput, ::testing::ValuesIn(seeds()));

}  // namespace
}  // namespace vlt::test
