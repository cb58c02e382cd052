#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace vlt {

// The band that tells what went wrong: plain text, centred and wrapped, never widening the
// window (a host message may hold a long path without spaces). Hidden until it has something
// to say; screen readers hear it as an alert when it shows (AlertAccessible::announce).
QLabel* makeErrorBand(const QString& objectName, QWidget* parent);

}  // namespace vlt
