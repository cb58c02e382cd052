#pragma once

#include <QWidget>

namespace vlt {

class Navigator;

// Stands in for a screen that is not built yet: its title and a way back home.
class PlaceholderScreen : public QWidget {
    Q_OBJECT
public:
    PlaceholderScreen(const QString& title, Navigator& navigator, QWidget* parent = nullptr);
};

}  // namespace vlt
