#include "CommandLine.h"

#include <QCommandLineParser>

#include "AppIdentity.h"
#include "QtWindowOptions.h"

namespace vlt {

namespace {

// The program's options and Qt's, and the parser that has read the arguments with them.
struct Parsed {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption check{QStringLiteral("check"),
                             QStringLiteral("Check each FILE without opening a window: one line per problem "
                                            "(FILE:LINE: error|warning: message), then a summary. Exit status "
                                            "0 without errors, 1 with errors, 2 when a file cannot be read. "
                                            "A FILE of \"-\" is read from standard input.")};
    bool ok = false;

    // Qt's own options are read as Qt reads them, each with its value, so that a mistyped option
    // is told from them before any application object is built; "--help" leaves them out.
    Parsed(const QStringList& arguments, bool showQtOptions)
        : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        // "-check" reads like "--check", not as the letters c, h, e, c, k; so do Qt's ("-platform").
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(check);
        parser.addOptions(qtWindowOptions(!showQtOptions));
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("The mod file to open, or with --check the mod files to check."),
                                     QStringLiteral("[FILE...]"));
        ok = parser.parse(arguments);
    }
};

CommandLine refusal(const QString& reason)
{
    return {CommandLine::Action::Refuse, {}, reason + QStringLiteral("\nSee --help for the options.")};
}

// The options and what they do; Qt's own too with `withQtOptions` ("--help-all").
QString helpText(const QStringList& arguments, const AppIdentity& identity, bool withQtOptions)
{
    Parsed parsed(arguments, withQtOptions);
    parsed.parser.setApplicationDescription(identity.productName + u' ' + identity.version);
    return parsed.parser.helpText();
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, const AppIdentity& identity)
{
    Parsed parsed(arguments, false);
    QCommandLineParser& parser = parsed.parser;
    if (!parsed.ok)
        return refusal(parser.errorText());
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(parsed.help) || helpAll)
        return {CommandLine::Action::PrintHelp, {}, helpText(arguments, identity, helpAll)};
    if (parser.isSet(parsed.version))
        return {CommandLine::Action::PrintVersion, {}, identity.productName + u' ' + identity.version + u'\n'};
    const QStringList files = parser.positionalArguments();
    const bool emptyName = files.contains(QString());
    if (parser.isSet(parsed.check)) {
        if (files.isEmpty())
            return refusal(QStringLiteral("--check needs at least one mod file."));
        if (emptyName)
            return refusal(QStringLiteral("--check was given an empty file name: name a mod file, or \"-\" to "
                                          "read one from standard input."));
        return {CommandLine::Action::Check, files, {}};
    }
    if (files.size() > 1)
        return refusal(QStringLiteral("Only one mod file can be opened at a time; --check checks several."));
    if (emptyName)
        return refusal(QStringLiteral("The file name is empty: name a mod file to open."));
    return {CommandLine::Action::OpenWindow, files, {}};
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
