// The program entry: starts the application, creates the main window, runs the event loop.
#include <QApplication>
#include <QSettings>
#include <QStyleFactory>
#include <memory>

#include "app/form_tavrel.h"
#include "rtl/clock.h"

// Locals are destroyed in reverse order, so the form goes first, while the clock it was given and
// the application its widgets need still exist.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvero"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const kalvero::rtl::SystemClock clock;
    kalvero::app::TFormTavrel FormTavrel(clock);
    // The settings are handed over before the window is first shown, and the form owns them from
    // then on.
    FormTavrel.RememberChoicesIn(
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                    QStringLiteral("Kalvero"), QStringLiteral("kalvero")));
    FormTavrel.show();
    return QApplication::exec();
}
