/*
 * Gives screen readers a label's shown text: plain-text labels as they are, any other format
 * parsed as HTML and flattened.
 */
#include "AccessibleMark.h"

#include <QLabel>
#include <QTextDocument>

namespace vlt {

QString plainLabelText(const QLabel* label)
{
    if (label->textFormat() == Qt::PlainText)
        return label->text();
    QTextDocument rich;
    rich.setHtml(label->text());
    return rich.toPlainText();
}

}  // namespace vlt
