// startup-floor: the least a window like the calculator's costs to start. The
// same widgets (the menu bar with its menus and shortcuts, a read-only line
// edit, 34 push buttons at fixed places, a fixed size) in the same fonts, and
// nothing else: no engine, no icon, no colours.

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }

struct MenuItem {
    const char* menu;
    const char* caption;  // nullptr: a separator
    const char* shortcut;
};

constexpr MenuItem kMenuItems[] = {
    {"File", "Exit", "Ctrl+X"}, {"View", "Standard", "Ctrl+S"}, {"View", "Scientific", "Ctrl+P"},
    {"View", nullptr, nullptr}, {"View", "Color", "Ctrl+C"},    {"View", "Font", "Ctrl+F"},
    {"View", nullptr, nullptr}, {"View", "English", "Ctrl+L"},  {"Help", "About", "Ctrl+A"},
};

// The keys as two grids: the standard block below its top row, where "+" spans
// two rows (and so takes the cell under it), and the scientific block.
constexpr const char* kStandardGrid[4][5] = {
    {"7", "8", "9", "/", "^"},
    {"4", "5", "6", "*", "Sqr"},
    {"1", "2", "3", "_", "+"},
    {"0", "+/-", ".", "=", nullptr},
};
constexpr const char* kScientificGrid[4][3] = {
    {"Sin", "Cos", "Tan"},
    {"Arc", "Log", "Abs"},
    {"Int", "Rond", "Exp"},
    {"Hex", "Oct", "CDec"},
};

void AddKey(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    auto* key = new QPushButton(QString::fromLatin1(caption), parent);
    key->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

void AddMenus(QMainWindow& window) {
    QMenu* menu = nullptr;
    for (const MenuItem& item : kMenuItems) {
        if (!menu || menu->title() != QLatin1String(item.menu)) menu = window.menuBar()->addMenu(item.menu);
        if (!item.caption) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    }
}

void AddKeys(QWidget* area) {
    AddKey(area, "Back Space", 120, 600, 1095, 375);
    AddKey(area, "CE", 1200, 600, 975, 375);
    AddKey(area, "Cel", 2160, 600, 975, 375);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (const char* caption = kStandardGrid[row][column]) {
                const int height = row == 2 && column == 4 ? 975 : 495;
                AddKey(area, caption, 120 + 600 * column, 960 + 480 * row, 615, height);
            }
        }
        for (int column = 0; column < 3; ++column) {
            AddKey(area, kScientificGrid[row][column], 3480 + 720 * column, 840 + 480 * row, 735, 495);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    AddMenus(window);

    auto* area = new QWidget(&window);
    QFont keyFont(QStringLiteral("DejaVu Sans"));
    keyFont.setPointSizeF(8.25);
    area->setFont(keyFont);
    auto* display = new QLineEdit(area);
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignRight);
    display->setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    display->setGeometry(Pixels(120), Pixels(120), Pixels(3015), Pixels(375));
    AddKeys(area);
    window.setCentralWidget(area);

    // The standard view: 3345 twips wide less a frame of 90.
    area->setFixedSize(Pixels(3345 - 90), Pixels(3090));
    window.setFixedSize(window.sizeHint());
    window.show();
    return app.exec();
}
