/*
 * Builds the side menu's column of entries from the ENTRIES table and animates how much of their
 * labels shows. setExpanded runs widening_ from the current label width to expandedLabelWidth() or
 * to 0. Each animation step pushes the width to every entry and emits widthChanged, so whoever
 * holds the menu re-places it at preferredWidth(). The pointer entering or leaving the menu, and
 * focus changes on any entry, all end in reportAttention, which emits attentionChanged.
 */
#include "EditorSideMenu.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "Palette.h"
#include "PanelAccessible.h"
#include "SideMenuEntry.h"
#include "Theme.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr int TOP_SPACE = 20;
constexpr int SIDE_PADDING = 8;
constexpr int ENTRY_SPACING = 10;
constexpr int MAX_LABEL_CHARACTERS = 16;
constexpr int WIDENING_MS = 200;

struct EntrySpec {
    QStringView icon;
    QStringView label;
    const char* objectName;
};

// The table's order is the Entry enum's order: the clicked handler casts the row index straight to
// Entry, so reordering rows here changes which entry each signal names.
constexpr std::array<EntrySpec, 4> ENTRIES = {{
    {u"preview", u"Preview R&D", "editorMenuPreview"},
    {u"toc", u"Mod settings", "editorMenuSettings"},
    {u"save", u"Save mod file", "editorMenuSave"},
    {u"arrow-back", u"Back to menu", "editorMenuBack"},
}};
}  // namespace

EditorSideMenu::EditorSideMenu(const Theme& theme, QWidget* parent)
    : QFrame(parent), widening_(new QVariantAnimation(this))
{
    PanelAccessible::mark(this);
    setObjectName(QStringLiteral("editorSideMenu"));
    setAttribute(Qt::WA_Hover);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(SIDE_PADDING, TOP_SPACE, SIDE_PADDING, SIDE_PADDING);
    column->setSpacing(ENTRY_SPACING);
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) {
        auto* entry = new SideMenuEntry(theme, ENTRIES[i].icon, ENTRIES[i].label.toString(), this);
        entry->setObjectName(QLatin1String(ENTRIES[i].objectName));
        // Focus changes on each entry reach eventFilter, so keyboard focus counts toward attention
        // as the pointer does.
        entry->installEventFilter(this);
        // Aligned left, an entry keeps its sizeHint width instead of being stretched to the
        // column's width.
        column->addWidget(entry, 0, Qt::AlignLeft);
        entries_[i] = entry;
        connect(entry, &QAbstractButton::clicked, this, [this, i] { emit triggered(static_cast<Entry>(i)); });
    }
    // The stretch after the entries keeps them packed at the top.
    column->addStretch();

    widening_->setDuration(WIDENING_MS);
    widening_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(widening_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setLabelWidth(value.toInt()); });
}

int EditorSideMenu::expandedLabelWidth() const
{
    int widest = 0;
    for (const SideMenuEntry* entry : entries_)
        widest = std::max(widest, entry->fullLabelWidth());
    // The cap is 16 advances of '0' in the first entry's font: with an 8 px '0' and a widest label
    // of 150 px, the labels widen to 128 px.
    return std::min(widest, entries_[0]->fontMetrics().horizontalAdvance(u'0') * MAX_LABEL_CHARACTERS);
}

int EditorSideMenu::preferredWidth() const
{
    int widest = 0;
    for (const SideMenuEntry* entry : entries_)
        widest = std::max(widest, entry->sizeHint().width());
    return widest + 2 * SIDE_PADDING;
}

void EditorSideMenu::setExpanded(bool expanded)
{
    if (expanded_ == expanded)
        return;
    expanded_ = expanded;
    // Stopping first and starting from labelWidth_ lets a reversal mid-widening continue from the
    // width already reached, with no jump.
    widening_->stop();
    widening_->setStartValue(labelWidth_);
    widening_->setEndValue(expanded ? expandedLabelWidth() : 0);
    widening_->start();
    // Repaints so the background switches between its two opacities at once.
    update();
}

void EditorSideMenu::setLabelWidth(int width)
{
    labelWidth_ = width;
    for (SideMenuEntry* entry : entries_)
        entry->setLabelWidth(width);
    emit widthChanged();
}

void EditorSideMenu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), expanded_ ? palette::WHITE_80 : palette::WHITE_50);
}

void EditorSideMenu::enterEvent(QEnterEvent* event)
{
    pointerInside_ = true;
    reportAttention();
    QFrame::enterEvent(event);
}

void EditorSideMenu::leaveEvent(QEvent* event)
{
    pointerInside_ = false;
    reportAttention();
    QFrame::leaveEvent(event);
}

bool EditorSideMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        reportAttention();
    return QFrame::eventFilter(watched, event);
}

void EditorSideMenu::reportAttention()
{
    bool focused = false;
    for (const SideMenuEntry* entry : entries_)
        focused = focused || entry->hasFocus();
    emit attentionChanged(pointerInside_ || focused);
}

}  // namespace vlt
