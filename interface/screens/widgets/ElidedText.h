#pragma once

#include <QFontMetrics>
#include <QString>

#include "MeasuredText.h"

namespace vlt {

// Text from a file or the user as one line of a control shows it: plain, and cut with an
// ellipsis where it is wider than the room it has. `ElidedLabel` and `ElidedTextButton` keep
// one each; the text measured is cut first (textForMeasuring), so eliding stays cheap.
class ElidedText {
public:
    // Whether the text changed.
    bool set(const QString& text)
    {
        if (text == plain_)
            return false;
        plain_ = text;
        measured_ = textForMeasuring(text);
        return true;
    }

    const QString& plain() const { return plain_; }
    const QString& measured() const { return measured_; }

    // The text as it fits `width` pixels in `metrics`.
    QString shownIn(const QFontMetrics& metrics, int width) const
    {
        return metrics.elidedText(measured_, Qt::ElideRight, std::max(0, width));
    }

private:
    QString plain_;
    QString measured_;
};

}  // namespace vlt
