#pragma once

#include <QFrame>

#include "HomeLinks.h"

class QPushButton;

namespace vlt {

class HostOperations;

// The band at the foot of the home screen: the credits link (version and credit)
// at the left, "Guide" at the right. Both open in the system browser.
class HomeFooter : public QFrame {
    Q_OBJECT
public:
    HomeFooter(HostOperations& host, HomeLinks links, QWidget* parent = nullptr);

    // The application's version as the host reported it; empty until it answers.
    void setVersion(const QString& version);

    QPushButton* creditsLink() const { return credits_; }
    QPushButton* guideLink() const { return guide_; }

private:
    HomeLinks links_;
    QPushButton* credits_;
    QPushButton* guide_;
};

}  // namespace vlt
