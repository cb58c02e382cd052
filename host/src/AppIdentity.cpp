/*
 * Parses and prints semantic version text, and builds the program's fixed identity. parse takes
 * off the build after the first '+', then the pre-release after the first '-' of what remains, and
 * needs exactly three numeric parts; toString writes them back in that order. appIdentity ends the
 * process with status 1 if its built-in version does not parse.
 */
#include "AppIdentity.h"

#include <cstdio>
#include <cstdlib>

namespace vlt {

namespace {

// At most nine digits, so toInt cannot overflow an int; "0" passes, "01" does not.
std::optional<int> parseNumericPart(const QString& part)
{
    // No leading zeros, as semantic versions require.
    if (part.isEmpty() || (part.size() > 1 && part.startsWith(u'0')) || part.size() > 9)
        return std::nullopt;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return part.toInt();
}

bool isIdentifierList(const QString& text)
{
    if (text.isEmpty())
        return false;
    // An empty identifier, as in "a..b" or "a.", is refused.
    for (const QString& id : text.split(u'.')) {
        if (id.isEmpty())
            return false;
        for (QChar c : id) {
            // Only ASCII letters, digits and '-': isLetterOrNumber alone would also accept
            // non-ASCII letters.
            if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-')
                return false;
        }
    }
    return true;
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(const QString& text)
{
    QString core = text;
    SemanticVersion v;
    // '+' is found first, so a '-' in the build stays there: "1.2.3+b-1" gives build "b-1" and no
    // pre-release.
    if (const qsizetype plus = core.indexOf(u'+'); plus >= 0) {
        v.build = core.mid(plus + 1);
        if (!isIdentifierList(v.build))
            return std::nullopt;
        core.truncate(plus);
    }
    // Only the first '-' splits, so "1.2.3-rc-1" gives pre-release "rc-1".
    if (const qsizetype dash = core.indexOf(u'-'); dash >= 0) {
        v.preRelease = core.mid(dash + 1);
        if (!isIdentifierList(v.preRelease))
            return std::nullopt;
        core.truncate(dash);
    }
    const QStringList parts = core.split(u'.');
    if (parts.size() != 3)
        return std::nullopt;
    const auto major = parseNumericPart(parts[0]);
    const auto minor = parseNumericPart(parts[1]);
    const auto patch = parseNumericPart(parts[2]);
    if (!major || !minor || !patch)
        return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    return v;
}

QString SemanticVersion::toString() const
{
    QString out = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (!preRelease.isEmpty())
        out += u'-' + preRelease;
    if (!build.isEmpty())
        out += u'+' + build;
    return out;
}

AppIdentity appIdentity()
{
    const QString versionText = QStringLiteral("1.0.0");
    const auto version = SemanticVersion::parse(versionText);
    if (!version) {
        std::fprintf(stderr, "running the application failed: invalid version %s\n", qUtf8Printable(versionText));
        std::exit(1);
    }
    return AppIdentity{
        QStringLiteral("Voltaria Mod Tool"),
        *version,
        QStringLiteral("A tool for creating Voltaria mods"),
        {QStringLiteral("Zedrin")},
        QStringLiteral("com.zedrin.voltaria-mod-tool"),
        {QStringLiteral("icons/32x32.png"), QStringLiteral("icons/128x128.png"), QStringLiteral("icons/128x128@2x.png"),
         QStringLiteral("icons/icon.icns"), QStringLiteral("icons/icon.ico")},
        QStringLiteral("10.13"),
    };
}

}  // namespace vlt
