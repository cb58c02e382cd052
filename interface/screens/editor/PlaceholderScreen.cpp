/*
 * A centred title with a Back button that navigates to the home route.
 */
#include "PlaceholderScreen.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Navigator.h"
#include "Routes.h"

namespace vlt {

PlaceholderScreen::PlaceholderScreen(const QString& title, Navigator& navigator, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    // The stretches above and below centre the title and button vertically.
    layout->addStretch();
    auto* label = new QLabel(title, this);
    // Plain text, so a title is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setObjectName(QStringLiteral("placeholderTitle"));
    layout->addWidget(label);
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("placeholderBack"));
    back->setProperty("styleClass", QStringList{QStringLiteral("btn")});
    // The lambda keeps a reference to navigator, so the navigator must outlive this screen.
    connect(back, &QPushButton::clicked, this, [&navigator] { navigator.navigateTo(HOME_ROUTE); });
    layout->addWidget(back, 0, Qt::AlignHCenter);
    layout->addStretch();
}

}  // namespace vlt
