// Start-up references beside the plain input window: the least a Qt Widgets program does to put one
// window on the screen. It takes the window's size, so that it maps a window as large as the program it
// is compared with, and with a third argument it shows that text in one label, the least a window with
// any text costs.

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT [LABEL TEXT]\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    if (argc == 4)
        (new QLabel(QString::fromLocal8Bit(argv[3]), &window))->move(8, 8);
    window.show();
    return QApplication::exec();
}
