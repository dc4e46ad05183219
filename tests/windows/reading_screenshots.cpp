// Saves a picture of every window for a look by eye: both pages of the result window and the reading as
// exported to PDF and PNG for every sign, then the input window, its date lists opened, the about window,
// the farewell window and every message the program shows:
//   QT_QPA_PLATFORM=offscreen reading_screenshots OUTPUT-FOLDER
// Run it with QT_SCALE_FACTOR=2 too, to see the windows on a high-density screen, and with LANGUAGE=de,
// fr, es or ar to see them in another language. Beside each picture of a window goes a list of where each
// of its named controls stands.
#include "app/translations.h"
#include "platform/qtdesktop.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "signreadings.h"
#include "signs/signcatalogue.h"
#include "widgets/formstyle.h"
#include "windowfixture.h"
#include "windows/frmabout.h"
#include "windows/frmexitscreen.h"
#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTabBar>
#include <QTextStream>
#include <QTimer>

namespace {

// Writes where every named control stands in its window, to compare a window's look before and after a
// change to how it is laid out.
void saveGeometry(const QWidget* window, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    QTextStream out(&file);
    out << "window " << window->width() << 'x' << window->height() << '\n';
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(window))
            continue;
        const QRect place(control->mapTo(window, QPoint()), control->size());
        out << control->objectName() << ' ' << place.x() << ' ' << place.y() << ' ' << place.width() << ' '
            << place.height() << '\n';
    }
}

void saveReading(const QDir& folder, const QString& name, const Reading& reading)
{
    WindowFixture fixture;
    auto* result = fixture.load<frmHalcyraResult>();
    result->setReading(reading);
    fixture.show(result);
    auto* tabs = result->findChild<QTabBar*>(QStringLiteral("TS"));
    for (const int tab : {0, 1}) {
        tabs->setCurrentIndex(tab);
        const QString page = QStringLiteral("%1-%2").arg(name, tab == 0 ? "design" : "sunsign");
        result->grab().save(folder.filePath(page + QLatin1String(".png")));
        saveGeometry(result, folder.filePath(page + QLatin1String(".geometry.txt")));
    }
    const ReadingDocument document(reading);
    for (const auto& [extension, bytes] :
         {std::pair("pdf", readingPdf(document)), std::pair("png", readingPng(document))}) {
        QFile file(folder.filePath(QStringLiteral("%1-export.%2").arg(name, QLatin1String(extension))));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
}

// Every sign, and a reading on the cusp, as the computer's time zone sees it.
void saveEveryReading(const QDir& folder)
{
    for (const Sign& catalogued : signs())
        saveReading(folder, catalogued.englishName().toLower(), *readingOf(catalogued.englishName()));
    saveReading(folder, QStringLiteral("cusp"), readingForBirthDate(QDate(1990, 10, 23)));
}

void saveTheOtherWindows(const QDir& folder)
{
    for (const char* name : {"frmMain", "frmAbout", "frmExitScreen"}) {
        WindowFixture fixture;
        QWidget* window = fixture.showNamed<frmMain, frmAbout, frmExitScreen>(QLatin1String(name));
        // The promotion that a program start shows when its draw is 0.
        if (auto* input = qobject_cast<frmMain*>(window))
            input->bringToFront(BrandLabel::CoBrand);
        window->grab().save(folder.filePath(QStringLiteral("%1.png").arg(QLatin1String(name))));
        saveGeometry(window, folder.filePath(QStringLiteral("%1.geometry.txt").arg(QLatin1String(name))));
        if (qstrcmp(name, "frmMain") != 0)
            continue;
        for (const char* list : {"cboDate", "cboMonth", "cboYear"}) {
            auto* box = WindowFixture::control<QComboBox>(window, QLatin1String(list));
            box->showPopup();
            QCoreApplication::processEvents();
            box->view()->window()->grab().save(
                folder.filePath(QStringLiteral("%1-open.png").arg(QLatin1String(list))));
            box->hidePopup();
        }
    }
}

// Each message as the desktop shows it, in the language of the program.
void saveTheMessages(const QDir& folder)
{
    struct Message
    {
        const char* context;
        const char* text;
        Desktop::Buttons buttons;
    };
    static const Message Messages[] = {
        {"Program", "Application is already running", Desktop::Buttons::Ok},
        {"Program", "Please Check The File.", Desktop::Buttons::Ok},
        {"InputCheck", "Please Enter Your Name", Desktop::Buttons::Ok},
        {"InputCheck", "Please Enter Correct Date Or Month!", Desktop::Buttons::Ok},
        {"UpdateReminder",
         "There maybe an update to this software available\rDo you want to check for an update?",
         Desktop::Buttons::YesNo},
        {"frmExitScreen", "Email Address Cannot Contain Space", Desktop::Buttons::Ok},
        {"modTellAFriend", "Please Enter Distinct Email Addresses", Desktop::Buttons::Ok},
        {"modTellAFriend", "Please Enter Proper Email Address", Desktop::Buttons::Ok},
        {"modTellAFriend", "Please Enter Your Friend's Name", Desktop::Buttons::Ok},
    };
    QtDesktop desktop;
    int number = 0;
    for (const Message& message : Messages) {
        const QString name = folder.filePath(QStringLiteral("message-%1.png").arg(++number));
        QTimer::singleShot(0, [name] {
            QWidget* box = QApplication::activeModalWidget();
            box->grab().save(name);
            box->close();
        });
        desktop.showMessage(nullptr, QCoreApplication::translate(message.context, message.text),
                            Desktop::Icon::Information, message.buttons);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installTranslations(app);
    FormStyle::applyApplicationStyle();
    const QDir folder(QCoreApplication::arguments().value(1, QStringLiteral(".")));
    folder.mkpath(QStringLiteral("."));
    saveEveryReading(folder);
    saveTheOtherWindows(folder);
    saveTheMessages(folder);
    return 0;
}
