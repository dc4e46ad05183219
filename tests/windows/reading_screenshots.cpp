// Saves a picture of both pages of the result window for every sign, and the reading as exported to PDF
// and PNG, for a look by eye:
//   QT_QPA_PLATFORM=offscreen reading_screenshots OUTPUT-FOLDER
#include "app/program.h"
#include "fakedesktop.h"
#include "readings/readingdocument.h"
#include "readings/readingoutput.h"
#include "signs/signtables.h"
#include "windows/formstyle.h"
#include "windows/frmhalcyraresult.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FormStyle::applyApplicationStyle();
    const QDir folder(QCoreApplication::arguments().value(1, QStringLiteral(".")));
    folder.mkpath(QStringLiteral("."));

    FakeDesktop desktop;
    Program program(desktop);
    for (const QString& sign : sunSignTableTexts().SignName) {
        program.reading().sunSignName = sign;
        program.ShowSunSignDetails();
        program.ShowDesignDetails();
        auto* result = program.forms().loaded<frmHalcyraResult>();
        result->show();
        auto* tabs = result->findChild<QTabBar*>(QStringLiteral("TS"));
        for (const int tab : {0, 1}) {
            tabs->setCurrentIndex(tab);
            const QString name =
                QStringLiteral("%1-%2.png").arg(sign.toLower(), tab == 0 ? "design" : "sunsign");
            result->grab().save(folder.filePath(name));
        }
        const auto document = ReadingDocument::forSign(sign);
        for (const auto& [extension, bytes] :
             {std::pair("pdf", readingPdf(*document)), std::pair("png", readingPng(*document))}) {
            QFile file(folder.filePath(
                QStringLiteral("%1-export.%2").arg(sign.toLower(), QLatin1String(extension))));
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        program.forms().unload(result);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
