#include "app/formregistry.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList journal;

// Small windows that note their load and unload in the journal.
template <int Id>
class NoteForm : public QWidget, public FormHooks
{
public:
    void Form_Load() override { journal << QStringLiteral("load %1").arg(Id); }
    void Form_Unload() override { journal << QStringLiteral("unload %1").arg(Id); }
};

// On unload it loads another window, as the reading windows load the farewell screen.
class LoadsOnUnload : public QWidget, public FormHooks
{
public:
    explicit LoadsOnUnload(FormRegistry& forms)
        : m_forms(forms)
    {}
    void Form_Unload() override { m_forms.form<NoteForm<9>>()->show(); }

private:
    FormRegistry& m_forms;
};

// On unload it unloads every window, as the farewell screen does.
class UnloadsAllOnUnload : public QWidget, public FormHooks
{
public:
    explicit UnloadsAllOnUnload(FormRegistry& forms)
        : m_forms(forms)
    {}
    void Form_Unload() override
    {
        journal << QStringLiteral("unload all");
        m_forms.unloadAll();
    }

private:
    FormRegistry& m_forms;
};

void processDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFormRegistry : public QObject
{
    Q_OBJECT

    std::unique_ptr<FormRegistry> registry;

    FormRegistry& forms() { return *registry; }

    template <class Window>
    void addFactory()
    {
        registry->setFactory<Window>([this] {
            if constexpr (std::is_constructible_v<Window, FormRegistry&>)
                return new Window(*registry);
            else
                return new Window;
        });
    }

private slots:
    void init()
    {
        journal.clear();
        registry = std::make_unique<FormRegistry>();
        addFactory<NoteForm<1>>();
        addFactory<NoteForm<2>>();
        addFactory<NoteForm<3>>();
        addFactory<NoteForm<9>>();
        addFactory<LoadsOnUnload>();
        addFactory<UnloadsAllOnUnload>();
    }
    void cleanup()
    {
        registry.reset();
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

        registry.reset();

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
