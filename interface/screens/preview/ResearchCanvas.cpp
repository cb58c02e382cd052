#include "ResearchCanvas.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStaticText>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "Palette.h"
#include "ResearchCanvasAccessible.h"
#include "Theme.h"
#include "Tooltip.h"

namespace vlt {

namespace {

constexpr QColor BASE_BORDER{0xbb, 0xbb, 0xbb};
constexpr QColor MOD_BORDER{0x0a, 0x5a, 0x2d};
constexpr QColor LABEL_GREY{0x77, 0x77, 0x77};
constexpr QColor OVERLAP_MARK{0xe5, 0x39, 0x35};
constexpr int LABEL_WEIGHT = 500;
constexpr int BOLD_WEIGHT = 700;
constexpr int TAIL_WEIGHT = 400;

int fontSlot(int pixelSize)
{
    return pixelSize == 16 ? 0 : pixelSize == 14 ? 1 : 2;
}

// A font equal to `font` that shares no data with it. The measures may run on a worker thread,
// and a font's shared data is not to be used by two threads at once: each throws out the
// other's glyph cache.
QFont fontOfItsOwn(QFont font)
{
    const bool kerning = font.kerning();
    font.setKerning(!kerning);  // a change makes the copy its own
    font.setKerning(kerning);
    return font;
}

QRectF contentOf(const QRectF& outer)
{
    return outer.adjusted(RESEARCH_BOX_BORDER, RESEARCH_BOX_BORDER, -RESEARCH_BOX_BORDER, -RESEARCH_BOX_BORDER);
}

QColor borderOf(const ResearchBox& box)
{
    return box.isMod ? MOD_BORDER : BASE_BORDER;
}

// A box's rectangle as a key: boxes of equal keys cover each other exactly.
struct BoxPlace {
    explicit BoxPlace(const QRectF& rect) : x(rect.x()), y(rect.y()), width(rect.width()), height(rect.height()) {}
    qreal x, y, width, height;
    friend bool operator==(const BoxPlace&, const BoxPlace&) = default;
};

size_t qHash(const BoxPlace& place, size_t seed = 0)
{
    return qHashMulti(seed, place.x, place.y, place.width, place.height);
}

// How far `to` lies from `from` in the direction of `arrow`, the distance across counting
// twice; none where it does not lie that way.
std::optional<qreal> distanceTowards(Qt::Key arrow, QPointF from, QPointF to)
{
    const QPointF step = to - from;
    qreal along = 0;
    qreal across = 0;
    switch (arrow) {
    case Qt::Key_Right: along = step.x(), across = step.y(); break;
    case Qt::Key_Left: along = -step.x(), across = step.y(); break;
    case Qt::Key_Down: along = step.y(), across = step.x(); break;
    case Qt::Key_Up: along = -step.y(), across = step.x(); break;
    default: return std::nullopt;
    }
    if (along <= 0.5)
        return std::nullopt;
    return along + 2 * std::abs(across);
}

}  // namespace

ResearchCanvas::ResearchCanvas(ResearchTree tree, const Theme& theme, QWidget* parent)
    // Screen readers' view of the canvas is ready before it is made.
    : QWidget((ResearchCanvasAccessible::install(), parent)), theme_(theme)
{
    setObjectName(QStringLiteral("researchCanvas"));
    setAccessibleName(QStringLiteral("Research & Development"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);

    for (const int px : {16, 14, 11}) {
        labelFonts_[fontSlot(px)] = theme.font(px, LABEL_WEIGHT);
        labelFontHeights_[fontSlot(px)] = QFontMetricsF(labelFonts_[fontSlot(px)]).height();
    }
    boldFont_ = theme.font(RESEARCH_BOLD_LABEL_PX, BOLD_WEIGHT);
    tailFont_ = theme.font(RESEARCH_TAIL_LABEL_PX, TAIL_WEIGHT);
    boldFontHeight_ = QFontMetricsF(boldFont_).height();
    tailFontHeight_ = QFontMetricsF(tailFont_).height();
    showPicture(makeResearchPicture(std::move(tree)), false);
}

void ResearchCanvas::setPicture(ResearchPicture picture)
{
    showPicture(std::move(picture), true);
}

void ResearchCanvas::showPicture(ResearchPicture picture, bool told)
{
    hover(std::nullopt);
    texts_.clear();
    picture_ = std::move(picture);
    if (current_ >= picture_.tree.boxes.size())
        current_ = -1;
    images_.clear();
    for (const ResearchBoxImage& image : std::as_const(picture_.images)) {
        images_.append(image.kind == ResearchBoxImage::Kind::Package
                           ? theme_.packageImage(image.name, RESEARCH_BOX_IMAGE_PX)
                           : theme_.researchImage(image.name, RESEARCH_BOX_IMAGE_PX));
    }

    // Qt takes a widget of exactly QWIDGETSIZE_MAX for one without a size and shows nothing of
    // it: a box too far to reach stops the canvas one pixel short, and the others still draw.
    constexpr qreal largest = QWIDGETSIZE_MAX - 1;
    const QSizeF extent = picture_.tree.extent.boundedTo(QSizeF(largest, largest));
    setFixedSize(int(std::ceil(extent.width())), int(std::ceil(extent.height())));
    update();
    // Screen readers ask for the boxes afresh; a canvas still being made has told them nothing.
    if (told) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
    }
}

TextLabelWidth ResearchCanvas::textLabelWidth(const Theme& theme)
{
    return [bold = QFontMetricsF(fontOfItsOwn(theme.font(RESEARCH_BOLD_LABEL_PX, BOLD_WEIGHT))),
            tail = QFontMetricsF(fontOfItsOwn(theme.font(RESEARCH_TAIL_LABEL_PX, TAIL_WEIGHT)))](
               const ResearchTextLabel& label) {
        return std::max(bold.horizontalAdvance(label.bold), tail.horizontalAdvance(label.tail));
    };
}

TooltipPlacement ResearchCanvas::tooltipPlacement(const ResearchBox& box)
{
    return box.row == 0 ? TooltipPlacement::Below : TooltipPlacement::Absolute;
}

std::optional<int> ResearchCanvas::boxAt(QPointF point) const
{
    return picture_.grid.topmostAt(point);
}

QRect ResearchCanvas::tooltipAnchor(const ResearchBox& box)
{
    return contentOf(box.rect).toRect();
}

void ResearchCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A box at a fractional position touches the pixel its edge falls in.
    const QList<int> boxes = picture_.grid.intersecting(QRectF(event->rect()).adjusted(-1, -1, 1, 1));
    // A box drawn over by a later one of exactly its place shows only the soft edge of its border,
    // which each box of such a stack darkens once more: the rest of it is covered whole, since
    // its content lies a full border inside and the later border is opaque.
    QHash<BoxPlace, int> topOfPlace;
    if (!drawsCoveredBoxesWhole_) {
        topOfPlace.reserve(boxes.size());
        for (const int index : boxes)
            topOfPlace.insert(BoxPlace(picture_.tree.boxes[index].rect), index);
    }
    for (const int index : boxes) {
        const ResearchBox& box = picture_.tree.boxes[index];
        if (!drawsCoveredBoxesWhole_ && topOfPlace.value(BoxPlace(box.rect)) != index)
            painter.fillRect(box.rect, borderOf(box));
        else
            paintBox(painter, index);
    }
    lastPaintedBoxCount_ = int(boxes.size());

