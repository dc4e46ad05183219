#include "readingmenus.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

void addHelpAndDonateMenus(QMainWindow* window, const std::function<void(WebPage)>& openPage,
                           const std::function<void()>& about)
{
    const auto opening = [openPage](WebPage page) { return [openPage, page] { openPage(page); }; };

    QMenu* mnuHelp = window->menuBar()->addMenu(QCoreApplication::translate("ReadingMenus", "&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));

    QAction* mnuOnline = mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&Online Help"),
                                            window, opening(WebPage::OnlineHelp));
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    QAction* mnuVisit = mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&Visit Us Online"),
                                           window, opening(WebPage::Home));
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator();
    QAction* mnuUpdate =
        mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "Check for Software &Update"), window,
                           opening(WebPage::Download));
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator();
    QAction* mnuAbout =
        mnuHelp->addAction(QCoreApplication::translate("ReadingMenus", "&About Software"), window, about);
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // A menu-bar entry without a menu acts at the first click.
    QAction* mnuDonate = window->menuBar()->addAction(QCoreApplication::translate("ReadingMenus", "&Donate"),
                                                      window, opening(WebPage::Donate));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
}
