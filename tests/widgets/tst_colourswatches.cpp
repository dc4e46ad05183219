#include "widgets/colourswatches.h"
#include "widgets/formstyle.h"

#include <algorithm>
#include <functional>
#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace {

const QColor Burgundy(128, 0, 32);
const QColor Pearl(234, 224, 200);

// A black page with a value on it, and its swatches.
struct Page
{
    QWidget page;
    QLabel* value = new QLabel(QStringLiteral("Burgundy , Pearl"), &page);
    ColourSwatches* swatches = new ColourSwatches(value);

    Page()
    {
        FormStyle::setBackground(&page, FormStyle::Black);
        page.resize(400, 120);
        value->move(20, 40);
        value->adjustSize();
        swatches->setColours({{Burgundy, QStringLiteral("Burgundy")}, {Pearl, QStringLiteral("Pearl")}});
        page.show();
    }

    QColor shownAt(QPoint point) { return page.grab().toImage().pixelColor(point); }
};

// What a screen reader finds below an element: the names of the elements that show.
void collectShown(QAccessibleInterface* element, QStringList& found)
{
    if (!element || element->state().invisible)
        return;
    found << element->text(QAccessible::Name) + u'|' + element->text(QAccessible::Description);
    for (int i = 0; i < element->childCount(); ++i)
        collectShown(element->child(i), found);
}

} // namespace

class TestColourSwatches : public QObject
{
    Q_OBJECT

private slots:
    // Each swatch is its colour inside a light border, after the value in its reading direction, the
    // first nearest it, and has its colour's name as its tip where the pointer rests on it.
    void eachSwatchShowsItsColourAndName_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void eachSwatchShowsItsColourAndName()
    {
        QFETCH(Qt::LayoutDirection, direction);
        Page shown;
        shown.page.setLayoutDirection(direction);
        // With room on either side of it.
        shown.value->move(150, 40);
        QVERIFY(QTest::qWaitForWindowExposed(&shown.page));
        const QList<QRect> rects = shown.swatches->swatchRects();
        QCOMPARE(rects.size(), 2);
        const QStringList names{QStringLiteral("Burgundy"), QStringLiteral("Pearl")};
        const QList<QColor> colours{Burgundy, Pearl};
        for (qsizetype c = 0; c < rects.size(); ++c) {
            const QRect before = c == 0 ? shown.value->geometry() : rects[c - 1];
            QVERIFY(direction == Qt::LeftToRight ? rects[c].left() > before.right() + 1
                                                 : rects[c].right() < before.left() - 1);
            QCOMPARE(rects[c].center().y(), rects[0].center().y());
            QCOMPARE(shown.shownAt(rects[c].center()), colours[c]);
            QCOMPARE(shown.shownAt(rects[c].topLeft()), FormStyle::LightGrey);
            QCOMPARE(shown.shownAt(rects[c].bottomRight()), FormStyle::LightGrey);

            QWidget* under = shown.page.childAt(rects[c].center());
            QVERIFY(under);
            QHelpEvent tip(QEvent::ToolTip, under->mapFrom(&shown.page, rects[c].center()),
                           shown.page.mapToGlobal(rects[c].center()));
            QApplication::sendEvent(under, &tip);
            QCOMPARE(QToolTip::text(), names[c]);
        }
        QToolTip::hideText();
    }

    // The swatches go where the value goes, and show only while it does; where they were, the page
    // shows again.
    void theSwatchesFollowTheValue_data()
    {
        QTest::addColumn<std::function<void(Page&)>>("change");
        QTest::addColumn<int>("shown");
        QTest::newRow("longer text") << std::function<void(Page&)>([](Page& page) {
            page.value->setText(QStringLiteral("Burgundy , Pearl and more"));
            page.value->adjustSize();
        }) << 2;
        QTest::newRow("moved") << std::function<void(Page&)>([](Page& page) { page.value->move(30, 80); })
                               << 2;
        QTest::newRow("larger font") << std::function<void(Page&)>([](Page& page) {
            QFont font = page.value->font();
            font.setPointSize(font.pointSize() * 2);
            page.value->setFont(font);
            page.value->adjustSize();
        }) << 2;
        QTest::newRow("one colour") << std::function<void(Page&)>([](Page& page) {
            page.swatches->setColours({{Burgundy, QStringLiteral("Burgundy")}});
        }) << 1;
        QTest::newRow("none") << std::function<void(Page&)>([](Page& page) { page.swatches->setColours({}); })
                              << 0;
        QTest::newRow("hidden") << std::function<void(Page&)>([](Page& page) { page.value->hide(); }) << 0;
        QTest::newRow("shown again") << std::function<void(Page&)>([](Page& page) {
            page.value->hide();
            page.value->show();
        }) << 2;
    }

