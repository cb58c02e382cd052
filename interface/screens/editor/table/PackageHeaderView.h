#pragma once

#include <QHeaderView>
#include <QString>

namespace vlt {

class Theme;

// The table's title row: titles centred on the primary colour, curved outer top corners, the
// sort triangle after the title of the sorted column, sortable titles highlighted under the
// pointer with a hand cursor. The keyboard reaches it with Tab: Left and Right (Home, End) move
// among the sortable titles, the one with the focus lit as under the pointer, and Enter or
// Space clicks it.
class PackageHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit PackageHeaderView(const Theme& theme, QWidget* parent = nullptr);

    // The column whose triangle shows, -1 for none.
    void setSortMark(int column, bool descending);
    int sortMarkColumn() const { return sortColumn_; }
    bool sortMarkDescending() const { return sortDescending_; }
    int hoverSection() const { return hoverSection_; }
    // The sortable title the keyboard is on, lit while the header has the focus.
    int focusSection() const { return focusSection_; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHoverSection(int section);
    void setFocusSection(int section);
    void announceFocusSection();
    // The sortable section `steps` sortable sections away from `from`, stopping at the ends.
    int sortableSectionFrom(int from, int steps) const;

    const Theme& theme_;
    int sortColumn_ = -1;
    bool sortDescending_ = false;
    int hoverSection_ = -1;
    int focusSection_ = -1;
};

}  // namespace vlt
