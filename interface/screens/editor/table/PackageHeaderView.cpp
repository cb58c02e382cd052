/*
 * Paints the table's title row and turns the pointer and keys into sort requests. Three pieces of
 * state drive the painting: the sort mark set from outside with setSortMark, the hover section
 * from mouse moves, and the focus section from keys and focus changes. Each change repaints the
 * viewport. Sorting happens elsewhere: a click, Enter or Space only emits sectionClicked. Changes
 * that screen readers must hear go out as accessible events whose child index is the section
 * number.
 */
#include "PackageHeaderView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "PackageCellGeometry.h"
#include "PackageColumns.h"
#include "Palette.h"
#include "Theme.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {

constexpr int HEADER_HEIGHT = 44;
constexpr int SORT_MARK_PX = 24;

bool isSortable(int section)
{
    // A sortable section is one in range whose column has a sort key, so -1 and count() both fail.
    return section >= 0 && section < PACKAGE_COLUMN_COUNT && !columnInfo(section).sortKey.isEmpty();
}

}  // namespace

PackageHeaderView::PackageHeaderView(const Theme& theme, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), theme_(theme)
{
    // Makes the header answer clicks, which is what emits sectionClicked for sorting.
    setSectionsClickable(true);
    setHighlightSections(false);
    setSectionsMovable(false);
    // Without tracking, mouseMoveEvent would arrive only while a button is held, and the hover
    // lighting would not follow the pointer.
    setMouseTracking(true);
    setFont(theme.font(REM_PX, WEIGHT_HEADING));
    // Reached with Tab, not taken by a click: a click sorts and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Sort by"));
}

QSize PackageHeaderView::sizeHint() const
{
    // Keeps the base width and fixes the height at 44 px.
    return QSize(QHeaderView::sizeHint().width(), HEADER_HEIGHT);
}

