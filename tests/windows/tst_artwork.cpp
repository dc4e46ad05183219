#include "programfixture.h"
#include "windows/artwork.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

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
        QTest::addColumn<int>("number");
        for (int number = 1; number <= 12; ++number)
            QTest::addRow("%s", qPrintable(SignImageList::key(number))) << number;
    }

    void everySignPictureIsDrawn()
    {
        QFETCH(int, number);
        const QPixmap picture = SignImageList::picture(number);
        QCOMPARE(picture.size(), QSize(200, 200));
        QVERIFY(hasDrawing(picture.toImage()));
    }

    void numbersOutsideTheListGiveNoPicture()
    {
        QVERIFY(SignImageList::picture(0).isNull());
        QVERIFY(SignImageList::picture(13).isNull());
        QVERIFY(SignImageList::key(13).isEmpty());
    }

    void everyWindowCarriesTheProgramIcon()
    {
        const QIcon icon = Artwork::programIcon();
        QVERIFY(hasDrawing(icon.pixmap(32, 32).toImage()));

        ProgramFixture fixture;
        for (QWidget* window : {static_cast<QWidget*>(fixture.program.forms().form<frmMain>()),
                                static_cast<QWidget*>(fixture.program.forms().form<frmHalcyraResult>())})
            QCOMPARE(window->windowIcon().pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
