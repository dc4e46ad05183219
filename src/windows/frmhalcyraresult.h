#pragma once

#include "signs/resultpages.h"

#include <array>
#include <QMainWindow>

class Desktop;
class Program;
class ReadingDocument;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QTabBar;

// The result window: one reading on two pages, the design page and the sun-sign page, switched by a
// tab strip. Its values are written from outside, by the sign operations; it reads no tables itself.
class frmHalcyraResult : public QMainWindow, public ResultPages
{
    Q_OBJECT

public:
    explicit frmHalcyraResult(Program& program);

    void Form_Load();
    void Form_Unload();

    void setResultText(int index, const QString& text) override;
    void setTraitsText(int index, const QString& text) override;
    void setSignPicture(int pictureNumber) override;

private slots:
    void TS_Click();
    void cmdBack_Click();
    void cmdSave_Click();
    void mnuExit_Click();

private:
    using ReadingAction = void (*)(Desktop&, const ReadingDocument&);

    // Print, export or copy the reading the window shows.
    void actOnReading(ReadingAction act);
    void buildMenus();
    void buildControls();
    void buildDesignPage();
    void buildSunSignPage();
    QLabel* addCaption(QWidget* page, int index, const QString& caption, int left, int top);
    QLabel* makeValue(QWidget* page, int index, bool bold);
    QLabel* addValue(QWidget* page, int index, int left, int top, bool bold);
    QLabel* addWrappingValue(QWidget* page, int index, int left, int top, int width, int height);

    Program& m_program;
    QTabBar* TS = nullptr;
    QFrame* fraDesign = nullptr;
    QFrame* fraSunSign = nullptr;
    QLabel* picSunSign = nullptr;
    std::array<QLabel*, 17> lblResult{};
    std::array<QPlainTextEdit*, 2> txtTraits{};
    std::array<QSize, 2> m_sampleValueSize; // plain, bold
};
