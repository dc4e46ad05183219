#include <cstdint>
#include <cstdio>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Runs the seed corpus through the fuzz entry point without libFuzzer, so every test run replays the
// inputs that once found a fault. Files or folders named on the command line replace the corpus, which
// lets a finding be replayed under an ordinary debugger.
int main(int argc, char** argv)
{
    QStringList roots;
    for (int i = 1; i < argc; ++i)
        roots << QFile::decodeName(argv[i]);
    if (roots.isEmpty())
        roots << QStringLiteral(HALCYRA_FUZZ_CORPUS);

    QStringList files;
    for (const QString& root : roots) {
        if (QFileInfo(root).isFile())
            files << root;
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
    }
    files.sort();
    // An empty or misplaced corpus would otherwise pass without replaying anything.
    if (files.isEmpty()) {
        std::fprintf(stderr, "no inputs under %s\n", qPrintable(roots.join(QStringLiteral(", "))));
        return 1;
    }

    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(path));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               std::size_t(bytes.size()));
    }
    std::fprintf(stderr, "replayed %lld inputs\n", static_cast<long long>(files.size()));
    return 0;
}
