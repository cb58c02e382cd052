// The installed program's windowless commands, run as a user runs them: with no display
// and no Qt platform chosen.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/wait.h>

namespace vlt {
namespace {

struct ProgramRun {
    QByteArray output;
    int status = -1;
};

// Runs the program with `arguments` (already quoted for the shell) and no display of any kind.
ProgramRun runProgram(const QByteArray& arguments)
{
    const QByteArray command =
        QByteArrayLiteral("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" VLT_PROGRAM "' ") + arguments +
        QByteArrayLiteral(" 2>&1");
    ProgramRun run;
    FILE* pipe = popen(command.constData(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, qsizetype(got));
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

TEST(ProgramWithoutDisplay, VersionHelpCheckAndRefusalsNeedNoDisplay)
{
    const ProgramRun version = runProgram("--version");
    EXPECT_EQ(version.output, QByteArray("Voltaria Mod Tool 1.0.0\n"));
    EXPECT_EQ(version.status, 0);

    const ProgramRun help = runProgram("--help");
    EXPECT_TRUE(help.output.contains("--check")) << help.output.constData();
    EXPECT_EQ(help.status, 0);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod.vltmod"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Author: Zed][Name: M][Mod Version: 1][Supported Version: 0.2.11][Tool Version: 1.0.0]\n"
               "--x--\nPackages{\n40 pin QFP|1|1|1|1|1|1|1|200|0|DIP40;}");
    file.close();
    const ProgramRun check = runProgram("--check '" + QFile::encodeName(path) + "'");
    EXPECT_EQ(check.output, QFile::encodeName(path) +
                                ":1: warning: the mod is made for game version \"0.2.11\", this tool supports "
                                "0.2.12\nChecked 1 file: 0 errors, 1 warning.\n");
    EXPECT_EQ(check.status, 0);

    const ProgramRun refused = runProgram("--check");
    EXPECT_EQ(refused.output, QByteArray("--check needs at least one mod file.\nSee --help for the options.\n"));
    EXPECT_EQ(refused.status, 2);
    const ProgramRun twoFiles = runProgram("a.vltmod b.vltmod");
    EXPECT_TRUE(twoFiles.output.startsWith("Only one mod file can be opened at a time")) << twoFiles.output.constData();
    EXPECT_EQ(twoFiles.status, 2);
}

}  // namespace
}  // namespace vlt
