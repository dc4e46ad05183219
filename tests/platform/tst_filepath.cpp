#include "platform/filepath.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// A name from outside reaches the system as the bytes it was given, and shows as text.
class TestFilePath : public QObject
{
    Q_OBJECT

private slots:
    void argumentsKeepTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");

        const QString unknown(QChar::ReplacementCharacter);
        QTest::newRow("ASCII") << QByteArray("leo.hcy") << QStringLiteral("leo.hcy");
        QTest::newRow("UTF-8") << QByteArray("L\xc3\xb6we \xf0\x9f\x8c\x9e.hcy")
                               << QStringLiteral("Löwe \U0001F31E.hcy");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.hcy") << "caf" + unknown + ".hcy";
        QTest::newRow("a stray continuation byte") << QByteArray("a\x80z") << "a" + unknown + "z";
        QTest::newRow("a sequence cut short") << QByteArray("\xe2\x82") << unknown + unknown;
        QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << unknown + unknown;
        // The very surrogate that would stand for an escaped byte, encoded: three bytes, none of them text.
        QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb2\x80") << unknown + unknown + unknown;
        QTest::newRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80") << QString(4, unknown[0]);
    }

    void argumentsKeepTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);

        const QString argument = FilePath::argumentText(bytes);
        const FilePath path = FilePath::fromArgument(argument);

        QCOMPARE(path.bytes(), bytes);
        QCOMPARE(path.text(), shown);
        // Only what is not UTF-8 is escaped: anything else is the text QCommandLineParser would see anyway.
        const bool utf8 = bytes.isValidUtf8();
        QCOMPARE(argument == QString::fromUtf8(bytes), utf8);
        QCOMPARE(path.isText(), utf8);
        QCOMPARE(FilePath(path.text()).bytes() == bytes, utf8);
    }

    // A later start hands over its file with its own working folder in front, whatever that folder's name.
    void aRelativeNameTakesTheWorkingFolder_data()
    {
        QTest::addColumn<QByteArray>("folder");
        QTest::newRow("a folder in UTF-8") << QByteArray("Sternzeichen \xc3\x9c");
        QTest::newRow("a folder that is not UTF-8") << QByteArray("Sternzeichen \xdc");
    }

    void aRelativeNameTakesTheWorkingFolder()
    {
        QFETCH(QByteArray, folder);
        const QTemporaryDir parent;
        const QByteArray working = QFile::encodeName(parent.path()) + '/' + folder;
        QCOMPARE(::mkdir(working.constData(), 0700), 0);
        const QString before = QDir::currentPath();
        QCOMPARE(::chdir(working.constData()), 0);

        const FilePath relative = FilePath::fromBytes("l\xe9o.hcy");
        const FilePath absolute = relative.absolute();
        QVERIFY(QDir::setCurrent(before));

        QCOMPARE(absolute.bytes(), working + "/l\xe9o.hcy");
        QVERIFY(absolute.isAbsolute());
        QCOMPARE(absolute.absolute(), absolute);
    }
};

QTEST_APPLESS_MAIN(TestFilePath)
#include "tst_filepath.moc"
