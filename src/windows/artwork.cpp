#include "artwork.h"

#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

namespace Artwork {

QPixmap render(const QString& path, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

QIcon programIcon()
{
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            sizes.addPixmap(render(QStringLiteral(":/icon/halcyra.svg"), QSize(side, side)));
        return sizes;
    }();
    return icon;
}

} // namespace Artwork

namespace SignImageList {

QString key(int number)
{
    static const QStringList keys{
        QStringLiteral("aries"),     QStringLiteral("taurus"),   QStringLiteral("gemini"),
        QStringLiteral("cancer"),    QStringLiteral("leo"),      QStringLiteral("virgo"),
        QStringLiteral("libra"),     QStringLiteral("scorpio"),  QStringLiteral("sagittarius"),
        QStringLiteral("capricorn"), QStringLiteral("aquarius"), QStringLiteral("pisces"),
    };
    return keys.value(number - 1);
}

QPixmap picture(int number, qreal devicePixelRatio)
{
    const QString name = key(number);
    if (name.isEmpty())
        return {};
    return Artwork::render(QStringLiteral(":/signs/%1.svg").arg(name), PictureSize, devicePixelRatio);
}

} // namespace SignImageList
