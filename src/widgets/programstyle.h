#pragma once

#include <QList>
#include <QPalette>
#include <QProxyStyle>
#include <QtGlobal>

// The program-wide widget style: Fusion, which draws buttons, lists and frames in the palette's colours
// where some desktop styles do not, with a frame's caption set in from the frame's edge.
//
// It also holds the program's savings of time that depend on how Fusion works inside, each measured in
// instructions with the Qt it names below, at a start-up under Xvfb as the benchmark starts the program.
// A test fails under any other Qt, so that an upgrade has them measured again.
class ProgramStyle : public QProxyStyle
{
public:
    static constexpr int MeasuredWithQt = QT_VERSION_CHECK(6, 4, 2);

    ProgramStyle();

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // How many button palettes the style keeps for sharing, the most recently used ones.
    static constexpr qsizetype KeptBevelPalettes = 8;

private:
    void drawFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    QPalette sharedBevelPalette(const QPalette& palette) const;

    mutable QList<QPalette> m_bevelPalettes; // the most recently used first
};
