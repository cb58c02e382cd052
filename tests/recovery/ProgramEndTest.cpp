// The whole program in a child process (the recovery probe), ended the ways a program ends: killed
// right after an edit, its next start offers the mod and restores it byte for byte; quit, closed,
// or killed after a save, it leaves nothing to offer; a planted link turns the copies off with one
// line on standard error.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/resource.h>

#include "RecoveryCopyFile.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int WAIT_MS = 60'000;  // a sanitized build on a busy machine is slow to start

class ProgramEndTest : public ::testing::Test {
protected:
    void startProgram(QProcess& program, const QString& mode, const QStringList& more = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, temp.path());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        for (const auto& [name, value] : std::as_const(extraEnvironment))
            environment.insert(name, value);
        program.setProcessEnvironment(environment);
        if (openFileLimit > 0) {
            program.setChildProcessModifier([limit = openFileLimit] {
                const rlimit lowered{rlim_t(limit), rlim_t(limit)};
                setrlimit(RLIMIT_NOFILE, &lowered);
            });
        }
        program.start(QStringLiteral(VLT_RECOVERY_PROBE), QStringList{mode} + more);
        ASSERT_TRUE(program.waitForStarted(WAIT_MS));
    }

    // The rest of the first line of standard output that starts with `prefix`.
    static QByteArray lineStartingWith(QProcess& program, const QByteArray& prefix)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WAIT_MS) {
            while (program.canReadLine()) {
                const QByteArray line = program.readLine().trimmed();
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            if (!program.waitForReadyRead(1000) && program.state() == QProcess::NotRunning)
                break;
        }
        ADD_FAILURE() << "no line starting with " << prefix.constData()
                      << "; error output: " << program.readAllStandardError().constData();
        return {};
    }

    // Starts the program again, lets it restore what it offers first, and answers its lines.
    QList<QByteArray> restoreOnNextStart()
    {
        QProcess program;
        startProgram(program, u"restore"_s);
        EXPECT_TRUE(program.waitForFinished(WAIT_MS));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
        return program.readAllStandardOutput().split('\n');
    }

    QStringList copiesOnDisk() const
    {
        return QDir(folder).entryList({u"*.vltrecovery"_s}, QDir::Files | QDir::System);
    }

    // The text of the one copy on disk, once it reads back.
    QByteArray copyText() const
    {
        const QStringList copies = copiesOnDisk();
        if (copies.size() != 1)
            return {};
        QFile file(folder + u'/' + copies[0]);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const auto decoded = decodeRecoveryCopyFile(file.readAll());
        return std::holds_alternative<RecoveryCopyFile>(decoded) ? std::get<RecoveryCopyFile>(decoded).text
                                                                 : QByteArray();
    }

    static void kill(QProcess& program)
    {
        ::kill(pid_t(program.processId()), SIGKILL);
        EXPECT_TRUE(program.waitForFinished(WAIT_MS));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    }

    QTemporaryDir temp;
    QString folder = temp.path() + u"/Voltaria Mod Tool/recovery"_s;
    QList<std::pair<QString, QString>> extraEnvironment;
    int openFileLimit = 0;  // none: the test's own
};

TEST_F(ProgramEndTest, AnEditSurvivesAKillAndIsRestoredByteForByteOnTheNextStart)
{
    QByteArray expected;
    {
        QProcess program;
        startProgram(program, u"edit"_s);
        expected = QByteArray::fromBase64(lineStartingWith(program, "expected "));
        ASSERT_FALSE(expected.isEmpty());
        // Killed as soon as the edit is on disk, which takes about a second.
        QElapsedTimer clock;
        clock.start();
        while (copyText() != expected && clock.elapsed() < WAIT_MS)
            QThread::msleep(20);
        ASSERT_EQ(copyText(), expected);
        kill(program);
    }

    const QList<QByteArray> lines = restoreOnNextStart();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "offered Tiny Chips");
    ASSERT_TRUE(lines[1].startsWith("restored "));
    EXPECT_EQ(QByteArray::fromBase64(lines[1].mid(9)), expected);
    // That run ended normally, so the restored mod's copy went with it.
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    EXPECT_EQ(restoreOnNextStart().first(), QByteArray());
}

TEST_F(ProgramEndTest, QuitClosingTheWindowAndASaveLeaveNothingToOffer)
{
    for (const QString& mode : {u"quit"_s, u"close"_s, u"saved"_s}) {
        SCOPED_TRACE(mode.toStdString());
        QProcess program;
        startProgram(program, mode);
        ASSERT_FALSE(lineStartingWith(program, "expected ").isEmpty());
        if (mode == u"saved"_s) {
            lineStartingWith(program, "saved");
            kill(program);
        } else {
            ASSERT_TRUE(program.waitForFinished(WAIT_MS));
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
        }
        EXPECT_TRUE(copiesOnDisk().isEmpty());
        EXPECT_EQ(restoreOnNextStart().first(), QByteArray());
    }
}

