#pragma once

#include <QFrame>

class QPropertyAnimation;
class QPushButton;

namespace vlt {

class ElidedLabel;
class Theme;

// The bar along the bottom of the editor after a package was removed: "Removed " and the
// package's name, and an "Undo" button. It slides in from below and back out over 200 ms, and
// keeps to the bottom of its parent at any size.
class RemovalNotice : public QFrame {
    Q_OBJECT
public:
    explicit RemovalNotice(const Theme& theme, QWidget* parent);

    // Slides in (or stays in) naming `packageName`.
    void present(const QString& packageName);
    // Slides out, then hides.
    void dismiss();
    // In or sliding in.
    bool isPresented() const { return presented_; }

    QPushButton* undoButton() const { return undo_; }
    QString packageName() const;

signals:
    void undoRequested();

private:
    // Keeps the bar along the bottom of the parent, as wide as it.
    void followParent();
    QPoint shownPosition() const;
    QPoint hiddenPosition() const;
    void slideTo(QPoint target);

    ElidedLabel* name_;
    QPushButton* undo_;
    QPropertyAnimation* slide_;
    bool presented_ = false;
};

}  // namespace vlt
