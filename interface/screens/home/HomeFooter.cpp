/*
 * Builds the home footer: a credits link on the left and a guide link on the right. Both are flat
 * buttons, marked as links, that open their addresses through the host. The credits text joins the
 * version and the credit; setVersion rebuilds it, and it starts with an empty version.
 */
#include "HomeFooter.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "HostOperations.h"
#include "LinkAccessible.h"
#include "PanelAccessible.h"
#include "StyleClass.h"

namespace vlt {

namespace {

QPushButton* makeLink(const QString& objectName, QWidget* parent)
{
    auto* link = new QPushButton(parent);
    link->setObjectName(objectName);
    setStyleClasses(link, {styles::HOME_FOOTER_LINK});
    link->setCursor(Qt::PointingHandCursor);
    link->setFlat(true);
    // Tab focus only, so a click does not move the keyboard focus to it.
    link->setFocusPolicy(Qt::TabFocus);
    // Not auto-default, so it never becomes the button that Enter presses in a dialog.
    link->setAutoDefault(false);
    LinkAccessible::mark(link);
    return link;
}

// Button text is plain apart from '&', which would otherwise make a shortcut.
QString literal(QString text)
{
    // "R&D" becomes "R&&D", which the button shows, and LinkAccessible reads, as "R&D".
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

HomeFooter::HomeFooter(HostOperations& host, HomeLinks links, QWidget* parent)
    : QFrame(parent), links_(std::move(links))
{
    setObjectName(QStringLiteral("homeFooter"));
    setAttribute(Qt::WA_StyledBackground);
    PanelAccessible::mark(this);
    credits_ = makeLink(QStringLiteral("homeCreditsLink"), this);
    guide_ = makeLink(QStringLiteral("homeGuideLink"), this);
    guide_->setText(QStringLiteral("Guide"));
    setVersion(QString());

    // The host is captured by reference, so it must outlive the footer.
    connect(credits_, &QPushButton::clicked, this, [this, &host] { host.openExternalLink(links_.creditsUrl); });
    connect(guide_, &QPushButton::clicked, this, [this, &host] { host.openExternalLink(links_.guideUrl); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->addWidget(credits_);
    row->addStretch();
    row->addWidget(guide_);
}

void HomeFooter::setVersion(const QString& version)
{
    // Example: with version "1.2" the text is "v1.2" followed directly by the credit, with no
    // separator added between them.
    credits_->setText(literal(QStringLiteral("v") + version + links_.credit));
}

}  // namespace vlt
