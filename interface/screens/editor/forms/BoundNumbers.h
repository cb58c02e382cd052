#pragma once

#include <QList>
#include <QSizePolicy>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "CaptionedField.h"
#include "NumberField.h"
#include "NumberText.h"
#include "PackageFormNumbers.h"

namespace vlt {

// The number fields of a form that edit members of one kind of record: it makes them from their
// table entries, shows a record's values in them, and hides them all at once. What the user
// types goes to `edited`, with the member it is for.
template <typename Record>
class BoundNumbers {
public:
    using Member = double Record::*;

    explicit BoundNumbers(std::function<void(Member, double)> edited) : edited_(std::move(edited)) {}

    // The caption of `number`'s field, with its tooltip, in a new widget under `parent`.
    static CaptionedField captionFor(const FormNumber<Record>& number, QWidget* parent)
    {
        QString tooltip = number.tooltip.toString();
        if (tooltip.contains(u"%1"))
            tooltip = tooltip.arg(formatNumber(number.tooltipLimit));
        return CaptionedField(number.caption.toString(), parent, tooltip);
    }

    // Makes the field of `number` in `holder`.
    NumberField* make(const FormNumber<Record>& number, QWidget* holder)
    {
        auto* field = new NumberField(holder);
        field->setObjectName(number.objectName.toString());
        field->setBounds(number.minimum, number.maximum);
        field->setStep(number.step);
        field->setPlaceholderText(number.placeholder.toString());
        // Hidden while the form is frozen, yet keeping its room in the layout.
        QSizePolicy policy = field->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        field->setSizePolicy(policy);
        const Member member = number.member;
        bound_.append({field, member});
        QObject::connect(field, &NumberField::edited, field,
                         [this, field, member] { edited_(member, field->number()); });
        return field;
    }

    // The field of `member`.
    NumberField* field(Member member) const
    {
        for (const Bound& bound : bound_) {
            if (bound.member == member)
                return bound.field;
        }
        return nullptr;
    }
    // Every field, in the order made.
    QList<NumberField*> fields() const
    {
        QList<NumberField*> all;
        for (const Bound& bound : bound_)
            all.append(bound.field);
        return all;
    }

    // Each field shows its member's value in `record`.
    void show(const Record& record) const
    {
        for (const Bound& bound : bound_)
            bound.field->setValue(record.*bound.member);
    }
    // Every field empty.
    void clear() const
    {
        for (const Bound& bound : bound_)
            bound.field->setValue(std::nullopt);
    }
    // Shown, or hidden keeping their room.
    void setShown(bool shown) const
    {
        for (const Bound& bound : bound_)
            bound.field->setVisible(shown);
    }

private:
    struct Bound {
        NumberField* field;
        Member member;
    };

    std::function<void(Member, double)> edited_;
    QList<Bound> bound_;
};

}  // namespace vlt
