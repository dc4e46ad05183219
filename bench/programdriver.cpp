#include "programdriver.h"

#include "windows/frmhalcyraresult.h"
#include "windows/frmmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The birthday every reading is asked for, and the sign it gives.
constexpr int Day = 15;
constexpr int Month = 8;
const char* const SignOfBirthday = "LEO";

struct TakeOutEntry
{
    const char* shortName;
    const char* objectName;
};

constexpr TakeOutEntry TakeOutEntries[] = {{"print", "mnuPrint"},
                                           {"pdf", "mnuExportPdf"},
                                           {"picture", "mnuExportPicture"},
                                           {"palette", "mnuExportPalette"},
                                           {"copy", "mnuCopyReading"}};

} // namespace

QStringList ProgramDriver::takeOutEntries()
{
    QStringList names;
    for (const TakeOutEntry& entry : TakeOutEntries)
        names.append(QLatin1String(entry.shortName));
    return names;
}

QWidget* ProgramDriver::start()
{
    if (!m_fixture.controller.StartProgram())
        return nullptr;
    return m_fixture.loaded<frmMain>();
}

void ProgramDriver::enterBirthday()
{
    QWidget* input = m_fixture.loaded<frmMain>();
    ProgramFixture::control<QLineEdit>(input, QStringLiteral("txtName"))->setText(QStringLiteral("Ada"));
    ProgramFixture::control<QComboBox>(input, QStringLiteral("cboDate"))->setCurrentIndex(Day - 1);
    ProgramFixture::control<QComboBox>(input, QStringLiteral("cboMonth"))->setCurrentIndex(Month - 1);
}

void ProgramDriver::chooseFile(const QString& path)
{
    m_fixture.desktop.chosenFiles.enqueue(path);
}

void ProgramDriver::printIntoFile(const QString& path)
{
    m_fixture.desktop.printToFiles.enqueue(path);
}

QWidget* ProgramDriver::proceed()
{
    return click("cmdProceed");
}

QWidget* ProgramDriver::open()
{
    return click("cmdOpen");
}

QWidget* ProgramDriver::showReading()
{
    return m_fixture.askForReading(Day, Month);
}

bool ProgramDriver::takeOut(const QString& entry)
{
    for (const TakeOutEntry& known : TakeOutEntries) {
        if (entry == QLatin1String(known.shortName))
            return ProgramFixture::click(resultWindow(), QLatin1String(known.objectName));
    }
    return false;
}

QWidget* ProgramDriver::resultWindow()
{
    return m_fixture.loaded<frmHalcyraResult>();
}

bool ProgramDriver::showsTheReadingAskedFor()
{
    auto* sign = ProgramFixture::control<QLabel>(resultWindow(), QStringLiteral("lblResult(0)"));
    return sign && sign->text() == QLatin1String(SignOfBirthday);
}

bool ProgramDriver::reportedAFailure() const
{
    return !m_fixture.desktop.messages.isEmpty();
}

void ProgramDriver::unloadAll()
{
    m_fixture.controller.UnloadAllForms();
}

QWidget* ProgramDriver::click(const char* button)
{
    auto* target = ProgramFixture::control<QPushButton>(m_fixture.loaded<frmMain>(), QLatin1String(button));
    if (!target)
        return nullptr;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    return resultWindow();
}
