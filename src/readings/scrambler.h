#pragma once

#include <QString>

// Every text the program keeps outside itself (the settings store, saved readings) is kept with each
// character's code shifted by this offset. Files and settings written by one build are read by every
// other, so the value must never change.
inline constexpr int ScrambleOffset = 7;

// Both work on the single-byte code of each character (ISO 8859-1; anything beyond it counts as "?").
// A character whose shifted code falls outside 0..255 is left out, and a text longer than 32767
// characters gives the empty text.
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);
