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

// Output holds standard output and standard error together; status is the exit code, or -1 when
// popen failed or the program did not exit normally.
struct ProgramRun {
    QByteArray output;
    int status = -1;
};

// Runs the program with `arguments` (already quoted for the shell) and no display of any kind,
// its standard input from `input` (a shell command whose output is piped in) when given.
ProgramRun runProgram(const QByteArray& arguments, const QByteArray& input = {})
{
    // Built as "<input> | env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '<program>'
    // <arguments> 2>&1". Removing the three variables leaves the program no display and no preset
    // platform, and the 2>&1 merges error messages into output. For example, runProgram("--check
    // -", "cat 'p'") pipes the file p into the program's standard input.
    const QByteArray command =
        (input.isEmpty() ? QByteArray() : input + " | ") +
        QByteArrayLiteral("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" VLT_PROGRAM "' ") + arguments +
        QByteArrayLiteral(" 2>&1");
    ProgramRun run;
    FILE* pipe = popen(command.constData(), "r");
    if (!pipe)
        return run;
    // Reads in 4096-byte chunks until fread returns 0, at end of output or on error.
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, qsizetype(got));
    // pclose waits for the shell and returns its wait status; WEXITSTATUS is read only when
    // WIFEXITED says the process ended by exiting.
    const int wait = pclose(pipe);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    return run;
}

// Exit codes seen here: 0 for --version, --help and a check that found only warnings; 2 for a
// command line that is refused.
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
    // The path is single-quoted for the shell, and encodeName gives it in the bytes the file
    // system uses, the same bytes the expected message starts with.
    const ProgramRun check = runProgram("--check '" + QFile::encodeName(path) + "'");
    EXPECT_EQ(check.output, QFile::encodeName(path) +
                                ":1: warning: the mod is made for game version \"0.2.11\", this tool supports "
                                "0.2.12\nChecked 1 file: 0 errors, 1 warning.\n");
    EXPECT_EQ(check.status, 0);

    // Refusals go out before any window, and with no display at all, so the message and status 2
    // here show the command line is answered first.
    const ProgramRun refused = runProgram("--check");
    EXPECT_EQ(refused.output, QByteArray("--check needs at least one mod file.\nSee --help for the options.\n"));
    EXPECT_EQ(refused.status, 2);
    const ProgramRun twoFiles = runProgram("a.vltmod b.vltmod");
    EXPECT_TRUE(twoFiles.output.startsWith("Only one mod file can be opened at a time")) << twoFiles.output.constData();
    EXPECT_EQ(twoFiles.status, 2);
}

// Each refusal prints its message, then the line pointing to --help, and exits with 2. In
// "-platform offscreen --bogus x.vltmod" Qt's option and its value are passed over, and it is
// "--bogus" that gets refused.
TEST(ProgramWithoutDisplay, AWrongCommandLineIsAnsweredBeforeAnyWindow)
{
    struct Case {
        QByteArray arguments;
        QByteArray output;
    };
    const Case cases[] = {
        {"--chek x.vltmod", "Unknown option 'chek'."},
        {"--bogus", "Unknown option 'bogus'."},
        {"-x.vltmod", "Unknown option 'x.vltmod'."},
        {"-platform offscreen --bogus x.vltmod", "Unknown option 'bogus'."},  // Qt's own option is let through
        {"-platform", "Missing value after '-platform'."},
        {"--check ''", "--check was given an empty file name: name a mod file, or \"-\" to read one from standard "
                       "input."},
        {"''", "The file name is empty: name a mod file to open."},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runProgram(c.arguments);
        EXPECT_EQ(run.output, c.output + "\nSee --help for the options.\n") << c.arguments.constData();
        EXPECT_EQ(run.status, 2) << c.arguments.constData();
    }
}

// A platform name that does not exist reaches Qt, so the output quotes that name and holds no
// "Unknown option" refusal.
TEST(ProgramWithoutDisplay, QtsOwnOptionsReachTheWindow)
{
    // The platform named reaches Qt, which says it has no such plugin, rather than a refusal.
    const ProgramRun run = runProgram("-platform vlt-no-such-platform x.vltmod");
    EXPECT_TRUE(run.output.contains("\"vlt-no-such-platform\"")) << run.output.constData();
    EXPECT_FALSE(run.output.contains("Unknown option")) << run.output.constData();

    const ProgramRun help = runProgram("--help-all");
    EXPECT_TRUE(help.output.contains("-platform <platformName[:options]>")) << help.output.constData();
    EXPECT_TRUE(help.output.contains("voltaria-mod-tool [options] [FILE...]")) << help.output.constData();
    EXPECT_EQ(help.status, 0);
}

// Standard input is named "-" in every message. Statuses: 1 when errors were found, 2 when some
// file could not be read even if others had errors, and an empty input counts as an empty file, an
// error with status 1.
TEST(ProgramWithoutDisplay, CheckReadsStandardInputAsAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mod.vltmod"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Author: Zed][Name: M][Mod Version: 1][Supported Version: 0.2.12][Tool Version: 1.0.0]\n"
               "--x--\nPackages{\n40 pin QFP|1|1|1|1|1|1|0|200|0|DIP40;}");
    file.close();
    const QByteArray quoted = "'" + QFile::encodeName(path) + "'";

    // The file's bytes, piped in through cat, give the same error as the file would, with "-" in
    // place of the path.
    const ProgramRun piped = runProgram("--check -", "cat " + quoted);
    EXPECT_EQ(piped.output, "-:4: error: package \"40 pin QFP\" needs research (res below 1) but no research entry "
                            "bears its name\nChecked 1 file: 1 error, 0 warnings.\n");
    EXPECT_EQ(piped.status, 1);

    // Read as a file is: a file and standard input together, and what is not UTF-8 refused alike.
    const ProgramRun both = runProgram("--check " + quoted + " -", "printf 'A\\351'");
    EXPECT_EQ(both.output, QFile::encodeName(path) +
                               ":4: error: package \"40 pin QFP\" needs research (res below 1) but no research entry "
                               "bears its name\n-: error: path: -: stream did not contain valid UTF-8\n"
                               "Checked 2 files: 1 error, 0 warnings, 1 file could not be read.\n");
    EXPECT_EQ(both.status, 2);

    const ProgramRun empty = runProgram("--check -", "true");
    EXPECT_EQ(empty.output, "-:1: error: Given file is empty.\nChecked 1 file: 1 error, 0 warnings.\n");
    EXPECT_EQ(empty.status, 1);
}

}  // namespace
}  // namespace vlt
