#include "platform/qtdesktop.h"
#include "testfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers the modal windows that the desktop's file dialogs put up, one step for each as it appears: a
// text types that name into a file dialog and presses Enter, "<cancel>" closes it, and "<ok>" presses
// OK on a message box after noting its text. A modal window that no step is left for is noted and
// closed, so that a test fails instead of waiting for ever.
class DialogDriver
{
public:
    explicit DialogDriver(const QStringList& steps)
        : m_steps(steps)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] { act(); });
        m_poll.start(20);
    }

    QStringList messages;
    QStringList unexpected;
    bool finished() const { return m_steps.isEmpty() && unexpected.isEmpty(); }

private:
    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_lastAnswered) {
            if (m_answeredAt.elapsed() > 3000) {
                unexpected.append(QStringLiteral("%1 stayed open").arg(modal->windowTitle()));
                QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
                m_answeredAt.start();
            }
            return;
        }
        m_lastAnswered = modal;
        m_answeredAt.start();
        if (m_steps.isEmpty()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            unexpected.append(box ? box->text() : modal->windowTitle());
            QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        const QString step = m_steps.takeFirst();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.append(box->text());
            box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (step == QLatin1String("<cancel>")) {
                dialog->reject();
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name->setText(step);
            // Pressed from the event loop: whatever it opens must not wait inside this timer's call.
            QMetaObject::invokeMethod(
                name, [name] { QTest::keyClick(name, Qt::Key_Return); }, Qt::QueuedConnection);
        }
    }

    QStringList m_steps;
    QTimer m_poll;
    QWidget* m_lastAnswered = nullptr;
    QElapsedTimer m_answeredAt;
};

Desktop::FileDialog readingDialog()
{
    return {QStringLiteral("Halcyra"), QStringLiteral("Halcyra (*.hcy)"), QStringLiteral("hcy")};
}

} // namespace

class TestFileDialogs : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    QString pathOf(const QString& name) const { return folder.filePath(name); }

private slots:
    void initTestCase()
    {
        for (const char* name : {"leo.hcy", "readinghcy", "plain"})
            QVERIFY(writeFileContent(pathOf(QLatin1String(name)), "Slv\r\n"));
    }

    // An existing file is chosen as it is named; a name typed without an extension gets it only when
    // no file of that name exists.
    void openChoosesTheFileNamed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("with the extension") << QStringLiteral("leo.hcy") << QStringLiteral("leo.hcy");
        QTest::newRow("without the extension") << QStringLiteral("leo") << QStringLiteral("leo.hcy");
        QTest::newRow("hcy without a dot") << QStringLiteral("readinghcy") << QStringLiteral("readinghcy");
        QTest::newRow("other existing file") << QStringLiteral("plain") << QStringLiteral("plain");
    }

    void openChoosesTheFileNamed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QtDesktop desktop(pathOf(QStringLiteral("halcyra.lock")));
        const DialogDriver driver({pathOf(typed)});

        QCOMPARE(desktop.getOpenFileName(nullptr, readingDialog()), pathOf(chosen));
        QVERIFY2(driver.finished(), qPrintable(driver.unexpected.join(QLatin1Char('|'))));
    }

    // A place where the reading could not be written is refused with the reason, and the dialog comes
    // back for another choice.
    void saveRefusesAFolderThatDoesNotExist()
    {
        QtDesktop desktop(pathOf(QStringLiteral("halcyra.lock")));
        const QString missing = pathOf(QStringLiteral("gone/reading.hcy"));
        DialogDriver driver({missing, QStringLiteral("<ok>"), QStringLiteral("<cancel>")});

        QCOMPARE(desktop.getSaveFileName(nullptr, readingDialog()), QString());
        QVERIFY2(driver.finished(), qPrintable(driver.unexpected.join(QLatin1Char('|'))));
        QCOMPARE(driver.messages.size(), 1);
        QVERIFY2(driver.messages[0].contains(QLatin1String("does not exist")),
                 qPrintable(driver.messages[0]));
        QVERIFY(!driver.messages[0].contains(QLatin1String("write-protected")));
    }
};

QTEST_MAIN(TestFileDialogs)
#include "tst_filedialogs.moc"