void PackageHeaderView::setSortMark(int column, bool descending)
{
    // An unchanged mark returns at once, so there is no repaint and no repeated announcement.
    if (column == sortColumn_ && descending == sortDescending_)
        return;
    const int before = sortColumn_;
    sortColumn_ = column;
    sortDescending_ = descending;
    viewport()->update();
    // Screen readers hear the order on the titles' descriptions.
    if (QAccessible::isActive()) {
        // Both the column losing the mark and the one gaining it change their description. When
        // only the direction flips, before equals column and that section is announced twice.
        for (const int section : {before, column}) {
            if (section < 0)
                continue;
            QAccessibleEvent event(this, QAccessible::DescriptionChanged);
            event.setChild(section);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void PackageHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // The save here and the restore at the end keep the antialiasing, pen, font and the rotation
    // below from reaching the next section painted.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool lit = logicalIndex == hoverSection_ || (logicalIndex == focusSection_ && hasFocus());
    // A lit section that is not sortable keeps the plain colour, so hovering never suggests a
    // click that does nothing.
    const QColor fill = lit && isSortable(logicalIndex) ? palette::HIGHLIGHT_BLUE : palette::PRIMARY;
    // Only the outer top corners are curved.
    const bool first = logicalIndex == 0;
    const bool last = logicalIndex == count() - 1;
    if (first || last) {
        const QRectF r = rect;
        const qreal radius = TABLE_CORNER_RADIUS;
        QPainterPath path;
        // QRect's right() and bottom() are one pixel short of x + width and y + height, hence the
        // +1s: the path covers every pixel of the section. quadTo, with the corner as its control
        // point, draws each rounded corner.
        path.moveTo(r.left(), r.bottom() + 1);
        if (first) {
            path.lineTo(r.left(), r.top() + radius);
            path.quadTo(r.left(), r.top(), r.left() + radius, r.top());
        } else {
            path.lineTo(r.left(), r.top());
        }
        if (last) {
            path.lineTo(r.right() + 1 - radius, r.top());
            path.quadTo(r.right() + 1, r.top(), r.right() + 1, r.top() + radius);
        } else {
            path.lineTo(r.right() + 1, r.top());
        }
        path.lineTo(r.right() + 1, r.bottom() + 1);
        path.closeSubpath();
        painter->fillPath(path, fill);
    } else {
        painter->fillRect(rect, fill);
    }

    const QString title = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
    const bool marked = logicalIndex == sortColumn_;
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(title);
    const int markWidth = marked ? SORT_MARK_PX : 0;
    // Title and triangle are centred as one block. For a 120 px section with a 60 px title and the
    // 24 px mark, left is x + 18: the title runs from 18 to 78 and the triangle from 78 to 102.
    const int left = rect.x() + (rect.width() - textWidth - markWidth) / 2;
    painter->setPen(palette::DARKER);
    painter->setFont(font());
    painter->drawText(QRect(left, rect.y(), textWidth, rect.height()), Qt::AlignCenter | Qt::TextSingleLine, title);
    if (marked) {
        const QPixmap mark = theme_.iconPixmap(u"arrow-drop-up", SORT_MARK_PX, false, devicePixelRatioF());
        const QRectF markRect(left + textWidth, rect.y() + (rect.height() - SORT_MARK_PX) / 2.0, SORT_MARK_PX,
                              SORT_MARK_PX);
        if (sortDescending_) {
            // Half a turn about its centre: the triangle points down.
            painter->translate(markRect.center());
            painter->rotate(180);
            painter->translate(-markRect.center());
        }
        painter->drawPixmap(markRect.toRect(), mark);
    }
    painter->restore();
}

void PackageHeaderView::setHoverSection(int section)
{
    if (section == hoverSection_)
        return;
    hoverSection_ = section;
    // logicalIndexAt gives -1 beyond the last section, which clears the hover and restores the
    // arrow cursor.
    viewport()->setCursor(isSortable(section) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}

void PackageHeaderView::mouseMoveEvent(QMouseEvent* event)
{
    setHoverSection(logicalIndexAt(event->position().toPoint()));
    // QHeaderView still receives the move for its own handling.
    QHeaderView::mouseMoveEvent(event);
}

void PackageHeaderView::leaveEvent(QEvent* event)
{
    setHoverSection(-1);
    QHeaderView::leaveEvent(event);
}

void PackageHeaderView::setFocusSection(int section)
{
    if (section == focusSection_)
        return;
    focusSection_ = section;
    viewport()->update();
    announceFocusSection();
}

void PackageHeaderView::announceFocusSection()
{
    // Events go out only while a screen reader listens, the header holds the keyboard and a
    // section is chosen.
    if (!QAccessible::isActive() || !hasFocus() || focusSection_ < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(focusSection_);
    QAccessible::updateAccessibility(&event);
}

int PackageHeaderView::sortableSectionFrom(int from, int steps) const
{
    // Walks from `from` in the direction of the sign, counting only sortable sections, and keeps
    // the last one met; it stops early at an end. With sortable columns 1, 3 and 4: from 3 with -1
    // gives 1; from 1 with -1 finds none and keeps 1; from -1 with 1 gives 1 (Home); from count()
    // with -1 gives 4 (End). If nothing sortable is met and `from` is not sortable either, the
    // result is -1.
    int found = isSortable(from) ? from : -1;
    const int direction = steps < 0 ? -1 : 1;
    int left = steps < 0 ? -steps : steps;
    for (int section = from + direction; left > 0 && section >= 0 && section < count(); section += direction) {
        if (isSortable(section)) {
            found = section;
            --left;
        }
    }
    return found;
}

void PackageHeaderView::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than the keypad's sends the key on unhandled, to the parent.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: setFocusSection(sortableSectionFrom(focusSection_, -1)); break;
    case Qt::Key_Right: setFocusSection(sortableSectionFrom(focusSection_, 1)); break;
    case Qt::Key_Home: setFocusSection(sortableSectionFrom(-1, 1)); break;
    case Qt::Key_End: setFocusSection(sortableSectionFrom(count(), -1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeat is ignored, so a held key sorts once rather than flipping back and forth.
        if (isSortable(focusSection_) && !event->isAutoRepeat())
            emit sectionClicked(focusSection_);
        break;
    default:
        // Not an item view's keys: no search by typing, no moving of a current cell.
        QWidget::keyPressEvent(event);
        return;
    }
    // Only the keys handled above reach this point, and accepting them keeps them from the parent.
    event->accept();
}

void PackageHeaderView::focusInEvent(QFocusEvent* event)
{
    QHeaderView::focusInEvent(event);
    // The keyboard starts on the sorted column, else on the first sortable one.
    if (!isSortable(focusSection_))
        setFocusSection(isSortable(sortColumn_) ? sortColumn_ : sortableSectionFrom(-1, 1));
    // Repaints for the focus lighting. It also announces here, because setFocusSection does
    // nothing when the remembered section is kept.
    viewport()->update();
    announceFocusSection();
}

void PackageHeaderView::focusOutEvent(QFocusEvent* event)
{
    QHeaderView::focusOutEvent(event);
    // The focus section's lighting depends on hasFocus(), so the header repaints to drop it.
    viewport()->update();
}

}  // namespace vlt
