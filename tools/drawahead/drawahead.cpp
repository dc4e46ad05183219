// A build step: draws SVG drawings at the sizes the program shows them at most often, into files of
// bare pixels that the program reads instead of drawing them again at every start and every reading.
//
//   halcyra_drawahead SOURCE-FOLDER OUTPUT-FOLDER WIDTHxHEIGHT[,WIDTHxHEIGHT...] DRAWING...
//
// Each DRAWING is a path below SOURCE-FOLDER; its pictures land at the same path below OUTPUT-FOLDER,
// named as Drawing::drawnAheadPath() names them.

#include "widgets/drawing.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>

int main(int argc, char* argv[])
{
    // No window is opened; the drawings only need Qt's painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: halcyra_drawahead SOURCE OUTPUT WxH[,WxH...] DRAWING...\n");
        return 2;
    }
    const QDir source(args[1]);
    const QDir output(args[2]);

    QList<QSize> sizes;
    for (const QString& text : args[3].split(QLatin1Char(','))) {
        const QStringList sides = text.split(QLatin1Char('x'));
        const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
        if (sides.size() != 2 || size.isEmpty()) {
            std::fprintf(stderr, "halcyra_drawahead: not a size: %s\n", qPrintable(text));
            return 2;
        }
        sizes.append(size);
    }

    for (const QString& drawing : args.mid(4)) {
        for (const QSize size : sizes) {
            const QImage image = Drawing::render(source.filePath(drawing), size);
            const QString target = output.filePath(Drawing::drawnAheadPath(drawing, size));
            QSaveFile file(target);
            if (image.isNull() || !QDir().mkpath(QFileInfo(target).absolutePath()) ||
                !file.open(QIODevice::WriteOnly) || file.write(Drawing::drawnAheadBytes(image)) < 0 ||
                !file.flush() || !file.commit()) {
                std::fprintf(stderr, "halcyra_drawahead: cannot draw %s at %dx%d into %s\n",
                             qPrintable(drawing), size.width(), size.height(), qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
