#include "readingmenus.h"

#include "platform/links.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

void addHelpAndDonateMenus(QMainWindow* window, const modHelp& help, const std::function<void()>& about)
{
    QMenu* mnuHelp = window->menuBar()->addMenu(QCoreApplication::translate("ReadingMenus", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));

    QAction* mnuOnline = mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&Online Help"),
                                            window, [&help] { help.OpenOnlineHelp(); });
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    QAction* mnuVisit = mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&Visit Us Online"),
                                           window, [&help] { help.OpenHomePage(); });
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator();
    QAction* mnuUpdate =
        mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "Check for Software &Update"), window,
                           [&help] { help.OpenDownloadPage(); });
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator();
    QAction* mnuAbout =
        mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&About Software"), window, about);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // A menu-bar entry without a menu acts at the first click.
    QAction* mnuDonate = window->menuBar()->addAction(QCoreApplication::translate("ReadingMenus", "&Donate"),
                                                      window, [&help] { help.OpenDonatePage(); });
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
}
