#pragma once

#include <QWidget>

namespace vlt {

// Stands in for a screen that is not built yet: its title, centred.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderScreen(const QString& title, QWidget* parent = nullptr);
};

}  // namespace vlt
