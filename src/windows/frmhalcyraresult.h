#pragma once

#include "signs/resultpages.h"
#include "widgets/formhooks.h"

#include <array>
#include <QMainWindow>

struct CurrentReading;
class Desktop;
class ColourSwatches;
class modHelp;
class ReadingDocument;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTabBar;

// The result window: one reading on two pages, the design page and the sun-sign page, switched by a
// tab strip. Its values are written from outside, by the sign operations; it reads no tables itself.
class frmHalcyraResult : public QMainWindow, public ResultPages, public FormHooks
{
    Q_OBJECT

public:
    // Saves, prints and exports the reading that the program keeps as the current one.
    frmHalcyraResult(Desktop& desktop, const modHelp& help, const CurrentReading& reading);

    void Form_Load() override;
    void Form_Unload() override;

    void setResultText(ReadingValue value, const QString& text) override;
    void setResultColours(ReadingValue value, const QList<NamedColour>& colours) override;
    void setTraitsText(Trait trait, const QString& text) override;
    void setSignPicture(const QString& drawing) override;

signals:
    // The input window is to take this window's place.
    void backRequested();
    void aboutRequested();
    // The window is being unloaded: the farewell follows, unless the program is handing over to the
    // other reading window.
    void farewellRequested();

private slots:
    void TS_Click();
    void cmdBack_Click();
    void cmdSave_Click();
    void mnuExit_Click();

private:
    using ReadingAction = void (*)(Desktop&, const ReadingDocument&);

    static QString sampleSignName();
    static QString sampleValue();
    static QString sampleTraits();
    // Print, export or copy the reading the window shows.
    void actOnReading(ReadingAction act);
    void buildMenus();
    void buildControls();
    void buildDesignPage();
    void buildSunSignPage();
    QLabel* addCaption(QWidget* page, const QString& name, const QString& caption, int left, int top);
    QLabel* makeValue(QWidget* page, ReadingValue value, bool bold);
    QLabel* addValue(QWidget* page, ReadingValue value, int left, int top, bool bold);
    QLabel* addWrappingValue(QWidget* page, ReadingValue value, int left, int top, int width, int height);

    Desktop& m_desktop;
    const modHelp& m_help;
    const CurrentReading& m_reading;
    QTabBar* TS = nullptr;
    QFrame* fraDesign = nullptr;
    QFrame* fraSunSign = nullptr;
    QLabel* picSunSign = nullptr;
    std::array<QLabel*, ReadingValueCount> lblResult{};
    // Beside each value that names colours.
    std::array<ColourSwatches*, ReadingValueCount> m_swatches{};
    std::array<QPlainTextEdit*, TraitCount> txtTraits{};
    std::array<QSize, 2> m_sampleValueSize; // plain, bold
};
