// Saves a picture of both pages of the result window for every sign, for a look by eye:
//   QT_QPA_PLATFORM=offscreen reading_screenshots OUTPUT-FOLDER
#include "app/program.h"
#include "fakedesktop.h"
#include "signs/signtables.h"
#include "windows/formstyle.h"
#include "windows/frmhalcyraresult.h"

#include <QApplication>
#include <QDir>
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
        program.forms().unload(result);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
