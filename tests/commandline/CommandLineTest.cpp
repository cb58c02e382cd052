/*
 * Checks how readCommandLine turns an argument list into an action, the files it names and the
 * text the program prints. commandLineOf puts a program name in front of each list, so every case
 * lists only what a user types. One table covers plain files, options in any position, refusals,
 * the "--" separator and Qt's own options with their values. The other tests compare the exact
 * texts printed and check that --help-all adds Qt's options, which --help leaves out.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include "AppIdentity.h"

namespace vlt {

using namespace Qt::Literals::StringLiterals;

namespace {

using Action = CommandLine::Action;

// The list gets a program name at index 0, as argv has one, so the cases below hold only the
// user's arguments.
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
    // Worked rows: "a.vltmod --check" still gives Check, so an option may follow the file; "-h
    // --version" gives PrintHelp, so help wins over version; after "--" the text "--version" is a
    // file name; "-" after --check is kept as a file; two files without --check, an empty file
    // name, or "-platform" with no value all give Refuse and no files.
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
        {{u"--bogus"_s}, Action::Refuse, {}},
        {{u"-x.vltmod"_s}, Action::Refuse, {}},
        {{u"--check"_s, u""_s}, Action::Refuse, {}},
        {{u"--check"_s, u"a.vltmod"_s, u""_s}, Action::Refuse, {}},
        {{u""_s}, Action::Refuse, {}},
        {{u"--check"_s, u"-"_s}, Action::Check, {u"-"_s}},
        {{u"--help-all"_s}, Action::PrintHelp, {}},
        // Qt's own options, read before any application object took them out, with their values.
        {{u"-platform"_s, u"offscreen"_s, u"a.vltmod"_s}, Action::OpenWindow, {u"a.vltmod"_s}},
        {{u"--platform"_s, u"xcb"_s}, Action::OpenWindow, {}},
        {{u"-style"_s, u"fusion"_s, u"-reverse"_s, u"a.vltmod"_s}, Action::OpenWindow, {u"a.vltmod"_s}},
        {{u"-style=fusion"_s, u"-geometry"_s, u"800x600+0+0"_s}, Action::OpenWindow, {}},
        {{u"-qwindowtitle"_s, u"My mods"_s, u"-nograb"_s, u"a.vltmod"_s}, Action::OpenWindow, {u"a.vltmod"_s}},
        {{u"-platform"_s, u"offscreen"_s, u"--version"_s}, Action::PrintVersion, {}},
        {{u"-style"_s, u"fusion"_s, u"--check"_s, u"a.vltmod"_s}, Action::Check, {u"a.vltmod"_s}},
        {{u"-platform"_s, u"offscreen"_s, u"--bogus"_s}, Action::Refuse, {}},
        {{u"-style"_s, u"fusion"_s, u"a.vltmod"_s, u"b.vltmod"_s}, Action::Refuse, {}},
        {{u"-platform"_s}, Action::Refuse, {}},  // its value missing
    };
    // Each row is checked for both its action and its file list, so a refusal must also leave the
    // file list empty.
    for (const Case& c : cases) {
        // The joined arguments go into any failure message, so the failing row can be told apart
        // among the thirty or so.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine commandLine = commandLineOf(c.arguments);
        EXPECT_EQ(commandLine.action, c.action);
        EXPECT_EQ(commandLine.files, c.files);
    }
}

// Each refusal text is its message and a second line pointing to --help. The version text ends
// with a line feed; the refusal texts compared here do not.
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
    EXPECT_EQ(commandLineOf({u"--check"_s, u""_s}).text,
              u"--check was given an empty file name: name a mod file, or \"-\" to read one from standard input."
              u"\nSee --help for the options."_s);
    EXPECT_EQ(commandLineOf({u""_s}).text,
              u"The file name is empty: name a mod file to open.\nSee --help for the options."_s);
}

// Qt's own options, such as -platform and -style, must appear in the --help-all text and be absent
// from the --help text, while the tool's own options and the [FILE...] usage appear in both.
TEST(CommandLine, HelpAllAddsQtsOptionsToHelp)
{
    const QString help = commandLineOf({u"--help"_s}).text;
    const QString all = commandLineOf({u"--help-all"_s}).text;
    for (const QString& option : {u"--help-all"_s, u"--check"_s, u"[FILE...]"_s})
        EXPECT_TRUE(all.contains(option)) << option.toStdString();
    for (const QString& option : {u"-platform <platformName[:options]>"_s, u"-style <style>"_s,
                                  u"-qwindowgeometry <geometry>"_s, u"-reverse"_s}) {
        EXPECT_TRUE(all.contains(option)) << option.toStdString();
        EXPECT_FALSE(help.contains(option)) << option.toStdString();
    }
}

}  // namespace
}  // namespace vlt
