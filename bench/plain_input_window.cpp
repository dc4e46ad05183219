// The start-up baseline: a plain Qt main window with the controls of Halcyra's input window, kinds and
// numbers alike, with its texts and at its places, in a window of its size with a black background. It has
// none of the program's own work: no logic behind the controls, no settings, no single-copy lock, no icon and
// no style of its own. What the program costs beyond this is what its own work costs.

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The input window lays its controls out in twips, 1440 to the inch; so does this one, at the same dpi.
class Twips
{
public:
    explicit Twips(const QWidget* window)
        : m_dpiX(window->logicalDpiX())
        , m_dpiY(window->logicalDpiY())
    {}

    void place(QWidget* control, int left, int top, int width, int height) const
    {
        control->setGeometry(x(left), y(top), x(width), y(height));
    }

private:
    int x(int twips) const { return (twips * m_dpiX + 720) / 1440; }
    int y(int twips) const { return (twips * m_dpiY + 720) / 1440; }

    int m_dpiX;
    int m_dpiY;
};

QLabel* addLink(const QString& text, QWidget* parent)
{
    auto* link = new QLabel(text, parent);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 192, 192));
    link->setPalette(palette);
    return link;
}

QComboBox* addList(const QStringList& entries, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->addItems(entries);
    return list;
}

QStringList numbers(int first, int last)
{
    QStringList texts;
    texts.reserve(last - first + 1);
    for (int number = first; number <= last; ++number)
        texts.append(QString::number(number));
    return texts;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain input window"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Online Help"));
    help->addAction(QStringLiteral("&Visit Us Online"));
    help->addSeparator();
    help->addAction(QStringLiteral("Check for Software &Update"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Software"));
    window.menuBar()->addAction(QStringLiteral("&Donate"));

    auto* client = new QWidget(&window);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, QColor(0, 168, 168));
    client->setPalette(black);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    const Twips twips(&window);

    twips.place(addLink(QStringLiteral("Join the discussions on the Orvane Forum"), client), 1342, 30, 4830,
                195);
    twips.place(addLink(QStringLiteral("Visit us now at www.orvane.com"), client), 1522, 240, 4470, 195);
    auto* paragraph =
        new QLabel(QStringLiteral("Halcyra tells you more about the interior design styles that "
                                  "suit people of each zodiac sign: their design style and "
                                  "signature, their favourite colours and the other design "
                                  "attributes that make a home feel like their own."),
                   client);
    paragraph->setWordWrap(true);
    paragraph->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    twips.place(paragraph, 90, 720, 7320, 1035);

    twips.place(new QPushButton(QStringLiteral("&Open Previously Saved Reading"), client), 1335, 1920, 4845,
                705);

    auto* group = new QGroupBox(QStringLiteral("Personal Details"), client);
    twips.place(group, 1335, 2820, 4845, 1335);
    twips.place(new QLineEdit(group), 1050, 390, 3705, 345);
    twips.place(addList(numbers(1, 31), group), 1050, 840, 1100, 315);
    const QStringList months{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    twips.place(addList(months, group), 2148, 840, 1305, 315);
    twips.place(addList(numbers(1900, 2050), group), 3450, 840, 1305, 315);

    twips.place(new QPushButton(QStringLiteral("&Get My Halcyra Reading"), client), 1335, 4320, 4845, 375);
    auto* invitation =
        addLink(QStringLiteral("Home Business Opportunity. Start your own Internet business by offering a "
                               "fully branded edition of this software from your own website. Click here "
                               "to learn more."),
                client);
    invitation->setWordWrap(true);
    twips.place(invitation, 120, 4965, 7185, 615);

    // The size asked for is the whole window's, menu bar included, as the program's is measured.
    window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return QApplication::exec();
}
