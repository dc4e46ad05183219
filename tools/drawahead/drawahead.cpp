// A build step for the program's pictures (see readings/drawing.h). It records SVG drawings as Qt
// records painting, so that the program needs no SVG library, and draws the recordings ahead at the
// sizes the program shows them at most often, into files of bare pixels that the program only copies:
//
//   halcyra_drawahead record SOURCE-FOLDER OUTPUT-FOLDER DRAWING...
//   halcyra_drawahead pixels RECORDING-FOLDER OUTPUT-FOLDER WIDTHxHEIGHT[,WIDTHxHEIGHT...] DRAWING...
//
// Each DRAWING is the path of an SVG drawing below SOURCE-FOLDER; what is made of it lands at the same
// path below OUTPUT-FOLDER, named as Drawing::recordingPath() and Drawing::drawnAheadPath() name it.

#include "readings/drawing.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgRenderer>

namespace {

bool writeFile(const QString& target, const QByteArray& bytes)
{
    QSaveFile file(target);
    return QDir().mkpath(QFileInfo(target).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

// The drawing as played on a painter, in its own units, with its view box as the bounding rectangle; a
// null picture when it cannot be read or its view box does not lie on whole units.
QPicture record(const QString& path)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || QRectF(renderer.viewBox()) != renderer.viewBoxF())
        return QPicture();
    QPicture picture;
    // Kept with the recording as it ends, in place of the rectangle that its painting covered.
    picture.setBoundingRect(renderer.viewBox());
    QPainter painter(&picture);
    renderer.render(&painter, renderer.viewBoxF());
    painter.end();
    return picture;
}

int recordDrawings(const QDir& source, const QDir& output, const QStringList& drawings)
{
    for (const QString& drawing : drawings) {
        const QPicture picture = record(source.filePath(drawing));
        const QString target = output.filePath(Drawing::recordingPath(drawing));
        if (picture.isNull() || !writeFile(target, QByteArray(picture.data(), picture.size()))) {
            std::fprintf(stderr, "halcyra_drawahead: cannot record %s into %s\n", qPrintable(drawing),
                         qPrintable(target));
            return 1;
        }
    }
    return 0;
}

int drawAhead(const QDir& recordings, const QDir& output, const QString& sizeList,
              const QStringList& drawings)
{
    QList<QSize> sizes;
    for (const QString& text : sizeList.split(QLatin1Char(','))) {
        const QStringList sides = text.split(QLatin1Char('x'));
        const QSize size(sides.value(0).toInt(), sides.value(1).toInt());
        if (sides.size() != 2 || size.isEmpty()) {
            std::fprintf(stderr, "halcyra_drawahead: not a size: %s\n", qPrintable(text));
            return 2;
        }
        sizes.append(size);
    }
    for (const QString& drawing : drawings) {
        QPicture recording;
        recording.load(recordings.filePath(Drawing::recordingPath(drawing)));
        for (const QSize size : sizes) {
            const QImage image = Drawing::render(recording, size);
            const QString target = output.filePath(Drawing::drawnAheadPath(drawing, size));
            if (image.isNull() || !writeFile(target, Drawing::drawnAheadBytes(image))) {
                std::fprintf(stderr, "halcyra_drawahead: cannot draw %s at %dx%d into %s\n",
                             qPrintable(drawing), size.width(), size.height(), qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // No window is opened; the drawings only need Qt's painting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    const QString mode = args.value(1);
    if (mode == QLatin1String("record") && args.size() >= 5)
        return recordDrawings(QDir(args[2]), QDir(args[3]), args.mid(4));
    if (mode == QLatin1String("pixels") && args.size() >= 6)
        return drawAhead(QDir(args[2]), QDir(args[3]), args[4], args.mid(5));
    std::fprintf(stderr, "usage: halcyra_drawahead record SOURCE OUTPUT DRAWING...\n"
                         "       halcyra_drawahead pixels RECORDINGS OUTPUT WxH[,WxH...] DRAWING...\n");
    return 2;
}
