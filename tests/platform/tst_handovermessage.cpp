#include "platform/handovermessage.h"

#include <QTest>

using HandOverMessage::Reading;

Q_DECLARE_METATYPE(Reading::Status)
Q_DECLARE_METATYPE(FilePath)

namespace {

const QByteArray Tag = HandOverMessage::Tag;
const QByteArray TokenField = HandOverMessage::TokenField;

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
        QTest::addColumn<QByteArray>("token");

        const auto complete = Reading::Status::Complete;
        const auto incomplete = Reading::Status::Incomplete;
        const auto invalid = Reading::Status::Invalid;
        const QByteArray longest(HandOverMessage::LongestPath - 1, 'a');
        const QByteArray none;

        QTest::newRow("a path") << Tag + "/home/ada/leo.hcy" + '\0' << complete
                                << QByteArray("/home/ada/leo.hcy") << none;
        QTest::newRow("a path beyond ASCII")
            << Tag + "/home/zoë/Löwe.hcy" + '\0' << complete << QByteArray("/home/zoë/Löwe.hcy") << none;
        // A name another system saved, which the file manager passes on as it is.
        QTest::newRow("a path that is not UTF-8")
            << Tag + "/tmp/caf\xe9.hcy" + '\0' << complete << QByteArray("/tmp/caf\xe9.hcy") << none;
        QTest::newRow("a UTF-8 sequence cut short")
            << Tag + "/tmp/\xc3" + '\0' << complete << QByteArray("/tmp/\xc3") << none;
        QTest::newRow("a path with a line break")
            << Tag + "/tmp/a\nb.hcy" + '\0' << complete << QByteArray("/tmp/a\nb.hcy") << none;
        QTest::newRow("the longest path")
            << Tag + '/' + longest.sliced(1) + '\0' << complete << '/' + longest.sliced(1) << none;
        QTest::newRow("nothing yet") << QByteArray() << incomplete << none << none;
        QTest::newRow("part of the tag") << Tag.first(5) << incomplete << none << none;
        QTest::newRow("no end yet") << Tag + "/home/ada/le" << incomplete << none << none;

        QTest::newRow("another protocol") << QByteArray("GET / HTTP/1.1\r\n\r\n") << invalid << none << none;
        QTest::newRow("the tag cut short") << Tag.first(5) + '\0' << invalid << none << none;
        QTest::newRow("no path") << Tag + '\0' << invalid << none << none;
        QTest::newRow("a relative path") << Tag + "leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("bytes after the end") << Tag + "/tmp/leo.hcy" + '\0' + "x" << invalid << none << none;
        QTest::newRow("two messages")
            << Tag + "/a.hcy" + '\0' + Tag + "/b.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a byte order mark first")
            << Tag + "\xef\xbb\xbf/tmp/leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a path too long") << Tag + '/' + longest + '\0' << invalid << none << none;
        QTest::newRow("too long with no end") << Tag + '/' + longest + longest << invalid << none << none;

        // A later start's activation token, on a line of its own before the path.
        const QByteArray token = "kwin-4a0e176c7b01ce17_TIME42";
        const QByteArray longestToken(HandOverMessage::LongestToken, 't');
        QTest::newRow("a token and a path") << Tag + TokenField + token + '\n' + "/home/ada/leo.hcy" + '\0'
                                            << complete << QByteArray("/home/ada/leo.hcy") << token;
        QTest::newRow("a token and a path that is not UTF-8")
            << Tag + TokenField + token + '\n' + "/tmp/caf\xe9.hcy" + '\0' << complete
            << QByteArray("/tmp/caf\xe9.hcy") << token;
        QTest::newRow("the longest token and the longest path")
            << Tag + TokenField + longestToken + '\n' + '/' + longest.sliced(1) + '\0' << complete
            << '/' + longest.sliced(1) << longestToken;
        QTest::newRow("part of the token's name") << Tag + "activ" << incomplete << none << none;
        QTest::newRow("a token not yet ended")
            << Tag + TokenField + "kwin-4a0e" << incomplete << none << none;
        QTest::newRow("a token and no end yet")
            << Tag + TokenField + token + "\n/home/ada/le" << incomplete << none << none;
        QTest::newRow("an empty token")
            << Tag + TokenField + "\n/tmp/leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a token with a space")
            << Tag + TokenField + "kwin 4\n/tmp/leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a token with a control character")
            << Tag + TokenField + "kwin\t4\n/tmp/leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a token beyond ASCII")
            << Tag + TokenField + "k\xc3\xa4\n/tmp/leo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a token too long") << Tag + TokenField + longestToken + "t" << invalid << none << none;
        QTest::newRow("two tokens") << Tag + TokenField + token + '\n' + TokenField + token +
                                           "\n/tmp/leo.hcy" + '\0'
                                    << invalid << none << none;
        QTest::newRow("a token after the path") << Tag + "/tmp/leo.hcy" + '\0' + TokenField + token + '\n'
                                                << invalid << none << none;
        QTest::newRow("a token and a relative path")
            << Tag + TokenField + token + "\nleo.hcy" + '\0' << invalid << none << none;
        QTest::newRow("a token and a path too long")
            << Tag + TokenField + token + '\n' + '/' + longest + '\0' << invalid << none << none;
    }

    void decode()
    {
        QFETCH(QByteArray, received);
        QFETCH(Reading::Status, status);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, token);

        const Reading reading = HandOverMessage::decode(received);

        QCOMPARE(reading.status, status);
        QCOMPARE(reading.path.bytes(), path);
        QCOMPARE(reading.activationToken, token);
    }

    // A start without a token sends the message every earlier version sent and understands; a token that
    // is not one is left out rather than costing the reading.
    void whatIsSentIsReadBack_data()
    {
        QTest::addColumn<FilePath>("path");
        QTest::addColumn<QByteArray>("token");
        QTest::addColumn<QByteArray>("sent");
        const FilePath utf8(QStringLiteral("/home/zoë/readings/leo.hcy"));
        const FilePath notUtf8 = FilePath::fromBytes("/home/zo\xeb/readings/l\xf6we.hcy");
        const QByteArray token = "gnome-shell/1234-5";
        QTest::newRow("UTF-8, no token") << utf8 << QByteArray() << QByteArray();
        QTest::newRow("not UTF-8, no token") << notUtf8 << QByteArray() << QByteArray();
        QTest::newRow("UTF-8, a token") << utf8 << token << token;
        QTest::newRow("not UTF-8, a token") << notUtf8 << token << token;
        QTest::newRow("not a token") << utf8 << QByteArray("two\nlines") << QByteArray();
        QTest::newRow("a token too long")
            << utf8 << QByteArray(HandOverMessage::LongestToken + 1, 't') << QByteArray();
    }

    void whatIsSentIsReadBack()
    {
        QFETCH(FilePath, path);
        QFETCH(QByteArray, token);
        QFETCH(QByteArray, sent);
        const QByteArray message = HandOverMessage::encode(path, token);
        // The bytes of the name: for a name in UTF-8 what copies that took only UTF-8 understand.
        if (sent.isEmpty())
            QCOMPARE(message, Tag + path.bytes() + '\0');
        else
            QCOMPARE(message, Tag + TokenField + sent + '\n' + path.bytes() + '\0');
        const Reading reading = HandOverMessage::decode(message);
        QCOMPARE(reading.status, Reading::Status::Complete);
        QCOMPARE(reading.path, path);
        QCOMPARE(reading.activationToken, sent);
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
