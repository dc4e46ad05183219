#pragma once

#include <QFont>
#include <QStringList>

class QPaintDevice;

// Whether a font shapes what it sets, as against the same font told to prefer no shaping: then Arabic
// letters join and Latin pairs such as "AV" are kerned.
namespace TextShaping {

// The probes, one Arabic and one Latin, whose glyphs or places in that font come out as without
// shaping: none when the font shapes. Laid out for the device, or for the screen without one.
QStringList unshapedProbes(const QFont& font, const QPaintDevice* device = nullptr);

// False where no font here joins Arabic letters or kerns Latin ones, so shaping cannot be told at all.
bool canBeTold();

} // namespace TextShaping
