#include "artwork.h"

#include "readings/drawing.h"

#include <map>
#include <QIconEngine>
#include <QPainter>
#include <QResource>

namespace {

// A drawing as an icon of any size, drawn when a size is first asked for. Like Qt's own scalable icons
// it offers no fixed sizes, so the X window system asks for the four it uses. Every new window hands
// the X server the icon in each size offered; with seven sizes up to 256 pixels, drawing and handing
// them over cost more than creating the window itself.
class DrawingIconEngine : public QIconEngine
{
public:
    explicit DrawingIconEngine(QString path)
        : m_path(std::move(path))
    {}

    QIconEngine* clone() const override { return new DrawingIconEngine(*this); }
    QString key() const override { return QStringLiteral("HalcyraDrawing"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        const std::pair key(size.width(), size.height());
        auto drawn = m_drawn.find(key);
        if (drawn == m_drawn.end())
            drawn = m_drawn.emplace(key, Artwork::render(m_path, size)).first;
        return drawn->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

private:
    QString m_path;
    std::map<std::pair<int, int>, QPixmap> m_drawn;
};

} // namespace

namespace Artwork {

QPixmap render(const QString& path, QSize size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    const QResource drawnAhead(Drawing::drawnAheadPath(path, pixels));
    QImage image = drawnAhead.isValid() ? Drawing::fromDrawnAheadBytes(drawnAhead.uncompressedData(), pixels)
                                        : Drawing::render(path, size, devicePixelRatio);
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon()
{
    static const QIcon icon(new DrawingIconEngine(QStringLiteral(":/icon/halcyra.svg")));
    return icon;
}

} // namespace Artwork

namespace SignPicture {

QPixmap draw(const QString& drawing, qreal devicePixelRatio)
{
    return Artwork::render(drawing, Size, devicePixelRatio);
}

} // namespace SignPicture
