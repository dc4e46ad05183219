#include "links.h"

#include "platform/desktop.h"

QString mainSiteHost()
{
    return QStringLiteral(HALCYRA_MAIN_SITE_HOST);
}

QString helpSiteHost()
{
    return QStringLiteral(HALCYRA_HELP_SITE_HOST);
}

QString productSiteHost()
{
    return QStringLiteral(HALCYRA_PRODUCT_SITE_HOST);
}

namespace {

QUrl siteUrl(const QString& host, const QString& path = {})
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    if (!path.isEmpty())
        url.setPath(QLatin1Char('/') + path);
    return url;
}

} // namespace

QUrl webPageUrl(WebPage page)
{
    switch (page) {
    case WebPage::Home:
        return siteUrl(mainSiteHost());
    case WebPage::SoftwareCatalogue:
        return siteUrl(mainSiteHost(), QStringLiteral("orvanesuite"));
    case WebPage::OnlineHelp:
        return siteUrl(productSiteHost(), QStringLiteral("halcyra-help.html"));
    case WebPage::Download:
        return siteUrl(productSiteHost(), QStringLiteral("download-halcyra.html"));
    case WebPage::Donate:
        return siteUrl(helpSiteHost(), QStringLiteral("donate.html"));
    case WebPage::FullBrand:
        return siteUrl(helpSiteHost(), QStringLiteral("fully-branded.html"));
    case WebPage::CoBrand:
        return siteUrl(helpSiteHost(), QStringLiteral("co-brand.html"));
    }
    Q_UNREACHABLE();
}

modHelp::modHelp(Desktop& desktop)
    : m_desktop(desktop)
{}

void modHelp::open(WebPage page) const
{
    m_desktop.openUrl(webPageUrl(page));
}

void modHelp::OpenHomePage() const
{
    open(WebPage::Home);
}

void modHelp::OpenSoftwareCatalogue() const
{
    open(WebPage::SoftwareCatalogue);
}

void modHelp::OpenOnlineHelp() const
{
    open(WebPage::OnlineHelp);
}

void modHelp::OpenDownloadPage() const
{
    open(WebPage::Download);
}

void modHelp::OpenDonatePage() const
{
    open(WebPage::Donate);
}

void modHelp::OpenFullBrandPage() const
{
    open(WebPage::FullBrand);
}

void modHelp::OpenCoBrandPage() const
{
    open(WebPage::CoBrand);
}
