#include "readings/drawing.h"
#include "signs/signcatalogue.h"
#include "widgets/artwork.h"
#include "windowfixture.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>

namespace {

// A picture that drew anything at all has more than one colour.
bool hasDrawing(const QImage& image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void everySignPictureIsDrawn_data()
    {
        QTest::addColumn<QString>("drawing");
        for (const Sign& sign : signs())
            QTest::addRow("%s", sign.name) << sign.picture();
    }

    void everySignPictureIsDrawn()
    {
        QFETCH(QString, drawing);
        const QPixmap picture = SignPicture::draw(drawing);
        QCOMPARE(picture.size(), QSize(200, 200));
        QVERIFY(hasDrawing(picture.toImage()));
    }

    void aMissingDrawingGivesNoPicture()
    {
        QVERIFY(SignPicture::draw(QStringLiteral(":/signs/ophiuchus.svg")).isNull());
    }

    // The copies drawn when the program was built stand in for the drawings; a stale or misnamed copy
    // would show another picture, or quietly cost the drawing time again.
    void picturesDrawnAheadMatchTheDrawings_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("size");
        for (const Sign& sign : signs())
            QTest::addRow("%s", sign.name) << sign.picture() << SignPicture::Size;
        for (const int side : {16, 32, 64, 128})
            QTest::addRow("icon %d", side) << QStringLiteral(":/icon/halcyra.svg") << QSize(side, side);
    }

    void picturesDrawnAheadMatchTheDrawings()
    {
        QFETCH(QString, drawing);
        QFETCH(QSize, size);
        const QResource drawnAhead(Drawing::drawnAheadPath(drawing, size));
        QVERIFY(drawnAhead.isValid());

        const QImage copy = Drawing::fromDrawnAheadBytes(drawnAhead.uncompressedData(), size);
        QVERIFY(!copy.isNull());
        QCOMPARE(copy, Drawing::render(drawing, size));
    }

    // The program plays back what the build recorded of each drawing, to the very pixels the drawing
    // itself gives at every size the windows show it at.
    void recordingsDrawAsTheirDrawings_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("devicePixelRatio");
        for (const Sign& sign : signs()) {
            QTest::addRow("%s", sign.name) << sign.picture() << SignPicture::Size << 1.0;
            QTest::addRow("%s, high density", sign.name) << sign.picture() << SignPicture::Size << 2.0;
        }
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("icon %d", side)
                << QStringLiteral(":/icon/halcyra.svg") << QSize(side, side) << 1.0;
    }

    void recordingsDrawAsTheirDrawings()
    {
        QFETCH(QString, drawing);
        QFETCH(QSize, size);
        QFETCH(qreal, devicePixelRatio);
        QSvgRenderer svg(drawing);
        QVERIFY(svg.isValid());
        QImage drawn(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(devicePixelRatio);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter, QRectF(QPointF(0, 0), size));
        painter.end();

        QCOMPARE(Drawing::render(drawing, size, devicePixelRatio), drawn);
    }

    // Sizes that were not drawn ahead, and every size on a high-density screen, are drawn when asked for.
    void otherSizesAreDrawnWhenAskedFor()
    {
        const QPixmap icon = Artwork::programIcon().pixmap(48, 48);
        QCOMPARE(icon.size(), QSize(48, 48));
        QVERIFY(hasDrawing(icon.toImage()));

        const QPixmap sharp = SignPicture::draw(QStringLiteral(":/signs/aries.svg"), 2.0);
        QCOMPARE(sharp.size(), SignPicture::Size * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 Drawing::render(QStringLiteral(":/signs/aries.svg"), SignPicture::Size, 2.0));
    }

    // The icon keeps a few sizes drawn; any size asked for after many others is drawn as it was at first.
    void theIconDrawsEverySizeAlike()
    {
        const QIcon icon = Artwork::programIcon();
        const QImage first = icon.pixmap(20, 20).toImage();
        for (int side = 21; side < 40; ++side)
            QCOMPARE(icon.pixmap(side, side).size(), QSize(side, side));
        QCOMPARE(icon.pixmap(20, 20).toImage(), first);
        QVERIFY(hasDrawing(first));
    }

    void everyWindowCarriesTheProgramIcon()
    {
        const QIcon icon = Artwork::programIcon();
        QVERIFY(hasDrawing(icon.pixmap(32, 32).toImage()));

        WindowFixture fixture;
        for (QWidget* window : {static_cast<QWidget*>(fixture.load<frmMain>()),
                                static_cast<QWidget*>(fixture.load<frmHalcyraResult>())})
            QCOMPARE(window->windowIcon().pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
