// The yardsticks of the whole-process start-up benchmark: an empty Qt window of the main
// window's opening size, shown, its first events handled, then the program ends. With
// "--with-text" the window has a menu bar and one label, so it also pays the first loading of
// fonts and the menu bar's style that any window with text pays.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--with-text"))) {
        window.menuBar()->addMenu(QStringLiteral("File"));
        window.setCentralWidget(new QLabel(QStringLiteral("Name"), &window));
    }
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}
