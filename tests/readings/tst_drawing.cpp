#include "readings/drawing.h"
#include "signs/signcatalogue.h"

#include <algorithm>
#include <cstdlib>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// An image of that size at that resolution, white.
QImage paper(QSize size, int dotsPerInch)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// How far apart two pictures of one size are at their farthest, in shades of a colour channel.
int shadesApart(const QImage& one, const QImage& other)
{
    int apart = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            apart = std::max({apart, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return apart;
}

} // namespace

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    // A recording plays back to the pixels that the drawing itself gives, wherever it lands: on a page
    // of any resolution, in a frame of another shape (as large as fits, centred), at a place between
    // pixels. On a page of another resolution than the screen's it may come within two shades instead,
    // as playing back undoes the change of resolution in floating point.
    void aRecordingDrawsAsItsDrawing_data()
    {
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<Qt::AspectRatioMode>("mode");
        QTest::addColumn<int>("shades");
        const QString leo = findSign(QStringLiteral("Leo"))->picture();
        QTest::newRow("screen") << leo << 96 << QRectF(0, 0, 200, 200) << Qt::IgnoreAspectRatio << 0;
        QTest::newRow("printed picture")
            << leo << 150 << QRectF(30, 40, 312.5, 312.5) << Qt::KeepAspectRatio << 2;
        QTest::newRow("wide frame") << leo << 150 << QRectF(10.25, 20.5, 300, 180) << Qt::KeepAspectRatio
                                    << 2;
        QTest::newRow("tall frame, stretched") << findSign(QStringLiteral("Aquarius"))->picture() << 300
                                               << QRectF(5, 5, 120, 260) << Qt::IgnoreAspectRatio << 2;
        QTest::newRow("small") << findSign(QStringLiteral("Pisces"))->picture() << 72 << QRectF(3, 3, 48, 48)
                               << Qt::IgnoreAspectRatio << 2;
    }

    void aRecordingDrawsAsItsDrawing()
    {
        QFETCH(QString, drawing);
        QFETCH(int, dotsPerInch);
        QFETCH(QRectF, frame);
        QFETCH(Qt::AspectRatioMode, mode);
        QFETCH(int, shades);
        QImage played = paper(QSize(360, 300), dotsPerInch);
        QImage drawn = played;
        const QPicture recording = Drawing::recording(drawing);
        QVERIFY(!recording.isNull());

        {
            QPainter painter(&played);
            Drawing::play(painter, recording, frame, mode);
        }
        {
            QPainter painter(&drawn);
            QSvgRenderer svg(drawing);
            svg.setAspectRatioMode(mode);
            svg.render(&painter, frame);
        }
        QVERIFY(shadesApart(played, drawn) <= shades);
        QVERIFY(played != paper(played.size(), dotsPerInch));
    }

    // In a PDF a picture stays the drawing's shapes, not pixels.
    void aRecordingStaysADrawingInAPdf()
    {
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&pdf);
            QPainter painter(&writer);
            Drawing::play(painter, Drawing::recording(findSign(QStringLiteral("Leo"))->picture()),
                          QRectF(0, 0, 2000, 2000), Qt::KeepAspectRatio);
        }
        QVERIFY(pdf.data().contains("/Shading"));
        QVERIFY(!pdf.data().contains("/Subtype /Image"));
    }

    void aDrawingWithoutARecordingDrawsNothing()
    {
        QVERIFY(Drawing::recording(QStringLiteral(":/signs/ophiuchus.svg")).isNull());
        QVERIFY(Drawing::render(QStringLiteral(":/signs/ophiuchus.svg"), QSize(20, 20)).isNull());
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
