#include "platform/handovermessage.h"

#include <QTest>

using HandOverMessage::Reading;

Q_DECLARE_METATYPE(Reading::Status)
Q_DECLARE_METATYPE(FilePath)

namespace {

const QByteArray Tag = HandOverMessage::Tag;

} // namespace

class TestHandOverMessage : public QObject
{
    Q_OBJECT

private slots:
    // Whatever arrives is judged as it grows: it may still become a message, it is one, or it never can.
    void decode_data()
    {
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<Reading::Status>("status");
        QTest::addColumn<QByteArray>("path");

        const auto complete = Reading::Status::Complete;
        const auto incomplete = Reading::Status::Incomplete;
        const auto invalid = Reading::Status::Invalid;
        const QByteArray longest(HandOverMessage::LongestPath - 1, 'a');

        QTest::newRow("a path") << Tag + "/home/ada/leo.hcy" + '\0' << complete
                                << QByteArray("/home/ada/leo.hcy");
        QTest::newRow("a path beyond ASCII")
            << Tag + "/home/zoë/Löwe.hcy" + '\0' << complete << QByteArray("/home/zoë/Löwe.hcy");
        // A name another system saved, which the file manager passes on as it is.
        QTest::newRow("a path that is not UTF-8")
            << Tag + "/tmp/caf\xe9.hcy" + '\0' << complete << QByteArray("/tmp/caf\xe9.hcy");
        QTest::newRow("a UTF-8 sequence cut short")
            << Tag + "/tmp/\xc3" + '\0' << complete << QByteArray("/tmp/\xc3");
        QTest::newRow("a path with a line break")
            << Tag + "/tmp/a\nb.hcy" + '\0' << complete << QByteArray("/tmp/a\nb.hcy");
        QTest::newRow("the longest path")
            << Tag + '/' + longest.sliced(1) + '\0' << complete << '/' + longest.sliced(1);
        QTest::newRow("nothing yet") << QByteArray() << incomplete << QByteArray();
        QTest::newRow("part of the tag") << Tag.first(5) << incomplete << QByteArray();
        QTest::newRow("no end yet") << Tag + "/home/ada/le" << incomplete << QByteArray();

        QTest::newRow("another protocol") << QByteArray("GET / HTTP/1.1\r\n\r\n") << invalid << QByteArray();
        QTest::newRow("the tag cut short") << Tag.first(5) + '\0' << invalid << QByteArray();
        QTest::newRow("no path") << Tag + '\0' << invalid << QByteArray();
        QTest::newRow("a relative path") << Tag + "leo.hcy" + '\0' << invalid << QByteArray();
        QTest::newRow("bytes after the end") << Tag + "/tmp/leo.hcy" + '\0' + "x" << invalid << QByteArray();
        QTest::newRow("two messages")
            << Tag + "/a.hcy" + '\0' + Tag + "/b.hcy" + '\0' << invalid << QByteArray();
        QTest::newRow("a byte order mark first")
            << Tag + "\xef\xbb\xbf/tmp/leo.hcy" + '\0' << invalid << QByteArray();
        QTest::newRow("a path too long") << Tag + '/' + longest + '\0' << invalid << QByteArray();
        QTest::newRow("too long with no end") << Tag + '/' + longest + longest << invalid << QByteArray();
    }

    void decode()
    {
        QFETCH(QByteArray, received);
        QFETCH(Reading::Status, status);
        QFETCH(QByteArray, path);

        const Reading reading = HandOverMessage::decode(received);

        QCOMPARE(reading.status, status);
        QCOMPARE(reading.path.bytes(), path);
    }

    void whatIsSentIsReadBack_data()
    {
        QTest::addColumn<FilePath>("path");
        QTest::newRow("UTF-8") << FilePath(QStringLiteral("/home/zoë/readings/leo.hcy"));
        QTest::newRow("not UTF-8") << FilePath::fromBytes("/home/zo\xeb/readings/l\xf6we.hcy");
    }

    void whatIsSentIsReadBack()
    {
        QFETCH(FilePath, path);
        const QByteArray message = HandOverMessage::encode(path);
        // The bytes of the name: for a name in UTF-8 what copies that took only UTF-8 understand.
        QCOMPARE(message, Tag + path.bytes() + '\0');
        const Reading reading = HandOverMessage::decode(message);
        QCOMPARE(reading.status, Reading::Status::Complete);
        QCOMPARE(reading.path, path);
        // Every part of it is an unfinished message, never a wrong one.
        for (qsizetype size = 0; size < message.size(); ++size)
            QCOMPARE(HandOverMessage::decode(message.first(size)).status, Reading::Status::Incomplete);
    }

    void whatCannotBeReadBackIsNotSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("leo.hcy");
        QTest::newRow("holding a NUL") << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b.hcy");
        QTest::newRow("too long") << QLatin1Char('/') +
                                         QString(HandOverMessage::LongestPath, QLatin1Char('a'));
    }

    void whatCannotBeReadBackIsNotSent()
    {
        QFETCH(QString, path);
        QVERIFY(HandOverMessage::encode(path).isEmpty());
    }
};

QTEST_MAIN(TestHandOverMessage)
#include "tst_handovermessage.moc"
