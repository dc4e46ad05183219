/*
 * Qt Test cases for the reading window frmHalcyraResult. Each slot builds a WindowFixture, loads a
 * window through it, and drives it with ResultWindow, which finds the tab strip and the two page
 * frames by object name and then shows the window. The slots check which page is visible after
 * clicks and Ctrl+Tab, the keyboard focus order, the cusp note and its link to the other sign, and
 * where the trait boxes are scrolled to. They also check that labels fit, that colour swatches
 * appear in a grabbed image, and that right to left layout mirrors the pages. Because
 * rightToLeftMirrorsThePages changes the application-wide layout direction, cleanup sets it back
 * after every slot.
 */
#include "signs/signcatalogue.h"
#include "timezone.h"
#include "widgets/colourswatches.h"
#include "widgets/formstyle.h"
#include "windowfixture.h"
#include "windows/frmhalcyraresult.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QtMath>
#include <QToolTip>

namespace {

// Keeps pointers to the window and to three of its controls, looked up once by object name; it has
// no destructor, so it never deletes them.
struct ResultWindow
{
    frmHalcyraResult* window;
    // Index 0 of this strip shows fraDesign and index 1 shows fraSunSign, as opensOnTheDesignPage
    // and the swatch tests rely on.
    QTabBar* TS;
    QWidget* fraDesign;
    QWidget* fraSunSign;

    // The controls are looked up before the window is shown. traitsShowTheirBeginning builds a
    // second ResultWindow around the same window, which only shows it again.
    explicit ResultWindow(frmHalcyraResult* result)
        : window(result)
        , TS(WindowFixture::control<QTabBar>(result, QStringLiteral("TS")))
        , fraDesign(WindowFixture::control<QWidget>(result, QStringLiteral("fraDesign")))
        , fraSunSign(WindowFixture::control<QWidget>(result, QStringLiteral("fraSunSign")))
    {
        // The window must be shown here, because visiblePage relies on isVisible, and isVisible is
        // false for every child of a hidden window.
        window->show();
    }

    // Presses the mouse at the centre of the tab's rectangle, so the tab bar handles a real click
    // as a user's would instead of a direct setCurrentIndex.
    void clickTab(int index) { QTest::mouseClick(TS, Qt::LeftButton, {}, TS->tabRect(index).center()); }

    // The page the user sees: exactly one of the two.
    QString visiblePage() const
    {
        // When both frames report the same visibility, a sentinel string comes back. No data row
        // expects it, so QCOMPARE fails and prints a readable value.
        if (fraDesign->isVisible() == fraSunSign->isVisible())
            return QStringLiteral("both or neither");
        return fraDesign->isVisible() ? QStringLiteral("design") : QStringLiteral("sun sign");
    }
};

// Sets the reading before the window is shown. readingOf's result is dereferenced, so sign must be
// the English name of a catalogued sign.
ResultWindow showReading(WindowFixture& fixture, const QString& sign)
{
    auto* window = fixture.load<frmHalcyraResult>();
    window->setReading(*readingOf(sign));
    return ResultWindow(window);
}

// The colour of a point of a page as the window shows it.
QColor shownColour(const QImage& shown, const QWidget* window, const QWidget* page, QPointF point)
{
    // Maps the page point into window coordinates and scales it by the image's device pixel ratio,
    // because grab() returns device pixels. For example, point (10, 4) on a page at (20, 30) with
    // ratio 2 becomes (60, 68), which is floored to a pixel.
    const QPointF inShown = (point + page->mapTo(window, QPoint(0, 0))) * shown.devicePixelRatio();
    return shown.pixelColor(qFloor(inShown.x()), qFloor(inShown.y()));
}

} // namespace

class TestResultWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs cleanup after every test function, even one that failed partway, so a right to
    // left direction never carries into the next slot.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void opensOnTheDesignPage()
    {
        WindowFixture fixture;
        ResultWindow result(fixture.load<frmHalcyraResult>());

        QCOMPARE(result.TS->count(), 2);
        QCOMPARE(result.TS->tabText(0), QStringLiteral("Halcyra Details"));
        QCOMPARE(result.TS->tabText(1), QStringLiteral("Sun Sign Details"));
        QCOMPARE(result.TS->currentIndex(), 0);
        QCOMPARE(result.visiblePage(), QStringLiteral("design"));
        // The tab strip, not a page control, has the first focus.
        QCOMPARE(result.window->focusWidget(), result.TS);
    }

    // On the cusp the first page says so and offers the other sign, after the tabs in the keyboard's
    // order; off the cusp nothing new shows.
    void aReadingOnTheCuspSaysSo_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("link");
        // The note gives the moment in UTC and in local time. Under the "XST-2" zone set by the
        // test, local time is two hours ahead: 16:14 UTC is 18:14.
        QTest::newRow("on the cusp") << QDate(1990, 10, 23)
                                     << QStringLiteral(
                                            "Born on the cusp: the Sun moved from Libra into Scorpio on "
                                            "23 October 1990 at 16:14 UTC (18:14 here).")
                                     << QStringLiteral("Read the Scorpio reading");
        // Empty strings mark a row in which neither label may show.
        QTest::newRow("off the cusp") << QDate(1990, 2, 5) << QString() << QString();
    }

    void aReadingOnTheCuspSaysSo()
    {
        QFETCH(QDate, date);
        QFETCH(QString, note);
        QFETCH(QString, link);
        // The zone is set before the window loads, so the local time in the note uses this fixed
        // offset.
        useTimeZone("XST-2");
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        QSignalSpy otherSignRequested(window, &frmHalcyraResult::otherSignRequested);
        window->setReading(readingForBirthDate(date));
        ResultWindow result(window);

        auto* noteLabel = WindowFixture::control<QLabel>(window, QStringLiteral("lblCusp"));
        auto* linkLabel = WindowFixture::control<QLabel>(window, QStringLiteral("lblOtherSign"));
        if (note.isEmpty()) {
            // A missing label and a hidden one both pass.
            QVERIFY(!noteLabel || !noteLabel->isVisible());
            QVERIFY(!linkLabel || !linkLabel->isVisible());
            // With no link, the keyboard goes straight from the tab strip to cmdBack.
            QCOMPARE(WindowFixture::tabOrder(window).first(2), (QStringList{"TS", "cmdBack"}));
            return;
        }
        QVERIFY(noteLabel->isVisible() && linkLabel->isVisible());
        QCOMPARE(noteLabel->text(), note);
        QCOMPARE(linkLabel->text(), link);
        // The link's accessible description repeats the note, so a screen reader that lands on the
        // link also hears why it is offered.
        QCOMPARE(linkLabel->accessibleDescription(), note);
        QCOMPARE(WindowFixture::tabOrder(window).first(3), (QStringList{"TS", "lblOtherSign", "cmdBack"}));
        // Clicking the link only emits otherSignRequested. The next setReading stands in for the
        // program's answer to that signal.
        QVERIFY(WindowFixture::click(window, QStringLiteral("lblOtherSign")));
        QCOMPARE(otherSignRequested.count(), 1);

        // The other sign's reading of the same date, with the way back.
        window->setReading(readingForBirthDate(date).withOtherSign());
        QCOMPARE(WindowFixture::control<QLabel>(window, QStringLiteral("lblResult(0)"))->text(),
                 QStringLiteral("SCORPIO"));
        QCOMPARE(noteLabel->text(), note);
        // The note stays the same, and the link now points back to the first sign.
        QCOMPARE(linkLabel->text(), QStringLiteral("Read the Libra reading"));
        result.clickTab(1);
        // The link belongs to the first page, so it hides once tab 1 shows the sun sign page.
        QVERIFY(!linkLabel->isVisible());
    }

    void tabsSwitchThePages_data()
    {
        // The tab indexes clicked, in order.
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("page");
        // The keyboard goes down the page in view before it reaches the buttons below.
        QTest::addColumn<QStringList>("focusOrder");

        const QStringList design{"TS", "cmdBack", "cmdSave"};
        // The sun sign page has two trait boxes, which come in the keyboard order between the
        // strip and the buttons.
        const QStringList sunSign{"TS", "txtTraits(0)", "txtTraits(1)", "cmdBack", "cmdSave"};
        QTest::newRow("tab 2") << QList<int>{1} << QStringLiteral("sun sign") << sunSign;
        QTest::newRow("tab 2, then tab 1") << QList<int>{1, 0} << QStringLiteral("design") << design;
        // Clicking the tab already current leaves the page unchanged.
        QTest::newRow("tab 1 again") << QList<int>{0} << QStringLiteral("design") << design;
        QTest::newRow("tab 2 again") << QList<int>{1, 1} << QStringLiteral("sun sign") << sunSign;
    }

    void tabsSwitchThePages()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, page);
        QFETCH(QStringList, focusOrder);
        WindowFixture fixture;
        ResultWindow result(fixture.load<frmHalcyraResult>());

        for (const int tab : clicks)
            result.clickTab(tab);

        QCOMPARE(result.visiblePage(), page);
        // Only the leading names, as many as the row lists, are compared.
        QCOMPARE(WindowFixture::tabOrder(result.window).first(focusOrder.size()), focusOrder);
    }

    void keysSwitchThePages_data()
    {
        QTest::addColumn<int>("startTab");
        QTest::addColumn<QString>("startFocus");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("page");
        // A control on the page that goes gives the focus to the tab strip; any other keeps it.
        QTest::addColumn<QString>("focus");

        QTest::newRow("Ctrl+Tab") << 0 << "TS" << 1 << false << "sun sign"
                                  << "TS";
        // There are two tabs, so a second Ctrl+Tab wraps back to the design page.
        QTest::newRow("Ctrl+Tab twice") << 0 << "TS" << 2 << false << "design"
                                        << "TS";
        // Going backwards from the first page wraps to the sun sign page. cmdBack is not on the
        // page that goes, so it keeps the focus.
        QTest::newRow("Ctrl+Shift+Tab, from the first page") << 0 << "cmdBack" << 1 << true << "sun sign"
                                                             << "cmdBack";
        // The trait box leaves with its page, so the focus moves to TS.
        QTest::newRow("Ctrl+Shift+Tab, from a trait box") << 1 << "txtTraits(0)" << 1 << true << "design"
                                                          << "TS";
    }

    void keysSwitchThePages()
    {
        QFETCH(int, startTab);
        QFETCH(QString, startFocus);
        QFETCH(int, pressed);
        QFETCH(bool, backwards);
        QFETCH(QString, page);
        QFETCH(QString, focus);
        WindowFixture fixture;
        ResultWindow result(fixture.load<frmHalcyraResult>());
        // The test waits until the window is active, so setFocus and the key clicks act on an
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(result.window));
        result.clickTab(startTab);
        WindowFixture::control<QWidget>(result.window, startFocus)->setFocus();

        for (int press = 0; press < pressed; ++press) {
            // Each key goes to the widget that has the focus at that moment. The focus is read
            // again on every press because a switch can move it to TS.
            if (backwards)
                QTest::keyClick(result.window->focusWidget(), Qt::Key_Backtab,
                                Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(result.window->focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        }

        QCOMPARE(result.visiblePage(), page);
        QCOMPARE(result.window->focusWidget()->objectName(), focus);
    }

    void aNewWindowForgetsThePageOfTheLastOne()
    {
        WindowFixture fixture;
        ResultWindow first(fixture.load<frmHalcyraResult>());
        first.clickTab(1);
        // Closing does not have to delete the window. The next check makes sure load returns a new
        // object all the same.
        first.window->close();

        ResultWindow second(fixture.load<frmHalcyraResult>());

        QVERIFY(second.window != first.window);
        QCOMPARE(second.TS->currentIndex(), 0);
        QCOMPARE(second.visiblePage(), QStringLiteral("design"));
    }

    // A paragraph is shown from its start, with the caret there for a screen reader, even when the
    // window held another reading that had been scrolled down.
    void traitsShowTheirBeginning_data()
    {
        QTest::addColumn<QStringList>("signs");
        QTest::newRow("one reading") << QStringList{QStringLiteral("Leo")};
        QTest::newRow("a second reading") << QStringList{QStringLiteral("Aries"), QStringLiteral("Leo")};
    }

    // In the two-sign row, the second reading goes into the same window after the first reading's
    // boxes were scrolled to the end and their carets moved to the end. So the row proves that
    // setReading resets both.
    void traitsShowTheirBeginning()
    {
        QFETCH(QStringList, signs);
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        for (const QString& sign : signs) {
            window->setReading(*readingOf(sign));
            ResultWindow result(window);
            // The sun sign page is brought into view, where the trait boxes are.
            result.clickTab(1);
            for (int index : {0, 1}) {
                auto* box = WindowFixture::control<QPlainTextEdit>(
                    result.window, QStringLiteral("txtTraits(%1)").arg(index));
                QCOMPARE(box->verticalScrollBar()->value(), 0);
                QCOMPARE(box->textCursor().position(), 0);
                // The text must overflow, or a scroll value of 0 would prove nothing.
                QVERIFY(box->verticalScrollBar()->maximum() > 0);
                // Where the user leaves it for the next reading.
                box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
                box->moveCursor(QTextCursor::End);
            }
        }
    }

    // Every reading stays inside its window, and so does the sample a window shows before one: each
    // label is large enough for its text, a wrapping value fits its lines into its fixed height, and no
    // caption, value or picture runs past the edge of its page.
    void everyReadingFitsItsPages_data()
    {
        QTest::addColumn<QString>("sign");
        // An empty sign skips setReading, so this row checks the window as loaded.
        QTest::newRow("no reading") << QString();
        // One row per catalogued sign, named by its name and found by its English name.
        for (const Sign& catalogued : signs())
            QTest::newRow(catalogued.name) << catalogued.englishName();
    }

    void everyReadingFitsItsPages()
    {
        QFETCH(QString, sign);
        WindowFixture fixture;
        auto* window = fixture.load<frmHalcyraResult>();
        if (!sign.isEmpty())
            window->setReading(*readingOf(sign));
        ResultWindow result(window);

        for (const QWidget* page : {result.fraDesign, result.fraSunSign}) {
            const QList<QLabel*> labels = page->findChildren<QLabel*>();
            // A page with more than five labels cannot pass just by having lost its labels.
            QVERIFY(labels.size() > 5);
            for (const QLabel* label : labels) {
                const char* name = qPrintable(label->objectName());
                QVERIFY2(page->rect().contains(label->geometry()), name);
                if (label->wordWrap()) {
                    // heightForWidth at the current width gives the height the wrapped text needs.
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
                } else {
                    QVERIFY2(label->width() >= label->sizeHint().width(), name);
                    QVERIFY2(label->height() >= label->sizeHint().height(), name);
                }
            }
            // The swatches lie on the page where no caption, value, box or the picture does, which
            // would hide them.
            for (const ColourSwatches* swatches : page->findChildren<ColourSwatches*>()) {
                for (const QRect& swatch : swatches->swatchRects()) {
                    QVERIFY(page->rect().contains(swatch));
                    // Each direct child of the page must miss the swatch, unless it is a
                    // ColourSwatch whose geometry is exactly that swatch, that is, the swatch
                    // itself.
                    for (const QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        QVERIFY2(!control->geometry().intersects(swatch) ||
                                     (control->inherits("ColourSwatch") && control->geometry() == swatch),
                                 qPrintable(control->objectName()));
                }
            }
        }
    }

    // Beside each value that names colours, a swatch of each in the order named, with its name as its
    // tip, and a light border that shows even a black one on the black page.
    void swatchesShowTheColoursNamed_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QColor>>("colours");
        // Each row gives a value label, the colour names expected as tips in order, and the RGB
        // value expected at the centre of each swatch.
        QTest::newRow("Scorpio, lucky")
            << QStringLiteral("Scorpio") << QStringLiteral("lblResult(4)") << QStringList{"Burgundy", "Black"}
            << QList<QColor>{QColor(128, 0, 32), QColor(0, 0, 0)};
        QTest::newRow("Scorpio, other favourites")
            << QStringLiteral("Scorpio") << QStringLiteral("lblResult(13)") << QStringList{"Black", "White"}
            << QList<QColor>{QColor(0, 0, 0), QColor(255, 255, 255)};
        QTest::newRow("Cancer, favourite") << QStringLiteral("Cancer") << QStringLiteral("lblResult(12)")
                                           << QStringList{"Silver"} << QList<QColor>{QColor(192, 192, 192)};
        QTest::newRow("Cancer, other favourites")
            << QStringLiteral("Cancer") << QStringLiteral("lblResult(13)")
            << QStringList{"Perwinkle", "Pearl"}
            << QList<QColor>{QColor(204, 204, 255), QColor(234, 224, 200)};
        QTest::newRow("Leo, other favourites")
            << QStringLiteral("Leo") << QStringLiteral("lblResult(13)") << QStringList{"Red", "Purple"}
            << QList<QColor>{QColor(255, 0, 0), QColor(128, 0, 128)};
    }

    void swatchesShowTheColoursNamed()
    {
        QFETCH(QString, sign);
        QFETCH(QString, value);
        QFETCH(QStringList, names);
        QFETCH(QList<QColor>, colours);
        WindowFixture fixture;
        ResultWindow result = showReading(fixture, sign);
        auto* label = WindowFixture::control<QLabel>(result.window, value);
        QWidget* page = label->parentWidget();
        // Shows the tab of the page that holds the label, so the grab includes it.
        result.TS->setCurrentIndex(page == result.fraDesign ? 0 : 1);
        auto* swatches = label->findChild<ColourSwatches*>();
        QVERIFY(swatches);
        const QList<QRect> rects = swatches->swatchRects();
        QCOMPARE(rects.size(), names.size());

        const QImage shown = result.window->grab().toImage();
        for (qsizetype c = 0; c < rects.size(); ++c) {
            const QRectF swatch = rects[c];
            QCOMPARE(shownColour(shown, result.window, page, swatch.center()), colours[c]);
            // Half a pixel inside the top-left corner is the border, which is expected to be
            // FormStyle::LightGrey.
            QCOMPARE(shownColour(shown, result.window, page, swatch.topLeft() + QPointF(0.5, 0.5)),
                     FormStyle::LightGrey);
            // Swatch rectangles and the label's geometry are both in page coordinates. Each swatch
            // must start right of the label and be centred on it within one pixel.
            QVERIFY(swatch.left() > label->geometry().right());
            QVERIFY(qAbs(swatch.center().y() - QRectF(label->geometry()).center().y()) <= 1);

            // Sends a ToolTip help event to the widget under the swatch centre, then reads the tip
            // text that QToolTip shows.
            QHelpEvent tip(QEvent::ToolTip, rects[c].center(), page->mapToGlobal(rects[c].center()));
            QApplication::sendEvent(page->childAt(rects[c].center()), &tip);
            QCOMPARE(QToolTip::text(), names[c]);
        }
        // Hides the tip so it does not carry into the next row.
        QToolTip::hideText();
    }
    // Right to left the pages are their own mirror images: a value's swatches stand where the left to
    // right ones do, mirrored across the page, so that the first colour is again nearest its value, and
    // so does the sign's picture, whose drawing stays the right way round.
    void rightToLeftMirrorsThePages_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("control");
        QTest::newRow("lucky colour and its swatches") << "Scorpio"
                                                       << "lblResult(4)";
        QTest::newRow("design favourite and its swatch") << "Cancer"
                                                         << "lblResult(12)";
        QTest::newRow("other favourites and their swatches") << "Leo"
                                                             << "lblResult(13)";
        QTest::newRow("sign picture") << "Leo"
                                      << "picSunSign";
    }

    void rightToLeftMirrorsThePages()
    {
        QFETCH(QString, sign);
        QFETCH(QString, control);
        // What one layout direction shows: the page size, the control's rectangles, and for the
        // picture its image.
        struct Seen
        {
            QSize page;
            QList<QRect> places; // the control's, then its swatches' in the order of their colours
            QImage look;
        };
        // The direction is set before the fixture is built, so the window is laid out in it. Each
        // call loads its own window.
        const auto see = [&sign, &control](Qt::LayoutDirection direction) {
            QGuiApplication::setLayoutDirection(direction);
            WindowFixture fixture;
            ResultWindow result = showReading(fixture, sign);
            auto* shown = WindowFixture::control<QWidget>(result.window, control);
            const QWidget* page = shown->parentWidget();
            result.TS->setCurrentIndex(page == result.fraDesign ? 0 : 1);
            // places starts with the control's own geometry.
            Seen seen{page->size(), {shown->geometry()}, {}};
            if (const auto* swatches = shown->findChild<ColourSwatches*>())
                seen.places << swatches->swatchRects();
            // Only the picture is grabbed. For any other control, look stays null on both sides
            // and the final comparison passes trivially.
            if (control == QLatin1String("picSunSign"))
                seen.look = shown->grab().toImage();
            return seen;
        };
        const Seen leftToRight = see(Qt::LeftToRight);
        const Seen rightToLeft = see(Qt::RightToLeft);

        QCOMPARE(rightToLeft.page, leftToRight.page);
        QCOMPARE(rightToLeft.places.size(), leftToRight.places.size());
        // Each row must check something beyond the control itself: either swatches or the
        // picture's image.
        QVERIFY(leftToRight.places.size() > 1 || !leftToRight.look.isNull());
        for (qsizetype p = 0; p < leftToRight.places.size(); ++p) {
            // visualRect mirrors a rectangle across the page. On a page 400 wide, a rectangle at x
            // 10 and 30 wide moves to x 360.
            QCOMPARE(rightToLeft.places[p],
                     QStyle::visualRect(Qt::RightToLeft, QRect(QPoint(), leftToRight.page),
                                        leftToRight.places[p]));
        }
        // The picture's pixels must match, so the drawing is not flipped.
        QCOMPARE(rightToLeft.look, leftToRight.look);
    }
};

QTEST_MAIN(TestResultWindow)
#include "tst_frmhalcyraresult.moc"
