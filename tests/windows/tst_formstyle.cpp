#include "windows/formstyle.h"

#include <memory>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

class TestFormStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { FormStyle::applyApplicationStyle(); }

    // The program's style reads the menu bar's overflow arrow late, and must still give Fusion's.
    void theOverflowArrowIsFusions_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("arrow");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("horizontal") << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight;
        QTest::newRow("horizontal, right to left")
            << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft;
        QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight;
    }

    void theOverflowArrowIsFusions()
    {
        QFETCH(QStyle::StandardPixmap, arrow);
        QFETCH(Qt::LayoutDirection, direction);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOption option;
        option.direction = direction;

        const QIcon ours = QApplication::style()->standardIcon(arrow, &option);
        const QIcon theirs = fusion->standardIcon(arrow, &option);

        QVERIFY(!theirs.availableSizes().isEmpty());
        QCOMPARE(ours.availableSizes(), theirs.availableSizes());
        for (const QSize size : theirs.availableSizes())
            QCOMPARE(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());
    }

    void aMenuBarThatOverflowsShowsTheArrow()
    {
        QMainWindow window;
        for (int i = 0; i < 12; ++i)
            window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* arrow = window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(arrow && arrow->isVisible());
        QVERIFY(!arrow->icon().pixmap(arrow->iconSize()).isNull());
    }
};

QTEST_MAIN(TestFormStyle)
#include "tst_formstyle.moc"
