/*
 * Lays out the error page: a large status number above its message, both centred. Two stretches
 * hold the pair in the middle of the height, and the status and message are kept so they can be
 * read back.
 */
#include "ErrorScreen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vlt {

ErrorScreen::ErrorScreen(int status, const QString& message, QWidget* parent)
    : QWidget(parent), status_(status), message_(message)
{
    auto* layout = new QVBoxLayout(this);
    // This stretch and the last one split the spare height evenly between them.
    layout->addStretch();
    auto* heading = new QLabel(QString::number(status), this);
    heading->setObjectName(QStringLiteral("errorStatus"));
    heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = heading->font();
    headingFont.setPixelSize(28);
    headingFont.setWeight(QFont::Medium);
    heading->setFont(headingFont);
    auto* text = new QLabel(message, this);
    text->setObjectName(QStringLiteral("errorMessage"));
    // Plain text, so a message is never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addStretch();
}

}  // namespace vlt
