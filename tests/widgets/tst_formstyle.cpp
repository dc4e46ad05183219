#include "textshaping.h"
#include "widgets/formstyle.h"
#include "widgets/programstyle.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <memory>
#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>

class TestFormStyle : public QObject
{
    Q_OBJECT

private slots:
    // A frame's caption stands in from the frame's left edge: the first of its ink lies a few pixels in.
    void frameCaptionsStandIn_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("frame");
        QTest::newRow("Refer A Friend") << QStringLiteral("frmExitScreen") << QStringLiteral("Frame2");
        QTest::newRow("Download More Free Programs")
            << QStringLiteral("frmExitScreen") << QStringLiteral("Frame6");
        QTest::newRow("Personal Details") << QStringLiteral("frmMain") << QStringLiteral("fraDetails");
    }

    void frameCaptionsStandIn()
    {
        QFETCH(QString, window);
        QFETCH(QString, frame);
        WindowFixture fixture;
        auto* box = WindowFixture::control<QWidget>(fixture.showNamed<frmMain, frmExitScreen>(window), frame);
        const QImage shown = box->grab(QRect(0, 0, box->width(), box->fontMetrics().height())).toImage();
        const QColor background = shown.pixelColor(0, shown.height() / 2);

        int firstInk = shown.width();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < firstInk; ++x) {
                if (shown.pixelColor(x, y) != background)
                    firstInk = x;
            }
        }
        QVERIFY2(firstInk >= 5 && firstInk < shown.width() / 2, qPrintable(QString::number(firstInk)));
    }

    void initTestCase() { FormStyle::applyApplicationStyle(); }

    // The style's savings of time rest on how this Qt's Fusion works inside; another Qt may have changed
    // what they save, or made them needless.
    void theStylesSavingsWereMeasuredWithThisQt()
    {
        const QVersionNumber measured(QT_VERSION_MAJOR, QT_VERSION_MINOR, QT_VERSION_PATCH);
        QVERIFY2(QT_VERSION == ProgramStyle::MeasuredWithQt,
                 "built with another Qt: measure the savings in programstyle.cpp and formstyle.cpp again");
        QVERIFY2(QLibraryInfo::version() == measured,
                 "running on another Qt: measure the savings in programstyle.cpp and formstyle.cpp again");
    }

    // The program's texts are in Verdana where it is installed, and where it is not in the face that the
    // font system stands in for Verdana, at the same size and weight.
    void textsAreInVerdanaOrItsStandIn_data()
    {
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        for (const qreal pointSize : {8.25, 9.0, 9.75, 12.0, 14.25}) {
            QTest::addRow("%g pt", pointSize) << pointSize << false;
            QTest::addRow("%g pt, bold", pointSize) << pointSize << true;
        }
    }

    void textsAreInVerdanaOrItsStandIn()
    {
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        QFont verdana(QStringLiteral("Verdana"));
        verdana.setPointSizeF(pointSize);
        verdana.setBold(bold);
        const QFontInfo asked(verdana);
        const QFontInfo shown(FormStyle::verdana(pointSize, bold));

        QCOMPARE(shown.family(), asked.family());
        QCOMPARE(shown.styleName(), asked.styleName());
        QCOMPARE(shown.pixelSize(), asked.pixelSize());
        QCOMPARE(shown.bold(), asked.bold());
    }

    // The program's style draws a frame itself, as Fusion does: the same faint line and shade, on the
    // windows' dark grounds as on the farewell's white one, with a caption or without.
    void framesLookAsFusionDrawsThem_data()
    {
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        for (const QColor& ground : {FormStyle::Black, FormStyle::White, QColor(0, 0, 128)}) {
            const QByteArray name = ground.name().toLatin1();
            QTest::addRow("%s, untitled", name.constData()) << ground << QString() << QSize(320, 90);
            QTest::addRow("%s, titled", name.constData())
                << ground << QStringLiteral("Personal Details") << QSize(320, 90);
        }
    }

    void framesLookAsFusionDrawsThem()
    {
        QFETCH(QColor, ground);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox frame(title);
        frame.resize(size);
        const auto drawn = [&frame, &ground](const QStyle* style) {
            QStyleOption option;
            option.initFrom(&frame);
            QImage image(frame.size(), QImage::Format_RGB32);
            image.fill(ground);
            QPainter painter(&image);
            style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &frame);
            return image;
        };
        const QImage theirs = drawn(fusion.get());
        const QImage ours = drawn(QApplication::style());

        int drawnPixels = 0;
        for (int y = 0; y < theirs.height(); ++y) {
            for (int x = 0; x < theirs.width(); ++x) {
                const QColor their = theirs.pixelColor(x, y);
                const QColor our = ours.pixelColor(x, y);
                const int apart = qMax(qAbs(their.red() - our.red()), qMax(qAbs(their.green() - our.green()),
                                                                           qAbs(their.blue() - our.blue())));
                QVERIFY2(apart <= 12,
                         qPrintable(QStringLiteral("%1 shades apart at %2,%3").arg(apart).arg(x).arg(y)));
                drawnPixels += our != ground;
            }
        }
        QVERIFY(drawnPixels > 0);
    }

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

    // Buttons in the same colours share the bevel the program's style draws once; every button still
    // gets what Fusion draws for its own colours and state. The rows run in order, so each one meets
    // the bevels the rows before it left behind.
    void buttonsLookAsFusionDrawsThem_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<bool>("isDefault");
        QTest::addColumn<bool>("enabled");
        const QColor grey(192, 192, 192);
        const QColor red(200, 40, 40);
        QTest::newRow("grey") << grey << false << true;
        QTest::newRow("red, after grey") << red << false << true;
        QTest::newRow("grey again") << grey << false << true;
        QTest::newRow("grey, default") << grey << true << true;
        QTest::newRow("grey, disabled") << grey << false << false;
        QTest::newRow("red, disabled") << red << false << false;
        // More colours than the style keeps: those it let go are drawn afresh, as Fusion draws them.
        for (int shade = 0; shade <= ProgramStyle::KeptBevelPalettes; ++shade)
            QTest::addRow("blue %d", shade) << QColor(0, 0, 100 + shade) << false << true;
        QTest::newRow("grey, after many") << grey << false << true;
        QTest::newRow("red, after many") << red << false << true;
    }

    void buttonsLookAsFusionDrawsThem()
    {
        QFETCH(QColor, face);
        QFETCH(bool, isDefault);
        QFETCH(bool, enabled);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPushButton button(QStringLiteral("Back"));
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, face);
        button.setPalette(palette);
        button.setDefault(isDefault);
        button.setEnabled(enabled);
        button.resize(75, 23);

        const auto bevel = [&button](const QStyle* style) {
            QStyleOptionButton option;
            option.initFrom(&button);
            if (button.isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &button);
            return image;
        };
        const QImage ours = bevel(QApplication::style());
        QCOMPARE(ours, bevel(fusion.get()));
        QCOMPARE(ours, bevel(QApplication::style()));
    }

    // Every text of every window is shaped: kerned, and with its letters joined where it is Arabic, as a
    // name typed in Arabic and a translation's caption alike would be.
    void everyTextIsShaped_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmMain", "frmHalcyraResult", "frmExitScreen", "frmAbout"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void everyTextIsShaped()
    {
        QFETCH(QString, window);
        if (!TextShaping::canBeTold())
            QSKIP("No font here joins Arabic letters or kerns Latin ones");
        WindowFixture fixture;
        QWidget* shown = fixture.showNamed<frmMain, frmHalcyraResult, frmExitScreen, frmAbout>(window);
        QVERIFY(shown);

        QList<QWidget*> controls = shown->findChildren<QWidget*>();
        controls.prepend(shown);
        for (const QWidget* control : controls) {
            const QStringList unshaped = TextShaping::unshapedProbes(control->font(), control);
            QVERIFY2(
                unshaped.isEmpty(),
                qPrintable(QStringLiteral("%1 (%2) sets %3 unshaped")
                               .arg(control->objectName(), QLatin1String(control->metaObject()->className()),
                                    unshaped.join(QLatin1String(", ")))));
        }
    }

    // Windows whose layout fixes their size only learn that size when the layout first runs; centring
    // them by the size they had before put them off centre.
    void everyWindowOpensCentred_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"frmMain", "frmHalcyraResult", "frmExitScreen", "frmAbout"})
            QTest::newRow(window) << QString::fromLatin1(window);
    }

    void everyWindowOpensCentred()
    {
        QFETCH(QString, window);
        WindowFixture fixture;
        QWidget* shown = fixture.showNamed<frmMain, frmHalcyraResult, frmExitScreen, frmAbout>(window);
        QVERIFY(shown);

        const QPoint offCentre =
            shown->frameGeometry().center() - shown->screen()->availableGeometry().center();
        // A few pixels of leeway for the frame a window system adds.
        QVERIFY2(offCentre.manhattanLength() <= 8,
                 qPrintable(QStringLiteral("%1 px, %2 px off centre").arg(offCentre.x()).arg(offCentre.y())));
    }
};

QTEST_MAIN(TestFormStyle)
#include "tst_formstyle.moc"
