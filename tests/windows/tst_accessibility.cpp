#include "app/frmexitscreen.h"
#include "programfixture.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

namespace {

QString spoken(QObject* object, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("<not accessible>");
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // A screen reader announces each control by its accessible name: a date list without one is read out
    // as a bare number, and fields named after their frame all sound alike.
    void everyFocusableControlIsNamed()
    {
        ProgramFixture fixture;
        frmHalcyraResult* result = fixture.askForReading(15, 8);
        fixture.program.forms().form<frmMain>();
        fixture.program.forms().form<frmExitScreen>();
        fixture.program.showAbout(result);

        QStringList unnamed;
        QStringList namedByValue;
        QStringList namedAlike;
        for (QWidget* window : fixture.program.forms().loadedWindows()) {
            QMap<QString, QString> names;
            for (QWidget* control : window->findChildren<QWidget*>()) {
                if (!(control->focusPolicy() & Qt::TabFocus) || control->window() != window)
                    continue;
                const QString where = window->objectName() + u'/' + control->objectName();
                const QString name = spoken(control);
                if (name.isEmpty())
                    unnamed << where;
                else if (name == spoken(control, QAccessible::Value) && name != control->accessibleName())
                    namedByValue << where;
                else if (names.contains(name))
                    namedAlike << where + u'=' + names.value(name);
                names.insert(name, where);
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY2(namedByValue.isEmpty(), qPrintable(namedByValue.join(QStringLiteral(", "))));
        QVERIFY2(namedAlike.isEmpty(), qPrintable(namedAlike.join(QStringLiteral(", "))));
    }

    void theInputFieldsSayWhatTheyAskFor_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("txtName") << QStringLiteral("txtName") << QStringLiteral("Name");
        QTest::newRow("cboDate") << QStringLiteral("cboDate") << QStringLiteral("Birth Day");
        QTest::newRow("cboMonth") << QStringLiteral("cboMonth") << QStringLiteral("Birth Month");
        QTest::newRow("cboYear") << QStringLiteral("cboYear") << QStringLiteral("Birth Year");
    }

    void theInputFieldsSayWhatTheyAskFor()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        ProgramFixture fixture;
        fixture.program.StartProgram();
        QCOMPARE(spoken(ProgramFixture::control<QWidget>(fixture.loaded<frmMain>(), control)), name);
    }

    // Each value is announced by what it is, followed by the value itself.
    void theReadingIsReadAloud_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("sun sign") << QStringLiteral("lblResult(0)") << QStringLiteral("Sun Sign")
                                  << QStringLiteral("LEO");
        QTest::newRow("ruling planet")
            << QStringLiteral("lblResult(2)") << QStringLiteral("Ruling Planet") << QStringLiteral("The Sun");
        QTest::newRow("lucky color") << QStringLiteral("lblResult(4)") << QStringLiteral("Lucky Color")
                                     << QStringLiteral("Gold");
        QTest::newRow("design favourite color")
            << QStringLiteral("lblResult(12)") << QStringLiteral("Design Favourite Color")
            << QStringLiteral("Gold");
        QTest::newRow("design style")
            << QStringLiteral("lblResult(10)") << QStringLiteral("Design Style") << QString();
    }

    void theReadingIsReadAloud()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, value);
        ProgramFixture fixture;
        auto* label = ProgramFixture::control<QLabel>(fixture.askForReading(15, 8), control);

        QCOMPARE(spoken(label), name);
        QCOMPARE(spoken(label, QAccessible::Description), label->text());
        if (!value.isEmpty())
            QCOMPARE(label->text(), value);
    }

    void traitBoxesAndPictureAreNamed()
    {
        ProgramFixture fixture;
        frmHalcyraResult* result = fixture.askForReading(15, 8);
        QCOMPARE(spoken(ProgramFixture::control<QWidget>(result, QStringLiteral("txtTraits(0)"))),
                 QStringLiteral("Positive Traits"));
        QCOMPARE(spoken(ProgramFixture::control<QWidget>(result, QStringLiteral("txtTraits(1)"))),
                 QStringLiteral("Negative Traits"));
        QCOMPARE(spoken(ProgramFixture::control<QWidget>(result, QStringLiteral("picSunSign"))),
                 QStringLiteral("Sun Sign Picture"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
