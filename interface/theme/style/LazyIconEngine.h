#pragma once

#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <optional>

namespace vlt {

// An icon whose pictures are made the first time something draws or measures it, for icons
// that are set at start but rarely shown.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon& icon();

    std::function<QIcon()> make_;
    std::optional<QIcon> made_;
};

}  // namespace vlt