    if (hasFocus() && current_ >= 0) {
        // The current box, ringed as a focused field is.
        painter.setPen(QPen(palette::FOCUS_BORDER, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(picture_.tree.boxes[current_].rect.adjusted(-1, -1, 1, 1));
    }
}

std::optional<int> ResearchCanvas::currentBox() const
{
    return current_ >= 0 ? std::optional<int>(current_) : std::nullopt;
}

std::optional<int> ResearchCanvas::nextBox(Qt::Key arrow) const
{
    const QList<ResearchBox>& boxes = picture_.tree.boxes;
    if (boxes.isEmpty())
        return std::nullopt;
    if (current_ < 0) {
        // The first box in view, by rows then columns; the first of all when none is.
        const QRectF shown = visibleRegion().boundingRect();
        std::optional<int> first;
        for (int i = 0; i < boxes.size(); ++i) {
            const QRectF& rect = boxes[i].rect;
            if (!shown.intersects(rect.toAlignedRect()))
                continue;
            if (!first ||
                std::pair(rect.top(), rect.left()) < std::pair(boxes[*first].rect.top(), boxes[*first].rect.left()))
                first = i;
        }
        return first ? first : std::optional<int>(0);
    }
    const QPointF from = boxes[current_].rect.center();
    std::optional<int> best;
    qreal bestDistance = 0;
    for (int i = 0; i < boxes.size(); ++i) {
        const std::optional<qreal> distance = distanceTowards(arrow, from, boxes[i].rect.center());
        // Of equally near boxes, the one drawn on top.
        if (distance && (!best || *distance <= bestDistance)) {
            best = i;
            bestDistance = *distance;
        }
    }
    return best;
}

void ResearchCanvas::keyPressEvent(QKeyEvent* event)
{
    const auto arrow = static_cast<Qt::Key>(event->key());
    const bool isArrow =
        arrow == Qt::Key_Left || arrow == Qt::Key_Right || arrow == Qt::Key_Up || arrow == Qt::Key_Down;
    if (!isArrow || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);  // the drawing area scrolls
        return;
    }
    if (const std::optional<int> next = nextBox(arrow))
        setCurrentBox(*next);
}

void ResearchCanvas::setCurrentBox(int box)
{
    const QList<ResearchBox>& boxes = picture_.tree.boxes;
    if (current_ >= 0)
        update(boxes[current_].rect.toAlignedRect().adjusted(-2, -2, 2, 2));
    current_ = box;
    const QRect rect = boxes[box].rect.toAlignedRect();
    update(rect.adjusted(-2, -2, 2, 2));
    // Into sight, with room for its ring.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureVisible(rect.center().x(), rect.center().y(), rect.width() / 2 + 8, rect.height() / 2 + 8);
            break;
        }
    }
    tellFocus();
}

