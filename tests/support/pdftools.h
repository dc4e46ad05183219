#pragma once

#include <QString>
#include <QStringList>

// What one of poppler-utils' tools (pdftotext, pdfinfo, pdffonts) writes to standard output when run
// with the arguments; a null text when the tool is missing or fails.
QString pdfToolOutput(const QString& tool, const QStringList& arguments);

#define HALCYRA_NEEDS_PDF_TOOL(output, tool)                                                                 \
    QVERIFY2(!(output).isNull(), tool " is missing or failed: install the Debian package poppler-utils")
