#include "artwork.h"

#include "readings/drawing.h"

#include <QCache>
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

    QIconEngine* clone() const override { return new DrawingIconEngine(m_path); }
    QString key() const override { return QStringLiteral("HalcyraDrawing"); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        const std::pair key(size.width(), size.height());
        if (const QPixmap* drawn = m_drawn.object(key))
            return *drawn;
        const QPixmap drawn = Artwork::render(m_path, size);
        m_drawn.insert(key, new QPixmap(drawn));
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state));
    }

private:
    // The X window system asks for four sizes, a desktop's task bar or window switcher for a few more;
    // the sizes used least recently beyond those are let go, and drawn again should they come back.
    static constexpr qsizetype KeptSizes = 8;

    QString m_path;
    QCache<std::pair<int, int>, QPixmap> m_drawn{KeptSizes};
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
