#include "ExternalLinkPolicy.h"

#include <QRegularExpression>

namespace vlt {

bool isOpenableExternalLink(const QString& address)
{
    // Word characters are the ASCII ones only, spelled out so that no engine option can widen
    // them; the pattern must cover the whole address, and no line break can hide inside it.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("((mailto:[A-Za-z0-9_]+)|(tel:[A-Za-z0-9_]+)|(https?://[A-Za-z0-9_]+))[^\\n]+")));
    return pattern.match(address).hasMatch();
}

}  // namespace vlt
