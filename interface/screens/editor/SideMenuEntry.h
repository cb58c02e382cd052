#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace vlt {

class Theme;

// One entry of the editor's side menu: a round icon and, to its right, a label that
// shows as much of itself as the menu's current label width allows. The icon's disc
// turns the secondary colour while the entry is active, under the pointer or focused.
class SideMenuEntry : public QAbstractButton {
    Q_OBJECT
public:
    SideMenuEntry(const Theme& theme, QStringView icon, const QString& label, QWidget* parent = nullptr);

    void setActive(bool active);
    bool isActive() const { return active_; }

    // How much of the label shows, in pixels: 0 shows the icon alone.
    void setLabelWidth(int width);
    int labelWidth() const { return labelWidth_; }

    // The width the whole label needs.
    int fullLabelWidth() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap icon_;
    bool active_ = false;
    bool hovered_ = false;
    int labelWidth_ = 0;
};

}  // namespace vlt