void ResearchCanvas::tellFocus()
{
    if (!QAccessible::isActive() || current_ < 0 || !hasFocus())
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(current_);
    QAccessible::updateAccessibility(&focused);
}

void ResearchCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Qt tells of the canvas's focus once this returns: the current box's comes after it.
    QTimer::singleShot(0, this, &ResearchCanvas::tellFocus);
    if (current_ >= 0)
        update();
}

void ResearchCanvas::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (current_ >= 0)
        update();
}

QStaticText ResearchCanvas::staticText(const QString& text, const QFont& font)
{
    QStaticText shaped(text);
    shaped.setTextFormat(Qt::PlainText);
    shaped.setTextWidth(-1);
    shaped.prepare(QTransform(), font);
    return shaped;
}

const ResearchCanvas::BoxTexts& ResearchCanvas::textsOf(int index) const
{
    auto it = texts_.constFind(index);
    if (it != texts_.cend())
        return *it;
    const ResearchBox& box = picture_.tree.boxes[index];
    BoxTexts texts;
    if (picture_.imageOfBox[index] >= 0) {
        texts.font = fontSlot(researchLabelPixelSize(box.label));
        texts.first = staticText(box.label, labelFonts_[texts.font]);
    } else {
        const ResearchTextLabel lines = splitResearchTextLabel(box.label);
        texts.first = staticText(lines.bold, boldFont_);
        texts.second = staticText(lines.tail, tailFont_);
    }
    return *texts_.insert(index, texts);
}

void ResearchCanvas::paintBox(QPainter& painter, int index) const
{
    const ResearchBox& box = picture_.tree.boxes[index];
    const QRectF content = contentOf(box.rect);
    painter.fillRect(box.rect, borderOf(box));
    painter.fillRect(content, Qt::white);
    if (box.overlapsOthers()) {
        painter.setPen(QPen(OVERLAP_MARK, 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(content.adjusted(1, 1, -1, -1));
    }

    const BoxTexts& texts = textsOf(index);
    const int image = picture_.imageOfBox[index];
    if (image >= 0) {
        const QPixmap& pixmap = images_[image];
        if (!pixmap.isNull()) {
            const QSizeF size = pixmap.deviceIndependentSize();
            painter.drawPixmap(content.center() - QPointF(size.width() / 2, size.height() / 2), pixmap);
        }
        // In the lower right corner, cut at the box's edges when longer than the box is wide.
        const QPointF at(content.right() - 2 - texts.first.size().width(),
                         content.bottom() - 1 - labelFontHeights_[texts.font]);
        const bool clipped = at.x() < content.left();
        if (clipped) {
            painter.save();
            painter.setClipRect(content);
        }
        painter.setPen(LABEL_GREY);
        painter.setFont(labelFonts_[texts.font]);
        painter.drawStaticText(at, texts.first);
        if (clipped)
            painter.restore();
        return;
    }
    // Two lines of a line height of one each, centred together.
    const qreal top = content.center().y() - (RESEARCH_BOLD_LABEL_PX + RESEARCH_TAIL_LABEL_PX) / 2.0;
    const auto centred = [&](const QStaticText& line, const QFont& font, qreal fontHeight, qreal lineTop,
                             int lineHeight) {
        painter.setFont(font);
        painter.drawStaticText(
            QPointF(content.center().x() - line.size().width() / 2, lineTop + (lineHeight - fontHeight) / 2), line);
    };
    painter.setPen(palette::DARKER);
    centred(texts.first, boldFont_, boldFontHeight_, top, RESEARCH_BOLD_LABEL_PX);
    centred(texts.second, tailFont_, tailFontHeight_, top + RESEARCH_BOLD_LABEL_PX, RESEARCH_TAIL_LABEL_PX);
}

void ResearchCanvas::mouseMoveEvent(QMouseEvent* event)
{
    hover(boxAt(event->position()));
    QWidget::mouseMoveEvent(event);
}

void ResearchCanvas::leaveEvent(QEvent* event)
{
    hovered_ = -1;
    QWidget::leaveEvent(event);
}

void ResearchCanvas::moveEvent(QMoveEvent* event)
{
    // Scrolled: the box that was under the pointer has moved away from it.
    hover(std::nullopt);
    QWidget::moveEvent(event);
}

void ResearchCanvas::hover(std::optional<int> box)
{
    const int index = box.value_or(-1);
    if (index == hovered_)
        return;
    hovered_ = index;
    if (index < 0) {
        hideTooltip(this);
        return;
    }
    const ResearchBox& shown = picture_.tree.boxes[index];
    showTooltipAt(this, tooltipAnchor(shown), researchBoxTooltip(picture_.tree, index), tooltipPlacement(shown));
}

}  // namespace vlt
