#pragma once

#include <QString>
#include <QUrl>

class Desktop;

// The maker's web pages that the program sends the user to.
enum class WebPage
{
    Home,
    SoftwareCatalogue,
    OnlineHelp,
    Download,
    Donate,
    FullBrand,
    CoBrand
};

// The three hosts are fixed when the program is built.
QString mainSiteHost();
QString helpSiteHost();
QString productSiteHost();

QUrl webPageUrl(WebPage page);

// One operation per page, each handing its fixed address to the browser.
class modHelp
{
public:
    explicit modHelp(Desktop& desktop);

    // The page a window's link or menu entry asked for.
    void open(WebPage page) const;

    void OpenHomePage() const;
    void OpenSoftwareCatalogue() const;
    void OpenOnlineHelp() const;
    void OpenDownloadPage() const;
    void OpenDonatePage() const;
    void OpenFullBrandPage() const;
    void OpenCoBrandPage() const;

private:
    Desktop& m_desktop;
};
