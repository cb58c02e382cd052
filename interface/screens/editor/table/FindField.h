#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace vlt {

// The field above the package table that keeps only the rows whose name contains its text,
// with the count of rows shown: "12 of 340 packages". Escape asks to empty and hide it; Down and
// Enter ask to go to the rows.
class FindField : public QWidget {
    Q_OBJECT
public:
    explicit FindField(QWidget* parent = nullptr);

    QString text() const;
    void clearText();
    void selectText();
    void showCount(qsizetype shown, qsizetype total);
    QLineEdit* edit() const { return edit_; }
    QString countText() const;

signals:
    void textChanged(const QString& text);
    void closeRequested();
    void downRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_;
    QLabel* count_;
};

}  // namespace vlt
