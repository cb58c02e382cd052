#include "CommandLine.h"

#include <gtest/gtest.h>

#include "AppIdentity.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using Action = CommandLine::Action;

CommandLine commandLineOf(QStringList arguments)
{
    arguments.prepend(u"voltaria-mod-tool"_s);
    return readCommandLine(arguments, appIdentity());
}

TEST(CommandLine, ActionsAndFiles)
{
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    const Case cases[] = {
        {{}, Action::OpenWindow, {}},
        {{u"my mod.vltmod"_s}, Action::OpenWindow, {u"my mod.vltmod"_s}},
        {{u"--"_s, u"--version"_s}, Action::OpenWindow, {u"--version"_s}},  // a file of that name
        {{u"--version"_s}, Action::PrintVersion, {}},
        {{u"-v"_s}, Action::PrintVersion, {}},
        {{u"--help"_s}, Action::PrintHelp, {}},
        {{u"-h"_s, u"--version"_s}, Action::PrintHelp, {}},
        {{u"--check"_s, u"a.vltmod"_s, u"b.vltmod"_s}, Action::Check, {u"a.vltmod"_s, u"b.vltmod"_s}},
        {{u"a.vltmod"_s, u"--check"_s}, Action::Check, {u"a.vltmod"_s}},
        {{u"-check"_s, u"a.vltmod"_s}, Action::Check, {u"a.vltmod"_s}},
        {{u"a.vltmod"_s, u"b.vltmod"_s}, Action::Refuse, {}},
        {{u"--check"_s}, Action::Refuse, {}},
        {{u"--chek"_s, u"a.vltmod"_s}, Action::Refuse, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine commandLine = commandLineOf(c.arguments);
        EXPECT_EQ(commandLine.action, c.action);
        EXPECT_EQ(commandLine.files, c.files);
    }
}

TEST(CommandLine, TextsItPrints)
{
    EXPECT_EQ(commandLineOf({u"--version"_s}).text, u"Voltaria Mod Tool 1.0.0\n"_s);

    const QString help = commandLineOf({u"--help"_s}).text;
    EXPECT_TRUE(help.contains(u"[FILE...]"_s)) << help.toStdString();
    EXPECT_TRUE(help.contains(u"--check"_s));
    EXPECT_TRUE(help.contains(u"--version"_s));

    EXPECT_EQ(commandLineOf({u"a"_s, u"b"_s}).text,
              u"Only one mod file can be opened at a time; --check checks several.\nSee --help for the options."_s);
    EXPECT_EQ(commandLineOf({u"--check"_s}).text,
              u"--check needs at least one mod file.\nSee --help for the options."_s);
    EXPECT_EQ(commandLineOf({u"--chek"_s}).text, u"Unknown option 'chek'.\nSee --help for the options."_s);
}

TEST(CommandLine, WhatIsAnsweredWithoutAWindowIsFoundAmongQtsOwnOptions)
{
    struct Case {
        QStringList arguments;
        bool noWindow;
    };
    const Case cases[] = {
        {{}, false},
        {{u"a.vltmod"_s}, false},
        {{u"-platform"_s, u"offscreen"_s, u"a.vltmod"_s}, false},
        {{u"-platform"_s, u"offscreen"_s, u"--version"_s}, true},
        {{u"-style"_s, u"fusion"_s, u"--check"_s, u"a.vltmod"_s}, true},
        {{u"--help"_s}, true},
        {{u"--"_s, u"--check"_s}, false},
        {{u"a.vltmod"_s, u"b.vltmod"_s}, true},  // refused, whatever Qt would take out
        {{u"-style"_s, u"fusion"_s, u"a.vltmod"_s}, false},
    };
    for (const Case& c : cases) {
        QStringList arguments = c.arguments;
        arguments.prepend(u"voltaria-mod-tool"_s);
        EXPECT_EQ(answeredWithoutWindow(arguments), c.noWindow) << c.arguments.join(u' ').toStdString();
    }
}

}  // namespace
}  // namespace vlt
