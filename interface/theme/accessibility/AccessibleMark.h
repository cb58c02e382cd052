#pragma once

#include <QString>

class QLabel;

namespace vlt {

// The text a label shows, without the markup of a rich one.
QString plainLabelText(const QLabel* label);

}  // namespace vlt
