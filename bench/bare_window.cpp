// The start-up baseline: the least a Qt Widgets program does to put one empty window on the screen.
// It takes the window's size, so that it maps a window as large as the program it is compared with.

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