// A logout ends the program with SIGTERM: a mod opened and left unchanged is its file's, and
// nothing is kept of it or offered at the next start.
TEST_F(ProgramEndTest, AModOpenedAndLeftUnchangedLeavesNothingWhenTerminated)
{
    QProcess program;
    startProgram(program, u"open"_s);
    lineStartingWith(program, "settled");
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(WAIT_MS));
    EXPECT_TRUE(copiesOnDisk().isEmpty());
    EXPECT_EQ(restoreOnNextStart().first(), QByteArray());
}

// Killed while a package form holds a cost typed into it: the next start opens that form again
// with the cost, and the mod itself as it was.
TEST_F(ProgramEndTest, WhatWasTypedIntoAnOpenFormSurvivesAKill)
{
    {
        QProcess program;
        startProgram(program, u"form"_s);
        lineStartingWith(program, "typed");
        kill(program);
    }
    const QList<QByteArray> lines = restoreOnNextStart();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "offered Tiny Chips");
    EXPECT_EQ(lines[2], "form 4321.5");
}

TEST_F(ProgramEndTest, APlantedLinkTurnsTheCopiesOffWithOneLineAndTheProgramGoesOn)
{
    const QString elsewhere = temp.path() + u"/elsewhere"_s;
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QDir().mkpath(temp.path() + u"/Voltaria Mod Tool"_s));
    ASSERT_TRUE(QFile::link(elsewhere, folder));

    QProcess program;
    startProgram(program, u"quit"_s);
    ASSERT_FALSE(lineStartingWith(program, "expected ").isEmpty());
    ASSERT_TRUE(program.waitForFinished(WAIT_MS));
    EXPECT_EQ(program.exitCode(), 0);
    QList<QByteArray> said = program.readAllStandardError().split('\n');
    said.removeIf([](const QByteArray& line) { return !line.contains("ecovery"); });
    EXPECT_EQ(said, QList<QByteArray>{"Recovery copies are off: " + QFile::encodeName(folder) + " is a symbolic link"});
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

// Thousands of leftovers with the usual limit of open files: the program starts, offers them all,
// loads and saves through the real dialogs, holding few descriptors. The dialogs keep no history:
// the user's settings are neither read nor written.
TEST_F(ProgramEndTest, ThousandsOfLeftoversUnderTheUsualFileLimitAndDialogsThatKeepNothing)
{
    constexpr int MANY = 5000;
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < MANY; ++i) {
        QFile file(folder + u'/' + QString::number(0x1000000000000000ULL + quint64(i), 16) + u".vltrecovery"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeRecoveryCopyFile({RecoveryCopyFile::Kind::UnsavedMod,
                                           QDateTime(QDate(2024, 5, 12), QTime(9, 0), Qt::UTC).addSecs(i),
                                           u"Mod %1"_s.arg(i), std::nullopt, "[text]"}));
    }
    const QString home = temp.path() + u"/home"_s;
    const QString config = home + u"/.config"_s;
    ASSERT_TRUE(QDir().mkpath(config));
    const QByteArray settings = "[FileDialog]\nlastVisited=file:///somewhere/else\n";
    {
        QFile file(config + u"/QtProject.conf"_s);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
    }
    const QDateTime settingsChanged = QFileInfo(config + u"/QtProject.conf"_s).lastModified();
    const QString work = temp.path() + u"/work"_s;
    ASSERT_TRUE(QDir().mkpath(work));
    extraEnvironment = {{u"HOME"_s, home}, {u"XDG_CONFIG_HOME"_s, config}};
    openFileLimit = 1024;

    QProcess program;
    startProgram(program, u"dialogs"_s, {work});
    EXPECT_EQ(lineStartingWith(program, "offered "), QByteArray::number(MANY));
    lineStartingWith(program, "saved");
    EXPECT_LT(lineStartingWith(program, "descriptors ").toInt(), 100);
    ASSERT_TRUE(program.waitForFinished(WAIT_MS));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().constData();
    EXPECT_TRUE(QFile::exists(work + u"/saved.vltmod"_s));

    EXPECT_EQ(QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{u"QtProject.conf"_s});
    QFile file(config + u"/QtProject.conf"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), settings);
    EXPECT_EQ(QFileInfo(file).lastModified(), settingsChanged);
}

}  // namespace
}  // namespace vlt
