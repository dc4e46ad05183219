#pragma once

#include "platform/links.h"
#include "readings/readingexport.h"
#include "signs/reading.h"
#include "signs/resultpages.h"

#include <array>
#include <QMainWindow>

class ColourSwatches;
class FittingLabel;
class LinkLabel;
class QFrame;
class QGridLayout;
class QLabel;
class QLayout;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// The result window: one reading on two pages, the design page and the sun-sign page, switched by a
// tab strip. It shows the reading it is given and says by its signals what the user asks of it; saving
// and taking the reading out are its owner's, which holds the reading.
class frmHalcyraResult : public QMainWindow, public ResultPages
{
    Q_OBJECT

public:
    frmHalcyraResult();

    // Both pages show the reading, through the sign operations; a reading on the cusp says so on the
    // first page, with a link to the other sign's reading.
    void setReading(const Reading& reading);

    void setResultText(ReadingValue value, const QString& text) override;
    void setResultColours(ReadingValue value, const QList<NamedColour>& colours) override;
    void setTraitsText(Trait trait, const QString& text) override;
    void setSignPicture(const QString& drawing) override;

signals:
    // The input window is to take this window's place.
    void backRequested();
    void saveRequested();
    // The reading of the cusp's other sign, in place of this one.
    void otherSignRequested();
    // A File menu entry that prints, exports or copies the reading.
    void outputRequested(ReadingOutput output);
    void aboutRequested();
    void linkActivated(WebPage page);
    // The window is closing, whoever closed it.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void TS_Click();
    void mnuExit_Click();

private:
    static QString sampleSignName();
    static QString sampleValue();
    static QString sampleTraits();
    void buildMenus();
    void buildControls();
    void buildDesignPage();
    void buildSunSignPage();
    void buildCuspNote();
    QLayout* buildTabs(QWidget* client);
    static QLabel* makeCaption(QWidget* page, const QString& name, const QString& caption);
    FittingLabel* makeValue(QWidget* page, ReadingValue value, bool bold);
    QLabel* makeWrappingValue(QWidget* page, ReadingValue value, QSize box);
    void addValue(QGridLayout* grid, QLabel* value, int row, int column, int columnSpan = 1);

    QTabBar* TS = nullptr;
    QFrame* fraDesign = nullptr;
    QFrame* fraSunSign = nullptr;
    QLabel* picSunSign = nullptr;
    QPushButton* cmdBack = nullptr;
    QLabel* lblCusp = nullptr;
    LinkLabel* lblOtherSign = nullptr;
    std::array<QLabel*, ReadingValueCount> lblResult{};
    // Beside each value that names colours.
    std::array<ColourSwatches*, ReadingValueCount> m_swatches{};
    std::array<QPlainTextEdit*, TraitCount> txtTraits{};
    // The design page's rows that the cusp note takes, built with the note.
    int m_cuspNoteRow = 0;
};
