#include "app/modtellafriend.h"
#include "fakedesktop.h"
#include "platform/links.h"

#include <QTest>
#include <QUrlQuery>

namespace {

using QueryItems = QList<std::pair<QString, QString>>;

// How the receiving page reads a query, as HTML forms send one: "&" ends an item, the first "="
// ends its key, "+" is a space, and escapes are UTF-8. A value sent raw breaks up here.
QueryItems readAsForm(const QUrl& url)
{
    QueryItems items;
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray& item : query.split('&')) {
        const qsizetype equals = item.indexOf('=');
        const auto decode = [](QByteArray text) {
            return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        };
        items.append({decode(item.left(equals)), decode(item.mid(equals + 1))});
    }
    return items;
}

const ReferralEntries ProperEntries{QStringLiteral("Ann"), QStringLiteral("ann@example.com"),
                                    QStringLiteral("Your Message\r\n"), QStringLiteral("Bob"),
                                    QStringLiteral("bob@example.com")};

} // namespace

class TestTellAFriend : public QObject
{
    Q_OBJECT

private slots:
    void aProperReferralOpensTheRequestAddress()
    {
        FakeDesktop desktop;
        modTellAFriend tellAFriend(desktop);
        tellAFriend.entries = ProperEntries;

        tellAFriend.SubmitReferral(nullptr);

        const QString expected = QStringLiteral("http://") + mainSiteHost() +
                                 QStringLiteral("/ovra-refer-a-friend.php?taf1=Ann&taf2=ann%40example.com"
                                                "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40example.com"
                                                "&taf6=http%3A%2F%2F") +
                                 productSiteHost() + QStringLiteral("%2F");
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(tellAFriend.ReferralUrl, expected);
        QCOMPARE(desktop.openedUrls.size(), 1);
        QCOMPARE(QString::fromLatin1(desktop.openedUrls[0].toEncoded()), expected);
    }

    void awkwardEntriesReachThePageUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand and space") << QStringLiteral("Ann & Bob");
        QTest::newRow("equals") << QStringLiteral("a=b&taf6=x");
        QTest::newRow("hash") << QStringLiteral("#1 fan");
        QTest::newRow("plus") << QStringLiteral("C++ fans+co");
        QTest::newRow("percent") << QStringLiteral("100%25 sure");
        QTest::newRow("CR LF") << QStringLiteral("Dear Bob,\r\nTry this.\r\n");
        QTest::newRow("non-ASCII letters") << QStringLiteral("Zoë Ångström, Łódź, 東京");
    }

    void awkwardEntriesReachThePageUnchanged()
    {
        QFETCH(QString, value);
        FakeDesktop desktop;
        modTellAFriend tellAFriend(desktop);
        tellAFriend.entries = {value, value, value, value, value};

        tellAFriend.SubmitReferral(nullptr);

        QCOMPARE(desktop.openedUrls.size(), 1);
        const QUrl& opened = desktop.openedUrls[0];
        QCOMPARE(opened.adjusted(QUrl::RemoveQuery).toString(),
                 QStringLiteral("http://") + mainSiteHost() + QStringLiteral("/ovra-refer-a-friend.php"));
        const QString homePage = QStringLiteral("http://") + productSiteHost() + QLatin1Char('/');
        QueryItems expected;
        for (int i = 1; i <= 5; ++i)
            expected.append({QStringLiteral("taf%1").arg(i), value});
        expected.append({QStringLiteral("taf6"), homePage});
        QCOMPARE(readAsForm(opened), expected);
        const QUrlQuery query(opened);
        QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), value);
        QCOMPARE(query.queryItemValue(QStringLiteral("taf6"), QUrl::FullyDecoded), homePage);
    }
};

QTEST_MAIN(TestTellAFriend)
#include "tst_modtellafriend.moc"
