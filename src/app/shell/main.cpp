// The program entry: starts the application, creates the main window, runs the event loop.
#include <QApplication>
#include <QStringList>
#include <QStyleFactory>
#include <QTimer>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/births/birth_session.h"
#include "app/shell/form_tavrel.h"
#include "app/shell/program_arguments.h"
#include "app/shell/settings_file.h"
#include "rtl/clock.h"
#include "store/utc_clock.h"

int main(int argc, char* argv[]) {
    // Answered before the application starts, so that they need no display.
    const kalvero::app::ProgramArguments arguments =
        kalvero::app::ReadProgramArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments.error.empty()) {
        std::cerr << "kalvero: " << arguments.error << "\n\n" << kalvero::app::kProgramUsage;
        return 2;
    }
    if (arguments.help || arguments.version) {
        std::cout << (arguments.help ? kalvero::app::kProgramUsage
                                     : "kalvero " KALVERO_VERSION "\n");
        return 0;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("kalvero"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const kalvero::rtl::SystemClock clock;
    const kalvero::store::SystemUtcClock utcClock;
    kalvero::app::TFormTavrel FormTavrel(clock);
    auto* births = new kalvero::app::TBirthSession(FormTavrel, utcClock);
    if (arguments.db) {
        births->SetStorePath(*arguments.db);
    }
    kalvero::app::MoveEarlierSettings();
    FormTavrel.RememberChoicesIn(kalvero::app::KalveroSettings());
    FormTavrel.show();
    // The births file is opened after the window is shown, never during its start-up.
    QTimer::singleShot(0, births, &kalvero::app::TBirthSession::ReopenLastBirth);
    // "--quit-after-show" ends the program once the window is shown and the first events are
    // handled: the whole-process start-up benchmark measures exactly that.
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-show"))) {
        QTimer::singleShot(0, &application, &QApplication::quit);
    }
    return QApplication::exec();
}
