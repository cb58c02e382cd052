#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vlt {

class LengthBar;

// A captioned single-line field with a length limit, its counter ("12/30", which screen readers
// hear as a second label of the field) and optionally a bar showing the share of the limit in
// use. It can carry an error mark, which goes when the user changes the field and leaves it.
class CountedTextField : public QWidget {
    Q_OBJECT
public:
    enum class Bar { Shown, Hidden };

    CountedTextField(const QString& caption, int limit, Bar bar, QWidget* parent = nullptr);

    QString text() const;
    // Replaces the text without counting as an edit by the user.
    void setText(const QString& text);

    void setMarked(bool marked);
    bool isMarked() const { return marked_; }

    // Edits made so far no longer clear the mark when the field is left.
    void forgetEdits() { editedSinceCommit_ = false; }

    QLineEdit* lineEdit() const { return edit_; }
    LengthBar* lengthBar() const { return bar_; }
    QLabel* counter() const { return counter_; }

signals:
    // Enter was pressed in the field.
    void submitted();

private:
    void followLength();

    int limit_;
    bool marked_ = false;
    bool editedSinceCommit_ = false;
    QLineEdit* edit_;
    LengthBar* bar_ = nullptr;
    QLabel* counter_;
};

}  // namespace vlt
