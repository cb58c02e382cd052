#pragma once

#include <QWidget>

namespace vlt {

// A thin bar under a text field whose filled width shows how much of the
// field's length limit is used.
class LengthBar : public QWidget {
    Q_OBJECT
public:
    explicit LengthBar(int limit, QWidget* parent = nullptr);

    void setLength(int length);

    // The filled part in pixels: length / limit of the full width, never more.
    int filledWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int limit_;
    int length_ = 0;
};

}  // namespace vlt
