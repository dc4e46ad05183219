#pragma once

#include "windowhelpers.h"

#include <QComboBox>
#include <QLineEdit>

// The input window's entries, as a user fills them in.
struct InputWindow
{
    QWidget* window;
    QLineEdit* txtName;
    QComboBox* cboDate;
    QComboBox* cboMonth;
    QComboBox* cboYear;

    explicit InputWindow(QWidget* input)
        : window(input)
        , txtName(WindowHelpers::control<QLineEdit>(input, QStringLiteral("txtName")))
        , cboDate(WindowHelpers::control<QComboBox>(input, QStringLiteral("cboDate")))
        , cboMonth(WindowHelpers::control<QComboBox>(input, QStringLiteral("cboMonth")))
        , cboYear(WindowHelpers::control<QComboBox>(input, QStringLiteral("cboYear")))
    {}

    void enter(const QString& name, int day, int month, int year)
    {
        txtName->setText(name);
        cboDate->setCurrentText(QString::number(day));
        cboMonth->setCurrentIndex(month - 1);
        cboYear->setCurrentText(QString::number(year));
    }

    QStringList entries() const
    {
        return {txtName->text(), cboDate->currentText(), cboMonth->currentText(), cboYear->currentText()};
    }

    // What a freshly loaded input window holds.
    static QStringList initialEntries()
    {
        return {QString(), QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1900")};
    }
};
