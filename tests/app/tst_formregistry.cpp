#include "app/formregistry.h"
#include "app/program.h"
#include "fakedesktop.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList journal;

// Small windows that note their load and unload in the journal.
template <int Id>
class NoteForm : public QWidget
{
public:
    explicit NoteForm(Program&) {}
    void Form_Load() { journal << QStringLiteral("load %1").arg(Id); }
    void Form_Unload() { journal << QStringLiteral("unload %1").arg(Id); }
};

// On unload it loads another window, as the reading windows load the farewell screen.
class LoadsOnUnload : public QWidget
{
public:
    explicit LoadsOnUnload(Program& program)
        : m_program(program)
    {}
    void Form_Unload() { m_program.forms().form<NoteForm<9>>()->show(); }

private:
    Program& m_program;
};

// On unload it unloads every window, as the farewell screen does.
class UnloadsAllOnUnload : public QWidget
{
public:
    explicit UnloadsAllOnUnload(Program& program)
        : m_program(program)
    {}
    void Form_Unload()
    {
        journal << QStringLiteral("unload all");
        m_program.forms().unloadAll();
    }

private:
    Program& m_program;
};

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFormRegistry : public QObject
{
    Q_OBJECT

    FakeDesktop desktop;
    std::unique_ptr<Program> program;

    FormRegistry& forms() { return program->forms(); }

private slots:
    void init()
    {
        journal.clear();
        program = std::make_unique<Program>(desktop);
    }
    void cleanup()
    {
        program.reset();
        processDeletes();
    }

    void firstReferenceLoadsWithoutShowing()
    {
        QVERIFY(!forms().loaded<NoteForm<1>>());
        auto* window = forms().form<NoteForm<1>>();
        QVERIFY(window);
        QVERIFY(!window->isVisible());
        QCOMPARE(forms().form<NoteForm<1>>(), window);
        QCOMPARE(journal, QStringList{QStringLiteral("load 1")});
    }

    void unloadRunsHandlerDestroysAndReloadsFresh()
    {
        QPointer<QWidget> first = forms().form<NoteForm<1>>();
        first->setWindowTitle(QStringLiteral("changed"));
        first->show();
        forms().unload(first);
        QVERIFY(!first->isVisible());
        QVERIFY(!forms().loaded<NoteForm<1>>());
        processDeletes();
        QVERIFY(first.isNull());

        auto* second = forms().form<NoteForm<1>>();
        QVERIFY(second->windowTitle().isEmpty());
        QCOMPARE(journal, (QStringList{QStringLiteral("load 1"), QStringLiteral("unload 1"),
                                       QStringLiteral("load 1")}));
    }

    void closeBoxUnloads()
    {
        auto* window = forms().form<NoteForm<1>>();
        window->show();
        QVERIFY(window->close());
        QVERIFY(!forms().loaded<NoteForm<1>>());
        QCOMPARE(journal.last(), QStringLiteral("unload 1"));
    }

    void aWindowParentedToAnotherGoesWithItAtTheEnd()
    {
        auto* opener = forms().form<NoteForm<1>>();
        QPointer<QWidget> dialog = forms().form<NoteForm<2>>();
        dialog->setParent(opener, Qt::Dialog);

        program.reset();

        QVERIFY(dialog.isNull());
    }

    void keepsWindowsInLoadOrder()
    {
        auto* two = forms().form<NoteForm<2>>();
        auto* one = forms().form<NoteForm<1>>();
        auto* three = forms().form<NoteForm<3>>();
        QCOMPARE(forms().loadedWindows(), (QList<QWidget*>{two, one, three}));
    }

    void unloadAllWalksInLoadOrderAndLeavesNothing()
    {
        QSignalSpy allUnloaded(&forms(), &FormRegistry::allUnloaded);
        forms().form<NoteForm<2>>();
        forms().form<NoteForm<1>>();
        forms().unloadAll();
        QVERIFY(forms().loadedWindows().isEmpty());
        QCOMPARE(journal, (QStringList{QStringLiteral("load 2"), QStringLiteral("load 1"),
                                       QStringLiteral("unload 2"), QStringLiteral("unload 1")}));
        QCOMPARE(allUnloaded.count(), 1);
    }

    void unloadAllAlsoUnloadsWhatAnUnloadLoaded()
    {
        forms().form<LoadsOnUnload>();
        forms().unloadAll();
        QVERIFY(forms().loadedWindows().isEmpty());
        QCOMPARE(journal, (QStringList{QStringLiteral("load 9"), QStringLiteral("unload 9")}));
    }

    void unloadAllFromAnUnloadHandlerUnloadsEachWindowOnce()
    {
        QSignalSpy allUnloaded(&forms(), &FormRegistry::allUnloaded);
        forms().form<NoteForm<1>>();
        auto* farewell = forms().form<UnloadsAllOnUnload>();
        forms().form<NoteForm<2>>();
        QVERIFY(farewell->close());
        QVERIFY(forms().loadedWindows().isEmpty());
        QCOMPARE(journal, (QStringList{QStringLiteral("load 1"), QStringLiteral("load 2"),
                                       QStringLiteral("unload all"), QStringLiteral("unload 1"),
                                       QStringLiteral("unload 2")}));
        QCOMPARE(allUnloaded.count(), 1);
    }
};

QTEST_MAIN(TestFormRegistry)
#include "tst_formregistry.moc"
