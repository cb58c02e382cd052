/*
 * Turns the program's arguments into one action for the caller: open the window, print help or the
 * version, check files, or refuse with a reason. One option set, built and parsed in Parsed,
 * serves both the full reading and the quick test of whether a window is needed. The two therefore
 * cannot disagree on what the options are.
 */
#include "CommandLine.h"

#include <QCommandLineParser>

#include "AppIdentity.h"

namespace vlt {

namespace {

// The program's options, and the parser that has read the arguments with them.
struct Parsed {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Check each FILE without opening a window: one line per problem "
                                            "(FILE:LINE: error|warning: message), then a summary. Exit status "
                                            "0 without errors, 1 with errors, 2 when a file cannot be read.")};
    bool ok = false;

    // Members start in declaration order, so parser exists before the help and version options are
    // added to it.
    explicit Parsed(const QStringList& arguments) : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        // "-check" reads like "--check", not as the letters c, h, e, c, k.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(check);
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("The mod file to open, or with --check the mod files to check."),
                                     QStringLiteral("[FILE...]"));
        // parse() only records errors and, unlike process(), neither prints nor exits, so a bad
        // argument comes back as ok being false.
        ok = parser.parse(arguments);
    }
};

CommandLine refusal(const QString& reason)
{
    return {CommandLine::Action::Refuse, {}, reason + QStringLiteral("\nSee --help for the options.")};
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const AppIdentity& identity)
{
    Parsed parsed(arguments);
    QCommandLineParser& parser = parsed.parser;
    if (!parsed.ok)
        return refusal(parser.errorText());
    parser.setApplicationDescription(identity.productName + u' ' + identity.version);
    // addHelpOption also adds help-all, which has no handle of its own and is therefore looked up
    // by name.
    if (parser.isSet(parsed.help) || parser.isSet(QStringLiteral("help-all")))
        return {CommandLine::Action::PrintHelp, {}, parser.helpText()};
    if (parser.isSet(parsed.version))
        return {CommandLine::Action::PrintVersion, {}, identity.productName + u' ' + identity.version + u'\n'};
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(parsed.check)) {
        if (files.isEmpty())
            return refusal(QStringLiteral("--check needs at least one mod file."));
        return {CommandLine::Action::Check, files, {}};
    }
    // Without --check, two or more files are refused rather than opening only the first.
    if (files.size() > 1)
        return refusal(QStringLiteral("Only one mod file can be opened at a time; --check checks several."));
    return {CommandLine::Action::OpenWindow, files, {}};
}

bool answeredWithoutWindow(const QStringList& arguments)
{
    // Read leniently: whatever else stands there (Qt's own options among it), these decide.
    const Parsed parsed(arguments);
    const QCommandLineParser& parser = parsed.parser;
    if (parser.isSet(parsed.help) || parser.isSet(QStringLiteral("help-all")) || parser.isSet(parsed.version) ||
        parser.isSet(parsed.check))
        return true;
    // Too many files count only when parsing succeeded, because a failed parse may come from Qt's
    // own options, which the window's application removes.
    return parsed.ok && parser.positionalArguments().size() > 1;
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

}  // namespace vlt