    void theSwatchesFollowTheValue()
    {
        QFETCH(std::function<void(Page&)>, change);
        QFETCH(int, shown);
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        const QList<QRect> before = page.swatches->swatchRects();

        change(page);

        const QList<QRect> after = page.swatches->swatchRects();
        const QList<QColor> colours{Burgundy, Pearl};
        for (qsizetype c = 0; c < shown; ++c) {
            QVERIFY(after[c].left() > page.value->geometry().right());
            QVERIFY(qAbs(after[c].center().y() - page.value->geometry().center().y()) <= 1);
            QCOMPARE(page.shownAt(after[c].center()), colours[c]);
        }
        for (const QRect& was : before) {
            const bool stillASwatch = std::any_of(after.cbegin(), after.cbegin() + shown,
                                                  [&was](const QRect& now) { return now.intersects(was); });
            if (!stillASwatch && !page.value->geometry().contains(was.center()))
                QCOMPARE(page.shownAt(was.center()), FormStyle::Black);
        }
    }

    // A layout that holds the value keeps room after it for as many swatches as it has, in either
    // direction, so that whatever the layout places next stays clear of them.
    void aLayoutKeepsRoomForTheSwatches_data() { eachSwatchShowsItsColourAndName_data(); }

    void aLayoutKeepsRoomForTheSwatches()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QWidget row;
        row.setLayoutDirection(direction);
        auto* value = new QLabel(QStringLiteral("Burgundy"), &row);
        auto* swatches = new ColourSwatches(value);
        auto* next = new QLabel(QStringLiteral("next"), &row);
        auto* layout = new QHBoxLayout(&row);
        layout->setSpacing(0);
        layout->addWidget(value);
        layout->addItem(swatches->makeRoom());
        layout->addWidget(next);
        layout->addStretch();
        swatches->setColours({{Burgundy, QStringLiteral("Burgundy")}});
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        const int nextAtFirst = next->x();

        swatches->setColours({{Burgundy, QStringLiteral("Burgundy")},
                              {Pearl, QStringLiteral("Pearl")},
                              {FormStyle::Black, QStringLiteral("Black")}});

        QTRY_VERIFY(next->x() != nextAtFirst);
        for (const QRect& swatch : swatches->swatchRects()) {
            QVERIFY(!swatch.intersects(value->geometry()));
            QVERIFY(!swatch.intersects(next->geometry()));
        }
    }

    // A value that goes takes its swatches with it; a page that goes takes both.
    void theSwatchesGoWithTheirValue()
    {
        Page page;
        QCOMPARE(page.page.findChildren<QWidget*>().size(), 3);
        delete page.value;
        QVERIFY(page.page.findChildren<QWidget*>().isEmpty());
    }

    // As if painted on the page itself: whatever else lies on the page comes in front of a swatch.
    void otherWidgetsOfThePageComeInFront()
    {
        Page page;
        const QRect first = page.swatches->swatchRects().constFirst();
        page.swatches->setColours({});
        auto* cover = new QWidget(&page.page);
        FormStyle::setBackground(cover, FormStyle::White);
        cover->setGeometry(first.adjusted(-2, -2, 2, 2));
        cover->show();
        page.swatches->setColours({{Pearl, QStringLiteral("Pearl")}});
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));

        QCOMPARE(page.shownAt(first.center()), FormStyle::White);
    }

    // The colours are read out as the value's text; a screen reader finds nothing more for the swatches,
    // not even their tips.
    void aScreenReaderFindsNoSwatch()
    {
        Page page;
        QVERIFY(QTest::qWaitForWindowExposed(&page.page));
        QStringList found;
        collectShown(QAccessible::queryAccessibleInterface(&page.page), found);

        Page bare;
        bare.swatches->setColours({});
        QStringList foundWithout;
        collectShown(QAccessible::queryAccessibleInterface(&bare.page), foundWithout);

        QCOMPARE(found, foundWithout);
        QVERIFY(found.contains(QStringLiteral("Burgundy , Pearl|")));
    }
};

QTEST_MAIN(TestColourSwatches)
#include "tst_colourswatches.moc"
