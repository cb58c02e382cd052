#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringView>

namespace vlt {

// Geometry of the research tree, in pixels.
inline constexpr int RESEARCH_BOX_SIZE = 84;    // least width and height of a box's content
inline constexpr int RESEARCH_GRID_STEP = 102;  // one grid position: a box plus its margin of 18
inline constexpr int RESEARCH_AREA_INSET = 24;  // the grid's first position, and the area's inner spacing
inline constexpr int RESEARCH_BOX_BORDER = 2;
inline constexpr int RESEARCH_BOX_IMAGE_PX = 46;
inline constexpr int RESEARCH_BOLD_LABEL_PX = 30;  // a text label's first line
inline constexpr int RESEARCH_TAIL_LABEL_PX = 24;  // its last three characters

// What a box shows as its picture.
struct ResearchBoxImage {
    enum class Kind { None, Package, Research };
    Kind kind = Kind::None;
    QString name;  // a package image value ("DIP14") or a research image stem ("cpu")

    friend bool operator==(const ResearchBoxImage&, const ResearchBoxImage&) = default;
};

// The `y` a category's entries take when their own is 0, negative or missing.
double defaultResearchY(QStringView category);

// The grid row of an entry: its `y`, or its category's default, less one.
double researchBoxRow(double y, QStringView category);
// The grid column of an entry: its `x` less one.
double researchBoxColumn(double x);
// The top-left corner of a box at a row and column, from the drawing area's top-left corner.
QPointF researchBoxPosition(double row, double column);
// The outer size of a box (border included) whose content needs `contentWidth`.
QSizeF researchBoxSize(qreal contentWidth);
// Where a box at a row and column stands, border included, when its content needs `contentWidth`.
QRectF researchBoxRect(double row, double column, qreal contentWidth);

// The short label of an entry: "DIP14" for a package name, "200kHz" for a clock, else the category.
QString researchBoxLabel(QStringView name, QStringView category);
// The picture of a box: the given package image, else one chosen from the name and category.
// An empty `img` counts as none.
ResearchBoxImage researchBoxImage(QStringView img, QStringView name, QStringView category, double year);
// The pixel size of the label under a picture: shorter labels are larger.
int researchLabelPixelSize(QStringView label);
// The two lines of a label shown without a picture: all but its last three characters, then those.
struct ResearchTextLabel {
    QString bold;
    QString tail;
};
ResearchTextLabel splitResearchTextLabel(const QString& label);

// The five tooltip lines of an entry, numbers in their shortest decimal form.
QString researchTooltipText(QStringView name, double cost, double resPoints, double x, double y, double xp,
                            double year);

}  // namespace vlt
