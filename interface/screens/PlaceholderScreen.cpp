/*
 * Fills its layout with a single centred label showing the title as plain text.
 */
#include "PlaceholderScreen.h"

#include <QLabel>
#include <QVBoxLayout>

namespace vlt {

PlaceholderScreen::PlaceholderScreen(const QString& title, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title, this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("placeholderTitle"));
    layout->addWidget(label);
}

}  // namespace vlt
