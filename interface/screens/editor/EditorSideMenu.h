#pragma once

#include <QFrame>
#include <array>

class QVariantAnimation;

namespace vlt {

class SideMenuEntry;
class Theme;

// The editor's side menu: a full-height column of four round-icon entries over the left
// edge of the content. While expanded, the labels widen to at most 16 characters over
// 0.2 s and the menu turns more opaque; collapsed, only the icons show.
class EditorSideMenu : public QFrame {
    Q_OBJECT
public:
    enum class Entry { Preview, Settings, Save, Back };

    EditorSideMenu(const Theme& theme, QWidget* parent = nullptr);

    SideMenuEntry* entry(Entry which) const { return entries_[static_cast<std::size_t>(which)]; }

    void setExpanded(bool expanded);
    bool isExpanded() const { return expanded_; }
    // The labels' current width in pixels (it moves during the 0.2 s widening).
    int labelWidth() const { return labelWidth_; }
    // The widest the labels get: their own width, at most 16 characters.
    int expandedLabelWidth() const;

    // The width the menu wants at its current label width.
    int preferredWidth() const;

signals:
    void triggered(vlt::EditorSideMenu::Entry entry);
    // The pointer entered (true) or left (false) the menu, or the keyboard focus did.
    void attentionChanged(bool present);
    // The labels' width moved: the menu wants preferredWidth().
    void widthChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLabelWidth(int width);
    void reportAttention();

    std::array<SideMenuEntry*, 4> entries_{};
    QVariantAnimation* widening_;
    bool expanded_ = false;
    bool pointerInside_ = false;
    int labelWidth_ = 0;
};

}  // namespace vlt
