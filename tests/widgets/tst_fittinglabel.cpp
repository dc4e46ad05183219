#include "widgets/fittinglabel.h"
#include "widgets/formstyle.h"

#include <QTest>

namespace {

const QString Paragraph = QStringLiteral(
    "You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel "
    "shades and fine art.");

} // namespace

// A fitting label asks for what QLabel itself needs to show its text whole, measured its own way: on
// one line, or wrapped at the width its layout gives it.
class TestFittingLabel : public QObject
{
    Q_OBJECT

private slots:
    void measuresAsTheLabelShows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::newRow("a value") << QStringLiteral("Gracious , Beauty, Peaceful, Harmony")
                                 << FormStyle::verdana(8.25);
        QTest::newRow("a bold caption")
            << QStringLiteral("Design Other Favourite Colors") << FormStyle::verdana(8.25, true);
        QTest::newRow("a link") << QStringLiteral("Read the Scorpio reading")
                                << FormStyle::verdana(8.25, true, true);
        QTest::newRow("accents and a tab")
            << QStringLiteral("Stichworte zur Einrichtung\tÄÖÜ") << FormStyle::verdana(12);
    }

    void measuresAsTheLabelShows()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QLabel plain(text);
        FittingLabel measured(text, nullptr);
        for (QLabel* label : {&plain, static_cast<QLabel*>(&measured)})
            label->setFont(font);

        QCOMPARE(measured.sizeHint(), plain.sizeHint());
        QCOMPARE(measured.minimumSizeHint(), plain.sizeHint());

        // A new text is measured afresh.
        plain.setText(text + text);
        measured.setText(text + text);
        QCOMPARE(measured.sizeHint(), plain.sizeHint());
    }

    // Wrapped, as tall as QLabel needs at each width, and no wider than its least size, which its
    // layout gives it.
    void wrapsAsTheLabelShows_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("the design's box") << 597;
        QTest::newRow("narrower") << 200;
        QTest::newRow("one word a line") << 40;
        QTest::newRow("all on one line") << 2000;
    }

    void wrapsAsTheLabelShows()
    {
        QFETCH(int, width);
        QLabel plain(Paragraph);
        FittingLabel measured(Paragraph, nullptr);
        plain.setWordWrap(true);
        measured.wrapInBox({597, 29});
        for (QLabel* label : {&plain, static_cast<QLabel*>(&measured)})
            label->setFont(FormStyle::verdana(8.25));

        QCOMPARE(measured.heightForWidth(width), std::max(29, plain.heightForWidth(width)));
        QCOMPARE(measured.sizeHint(), QSize(597, 29));
    }
};

QTEST_MAIN(TestFittingLabel)
#include "tst_fittinglabel.moc"
