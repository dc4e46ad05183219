#include "indexedpage.h"

#include <algorithm>
#include <array>
#include <QHash>
#include <vector>

namespace {

constexpr int Entries = 256;
constexpr int GreyLevels = 64;
// Of the other colours, the most used stay exact: a flat part of a drawing has hundreds of pixels, a
// shade of it a handful.
constexpr int ExactColours = 32;
// What the colours that must stay exact leave at least, for the exact colours above and the shading.
constexpr int LeastColourEntries = 64;

struct Colour
{
    QRgb rgb;
    qsizetype pixels;
};

int channel(QRgb rgb, int c)
{
    return c == 0 ? qRed(rgb) : c == 1 ? qGreen(rgb) : qBlue(rgb);
}

// Shares a range of colours out into at most `entries` groups by median cut: the group whose widest
// channel range, times its pixels, is the largest is split at the pixel-weighted median of that channel,
// until there are enough groups or none can be split. Weighing by pixels gives a drawing's large smooth
// shading more entries than its few-pixel edges, where banding would show. Each group gets the
// pixel-weighted mean of its colours.
void shareOut(std::vector<Colour>::iterator begin, std::vector<Colour>::iterator end, int entries,
              QList<QRgb>& table, QHash<QRgb, uchar>& index)
{
    struct Group
    {
        std::vector<Colour>::iterator begin, end;
        int widest = 0; // the channel that spans the widest range
        int range = 0;  // how wide
        qsizetype pixels = 0;

        explicit Group(std::vector<Colour>::iterator from, std::vector<Colour>::iterator to)
            : begin(from)
            , end(to)
        {
            std::array<int, 3> low{255, 255, 255}, high{0, 0, 0};
            for (auto colour = begin; colour != end; ++colour) {
                pixels += colour->pixels;
                for (int c = 0; c < 3; ++c) {
                    low[c] = std::min(low[c], channel(colour->rgb, c));
                    high[c] = std::max(high[c], channel(colour->rgb, c));
                }
            }
            for (int c = 0; c < 3; ++c) {
                if (high[c] - low[c] > range) {
                    widest = c;
                    range = high[c] - low[c];
                }
            }
        }
    };
    std::vector<Group> groups{Group(begin, end)};
    while (int(groups.size()) < entries) {
        const auto split = std::max_element(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
            return a.range * a.pixels < b.range * b.pixels;
        });
        if (split->range == 0)
            break;
        const int c = split->widest;
        std::sort(split->begin, split->end,
                  [c](const Colour& a, const Colour& b) { return channel(a.rgb, c) < channel(b.rgb, c); });
        qsizetype total = 0;
        for (auto colour = split->begin; colour != split->end; ++colour)
            total += colour->pixels;
        // At the median, but never at an end, so that both halves hold a colour.
        auto middle = split->begin + 1;
        for (qsizetype below = split->begin->pixels; middle + 1 < split->end && below * 2 < total; ++middle)
            below += middle->pixels;
        const Group lower(split->begin, middle);
        const Group upper(middle, split->end);
        *split = lower;
        groups.push_back(upper);
    }
    for (const Group& group : groups) {
        double sum[3] = {};
        qsizetype pixels = 0;
        for (auto colour = group.begin; colour != group.end; ++colour) {
            for (int c = 0; c < 3; ++c)
                sum[c] += double(channel(colour->rgb, c)) * double(colour->pixels);
            pixels += colour->pixels;
        }
        const uchar entry = uchar(table.size());
        table << qRgb(qRound(sum[0] / double(pixels)), qRound(sum[1] / double(pixels)),
                      qRound(sum[2] / double(pixels)));
        for (auto colour = group.begin; colour != group.end; ++colour)
            index.insert(colour->rgb, entry);
    }
}

} // namespace

QImage indexedPage(const QImage& page, const QList<QRgb>& exactColours)
{
    if (page.format() != QImage::Format_RGB32)
        return {};
    QImage indexed(page.size(), QImage::Format_Indexed8);
    if (indexed.isNull())
        return {};
    indexed.setDotsPerMeterX(page.dotsPerMeterX());
    indexed.setDotsPerMeterY(page.dotsPerMeterY());

    // The greys first, evenly from black to white.
    QList<QRgb> table;
    std::array<uchar, 256> greyEntry{};
    for (int level = 0; level < GreyLevels; ++level) {
        const int grey = (level * 255 + (GreyLevels - 1) / 2) / (GreyLevels - 1);
        table << qRgb(grey, grey, grey);
    }
    for (int grey = 0; grey < 256; ++grey)
        greyEntry[grey] = uchar((grey * (GreyLevels - 1) + 127) / 255);

    // Then the colours that must stay exact however few pixels show them, a grey between two levels too.
    QHash<QRgb, uchar> entryOf;
    for (const QRgb exact : exactColours) {
        if (table.size() == Entries - LeastColourEntries)
            break;
        const QRgb rgb = exact | 0xff000000;
        const int red = qRed(rgb);
        if (red == qGreen(rgb) && red == qBlue(rgb)) {
            if (table[greyEntry[red]] == rgb)
                continue;
            greyEntry[red] = uchar(table.size());
        } else {
            if (entryOf.contains(rgb))
                continue;
            entryOf.insert(rgb, uchar(table.size()));
        }
        table << rgb;
    }
    const int colourEntries = Entries - int(table.size());

    // Greys go straight in; the other pixels wait until their colours are known. Most of a page is
    // white paper, whole rows of it.
    QHash<QRgb, qsizetype> pixelsOf;
    std::vector<std::pair<int, int>> coloured; // y, x
    const int width = page.width();
    const std::vector<QRgb> paper(width, qRgb(255, 255, 255));
    for (int y = 0; y < page.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        if (std::equal(in, in + width, paper.cbegin())) {
            std::fill(out, out + width, greyEntry[255]);
            continue;
        }
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = in[x] | 0xff000000;
            const int red = qRed(rgb);
            if (red == qGreen(rgb) && red == qBlue(rgb)) {
                out[x] = greyEntry[red];
            } else {
                ++pixelsOf[rgb];
                coloured.emplace_back(y, x);
            }
        }
    }

    std::vector<Colour> colours;
    colours.reserve(pixelsOf.size());
    for (auto colour = pixelsOf.cbegin(); colour != pixelsOf.cend(); ++colour) {
        if (!entryOf.contains(colour.key()))
            colours.push_back({colour.key(), colour.value()});
    }
    // The most used first; by value among equals, so that the same page always gives the same file.
    std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) {
        return a.pixels != b.pixels ? a.pixels > b.pixels : a.rgb < b.rgb;
    });
    const qsizetype exact =
        qsizetype(colours.size()) <= colourEntries ? qsizetype(colours.size()) : ExactColours;
    for (qsizetype c = 0; c < exact; ++c) {
        entryOf.insert(colours[c].rgb, uchar(table.size()));
        table << colours[c].rgb;
    }
    if (exact < qsizetype(colours.size()))
        shareOut(colours.begin() + exact, colours.end(), colourEntries - int(exact), table, entryOf);

    for (const auto& [y, x] : coloured) {
        const QRgb rgb = reinterpret_cast<const QRgb*>(page.constScanLine(y))[x] | 0xff000000;
        indexed.scanLine(y)[x] = entryOf.value(rgb);
    }
    indexed.setColorTable(table);
    return indexed;
}
