/*
 * Builds a caption-over-control column inside a holder widget. The private constructor puts a
 * QVBoxLayout on the holder, adds the caption label first and hangs the tooltip on the holder. The
 * public constructor makes a fresh holder under `parent`, while inside() uses a given one with no
 * tooltip. place() then appends the control, or a row of controls, under the caption and gives it
 * the caption as accessible name and the tooltip as description. addUnder() appends further
 * controls below it.
 */
#include "CaptionedField.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Tooltip.h"

namespace vlt {

namespace {
constexpr int FIELD_MARGIN = 4;
constexpr int FIELD_BOTTOM_MARGIN = 12;
constexpr int CAPTION_GAP = 2;
constexpr int UNDER_GAP = 4;
}  // namespace

CaptionedField::CaptionedField(const QString& caption, QWidget* parent, const QString& tooltip)
    : CaptionedField(new QWidget(parent), caption, tooltip)
{
}

CaptionedField CaptionedField::inside(QWidget* holder, const QString& caption)
{
    return CaptionedField(holder, caption, {});
}

CaptionedField::CaptionedField(QWidget* field, const QString& caption, const QString& tooltip)
    : field_(field), layout_(new QVBoxLayout(field_)), label_(new QLabel(caption, field_)), tooltip_(tooltip)
{
    // The 12 px bottom margin, against 4 px on the other sides, keeps consecutive fields apart in
    // a column.
    layout_->setContentsMargins(FIELD_MARGIN, FIELD_MARGIN, FIELD_MARGIN, FIELD_BOTTOM_MARGIN);
    layout_->setSpacing(CAPTION_GAP);
    // Plain text, so a caption containing markup-like characters shows literally.
    label_->setTextFormat(Qt::PlainText);
    layout_->addWidget(label_);
    if (!tooltip.isEmpty())
        attachTooltip(field_, tooltip);
}

QWidget* CaptionedField::place(QWidget* control) const
{
    layout_->addWidget(control);
    label_->setBuddy(control);
    describe(control);
    return field_;
}

QWidget* CaptionedField::place(QLayout* row, QWidget* named) const
{
    layout_->addLayout(row);
    label_->setBuddy(named);
    describe(named);
    return field_;
}

void CaptionedField::addUnder(QWidget* control) const
{
    // The column already puts CAPTION_GAP between items, so only the difference is added: 4 − 2 =
    // 2 px of spacer.
    layout_->addSpacing(UNDER_GAP - CAPTION_GAP);
    layout_->addWidget(control);
}

void CaptionedField::describe(QWidget* control) const
{
    // An accessible name set before placing is kept; only an empty one takes the caption.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(label_->text());
    if (!tooltip_.isEmpty())
        control->setAccessibleDescription(tooltip_);
}

}  // namespace vlt
