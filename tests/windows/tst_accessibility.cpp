#include "timezone.h"
#include "widgets/promotexts.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString spoken(QObject* object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* interface = accessible(object);
    return interface ? interface->text(text) : QStringLiteral("<not accessible>");
}

// The labels that name an element to a screen reader, as a label relation reports them.
QStringList labelsOf(QObject* object)
{
    QStringList labels;
    for (const auto& [label, relation] : accessible(object)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    return labels;
}

// What a screen reader finds in a window: each element of the accessible tree that shows, by its name
// or, for text, by its text; the elements in the order a client walks the tree.
void collectShown(QAccessibleInterface* element, QStringList& found)
{
    if (!element || element->state().invisible)
        return;
    if (element->childCount() == 0) {
        QString said = element->text(QAccessible::Name);
        if (QAccessibleTextInterface* text = element->textInterface())
            said = text->text(0, text->characterCount());
        if (!said.isEmpty())
            found << said;
    }
    for (int i = 0; i < element->childCount(); ++i)
        collectShown(element->child(i), found);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // A screen reader announces each control by its name, or by the label that is its buddy.
    void everyFocusableControlIsNamed()
    {
        WindowFixture fixture;
        const QList<QWidget*> windows{fixture.showReading(QStringLiteral("Leo")), fixture.load<frmMain>(),
                                      fixture.load<frmExitScreen>(), fixture.show<frmAbout>()};

        QStringList unnamed;
        for (QWidget* window : windows) {
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!(control->focusPolicy() & Qt::TabFocus) || control->window() != window)
                    continue;
                if (spoken(control).isEmpty() && labelsOf(control).isEmpty())
                    unnamed << window->objectName() + u'/' + control->objectName();
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }

    // Each date list is a plain list to a screen reader: named by the entry it holds, which Orca says,
    // followed by what it is for; with its entries, and the action that opens it.
    void theDateListsSayTheirEntryAndPurpose_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::newRow("cboDate") << QStringLiteral("cboDate") << QStringLiteral("Birth Day") << 14
                                 << QStringLiteral("15");
        QTest::newRow("cboMonth") << QStringLiteral("cboMonth") << QStringLiteral("Birth Month") << 7
                                  << QStringLiteral("August");
        QTest::newRow("cboYear") << QStringLiteral("cboYear") << QStringLiteral("Birth Year") << 90
                                 << QStringLiteral("1990");
    }

    void theDateListsSayTheirEntryAndPurpose()
    {
        QFETCH(QString, control);
        QFETCH(QString, purpose);
        QFETCH(int, index);
        QFETCH(QString, entry);
        WindowFixture fixture;
        auto* list = WindowFixture::control<QComboBox>(fixture.show<frmMain>(), control);
        list->setCurrentIndex(index);

        QAccessibleInterface* element = accessible(list);
        QCOMPARE(element->role(), QAccessible::ComboBox);
        QCOMPARE(element->text(QAccessible::Name), entry);
        QCOMPARE(element->text(QAccessible::Value), entry);
        QCOMPARE(element->text(QAccessible::Description), purpose);
        // No label of its own, which Orca would say instead of the entry; only its frame's caption.
        QCOMPARE(labelsOf(list), QStringList{QStringLiteral("Personal Details")});
        QVERIFY(element->actionInterface());
        QVERIFY(
            element->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QCOMPARE(element->childCount(), 1);
        QAccessibleInterface* entries = element->child(0);
        QCOMPARE(entries->childCount(), list->count());
        QCOMPARE(entries->child(index)->text(QAccessible::Name), entry);
    }

    // Every value of a reading is its own element, named by its text, and tied to its caption.
    void everyValueIsReadWithItsCaption_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value"); // empty: the paragraph as the window shows it
        QTest::newRow("sun sign") << QStringLiteral("lblResult(0)") << QStringLiteral("Sun Sign")
                                  << QStringLiteral("AQUARIUS");
        QTest::newRow("element") << QStringLiteral("lblResult(1)") << QStringLiteral("Element")
                                 << QStringLiteral("Air");
        QTest::newRow("ruling planet, said as spelled")
            << QStringLiteral("lblResult(2)") << QStringLiteral("Ruling Planet")
            << QStringLiteral("Uranus and Saturn");
        QTest::newRow("famous persons")
            << QStringLiteral("lblResult(9)") << QStringLiteral("Famous Person") << QString();
        QTest::newRow("design style")
            << QStringLiteral("lblResult(10)") << QStringLiteral("Design Style") << QString();
        QTest::newRow("design sun sign")
            << QStringLiteral("lblResult(16)") << QStringLiteral("Sun Sign") << QStringLiteral("AQUARIUS");
        QTest::newRow("positive traits")
            << QStringLiteral("txtTraits(0)") << QStringLiteral("Positive Traits") << QString();
        QTest::newRow("negative traits")
            << QStringLiteral("txtTraits(1)") << QStringLiteral("Negative Traits") << QString();
    }

    void everyValueIsReadWithItsCaption()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        WindowFixture fixture;
        QWidget* widget =
            WindowFixture::control<QWidget>(fixture.showReading(QStringLiteral("Aquarius")), control);

        QString shown;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
            QCOMPARE(spoken(label), shown);
        } else {
            shown = static_cast<QPlainTextEdit*>(widget)->toPlainText();
            QAccessibleTextInterface* text = accessible(widget)->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), shown);
        }
        QVERIFY(shown.size() > 2);
        if (!value.isEmpty())
            QCOMPARE(shown, value);
        QCOMPARE(labelsOf(widget), QStringList{caption});
    }

    // Whatever a window shows as text a screen reader finds once: each caption with its value, in
    // reading order, and nothing from the page that the tab strip hides or the promotion behind the
    // other.
    void eachWindowIsReadOnceInOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inOrder");
        QTest::addColumn<QString>("notRead");
        QTest::newRow("input") << QStringLiteral("frmMain")
                               << QStringList{"Name", "Birth Day", "Get My Halcyra Reading"}
                               << PromoTexts::fullBrandInvitation();
        QTest::newRow("design page") << QStringLiteral("design")
                                     << QStringList{"Sun Sign", "AQUARIUS", "Design Keywords",
                                                    "Eccentric , Unique", "Design Style"}
                                     << QStringLiteral("Element");
        QTest::newRow("sun-sign page")
            << QStringLiteral("sunsign")
            << QStringList{"Sun Sign", "AQUARIUS", "Element", "Air", "Ruling Planet", "Uranus and Saturn"}
            << QStringLiteral("Design Keywords");
        QTest::newRow("about") << QStringLiteral("frmAbout")
                               << QStringList{"Halcyra v1.0", "Visit us at www.orvane.com", "OK"}
                               << QString();
        QTest::newRow("farewell") << QStringLiteral("frmExitScreen")
                                  << QStringList{"Halcyra v1.0", "Your Name", "Friend's Name"} << QString();
    }

    void eachWindowIsReadOnceInOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inOrder);
        QFETCH(QString, notRead);
        WindowFixture fixture;
        const bool sunSignPage = window == QLatin1String("sunsign");
        const bool resultPage = sunSignPage || window == QLatin1String("design");
        QWidget* shown = resultPage ? fixture.showReading(QStringLiteral("Aquarius"))
                                    : fixture.showNamed<frmMain, frmAbout, frmExitScreen>(window);
        if (resultPage)
            WindowFixture::control<QTabBar>(shown, QStringLiteral("TS"))
                ->setCurrentIndex(sunSignPage ? 1 : 0);
        // The co-brand promotion in front, over the full-brand one.
        if (auto* input = qobject_cast<frmMain*>(shown))
            input->bringToFront(BrandLabel::CoBrand);
        QVERIFY(shown && shown->isVisible());

        QStringList found;
        collectShown(accessible(shown), found);
        QStringList repeated;
        for (const QString& said : found) {
            if (found.count(said) > 1 && !repeated.contains(said))
                repeated << said;
        }
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral(" | "))));
        qsizetype from = 0;
        for (const QString& expected : inOrder) {
            const qsizetype at = found.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(expected + QStringLiteral(" missing or out of order in: ") +
                                         found.join(QStringLiteral(" | "))));
            from = at + 1;
        }
        if (!notRead.isEmpty())
            QVERIFY2(!found.contains(notRead), qPrintable(notRead));
    }

    // A screen reader's client keeps what it once learnt of an element, and Qt tells it when a page comes
    // and goes only as "showing": the page in view must be the only one it is shown, and each of its
    // elements a new one to it when the page comes, or the page that was hidden stays hidden to it.
    void aPageThatComesIsNewToAScreenReader()
    {
        WindowFixture fixture;
        QWidget* result = fixture.showReading(QStringLiteral("Aquarius"));
        QWidget* pages = WindowFixture::control<QWidget>(result, QStringLiteral("TSPages"));
        auto* element = WindowFixture::control<QLabel>(result, QStringLiteral("lblResult(1)"));
        const QAccessible::Id before = QAccessible::uniqueId(accessible(element));

        WindowFixture::control<QTabBar>(result, QStringLiteral("TS"))->setCurrentIndex(1);

        QCOMPARE(accessible(pages)->childCount(), 1);
        QCOMPARE(accessible(pages)->child(0)->object()->objectName(), QStringLiteral("fraSunSign"));
        QVERIFY(QAccessible::uniqueId(accessible(element)) != before);
        QCOMPARE(spoken(element), QStringLiteral("Air"));
    }

    // The cusp's link changes its text when the user switches. From the keyboard it then comes back as a
    // new element, with the focus, which a screen reader says whole: Orca says nothing of a name that
    // changes on the element it is on. A click leaves the element as it is.
    void theCuspsLinkSaysWhereItNowLeads_data()
    {
        QTest::addColumn<bool>("fromTheKeyboard");
        QTest::newRow("keyboard") << true;
        QTest::newRow("mouse") << false;
    }

    void theCuspsLinkSaysWhereItNowLeads()
    {
        QFETCH(bool, fromTheKeyboard);
        useTimeZone("XST-2");
        WindowFixture fixture;
        auto* result = fixture.load<frmHalcyraResult>();
        const Reading libra = readingForBirthDate(QDate(1990, 10, 23));
        result->setReading(libra);
        fixture.show(result);
        result->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(result));
        auto* link = WindowFixture::control<QLabel>(result, QStringLiteral("lblOtherSign"));
        if (fromTheKeyboard)
            link->setFocus(Qt::TabFocusReason);
        const QAccessible::Id before = QAccessible::uniqueId(accessible(link));

        result->setReading(libra.withOtherSign());

        QCOMPARE(QAccessible::uniqueId(accessible(link)) != before, fromTheKeyboard);
        QCOMPARE(spoken(link), QStringLiteral("Read the Libra reading"));
        QVERIFY(spoken(link, QAccessible::Description).startsWith(QLatin1String("Born on the cusp:")));
    }

    void thePictureIsNamed()
    {
        WindowFixture fixture;
        frmHalcyraResult* result = fixture.showReading(QStringLiteral("Leo"));
        QCOMPARE(spoken(WindowFixture::control<QWidget>(result, QStringLiteral("picSunSign"))),
                 QStringLiteral("Sun Sign Picture"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
