/*
 * Escapes everything, then turns the three escaped tags back into HTML, so "a<b>&<br>" becomes
 * "a&lt;b&gt;&amp;<br>".
 */
#include "MarkupText.h"

namespace vlt {

QString markupToRichText(const QString& markup)
{
    QString escaped = markup.toHtmlEscaped();
    escaped.replace(QStringLiteral("&lt;strong&gt;"), QStringLiteral("<b>"));
    escaped.replace(QStringLiteral("&lt;/strong&gt;"), QStringLiteral("</b>"));
    escaped.replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>"));
    return escaped;
}

}  // namespace vlt
