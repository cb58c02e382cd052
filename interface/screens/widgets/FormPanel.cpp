/*
 * Builds the styled `form` frame with a padded column layout. addField wraps a caption and control
 * in a CaptionedField and appends its holder. centredFormRow puts a panel between two stretches in
 * a row, so stretch factors rather than its hint set its width.
 */
#include "FormPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CaptionedField.h"
#include "PanelAccessible.h"
#include "StyleClass.h"
#include "ThemeEffects.h"
#include "ThemeMetrics.h"

namespace vlt {

namespace {
constexpr int PANEL_PADDING = 16;
constexpr int PANEL_GAP = REM_PX / 2;
}  // namespace

FormPanel::FormPanel(QWidget* parent) : QFrame(parent), column_(new QVBoxLayout(this))
{
    // Lets the style sheet paint the background of this QFrame subclass.
    setAttribute(Qt::WA_StyledBackground);
    PanelAccessible::mark(this);
    column_->setContentsMargins(PANEL_PADDING, PANEL_PADDING, PANEL_PADDING, PANEL_PADDING);
    column_->setSpacing(0);
    setStyleClasses(this, {styles::FORM});
    applyFormShadow(this);
}

QLabel* FormPanel::addField(const QString& caption, QWidget* control)
{
    const CaptionedField field(caption, this);
    // Moves the control into the field's holder before placing it, so it sits in that widget's
    // layout.
    control->setParent(field.widget());
    field.place(control);
    column_->addWidget(field.widget());
    return field.caption();
}

QHBoxLayout* centredFormRow(QWidget* panel, int widthPercent)
{
    // Clamped to 1..100, so the stretch factors below stay non-negative.
    const int share = std::clamp(widthPercent, 1, 100);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, PANEL_GAP, 0, PANEL_GAP);
    row->setSpacing(0);
    // At 70 % each side gets 30 and the panel 140: 140 of 200 is 70 %. At 100 no stretches are
    // added.
    const int side = (100 - share);
    if (side > 0)
        row->addStretch(side);
    row->addWidget(panel, share * 2, Qt::AlignTop);
    if (side > 0)
        row->addStretch(side);
    QSizePolicy policy = panel->sizePolicy();
    // Ignored, so the panel's width comes from the stretch share, not its size hint.
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    panel->setSizePolicy(policy);
    return row;
}

}  // namespace vlt
