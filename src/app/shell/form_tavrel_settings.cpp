// The user's choices remembered between runs: date style, sign name length, the switches, the
// number of periods, the window's size, the boundary between the lists, the arrangement of the
// docks and the export folder.
#include <QDockWidget>
#include <QLineEdit>
#include <QSettings>
#include <QSplitter>

#include "app/entry/toggle_switch.h"
#include "app/moment/periods_in_time.h"
#include "app/shell/form_tavrel.h"

namespace kalvero::app {

namespace {

// The arrangement of the docks saved by this layout of the window; a saved arrangement of
// another layout is not restored.
constexpr int kDocksVersion = 1;

}  // namespace

void TFormTavrel::RememberChoicesIn(std::unique_ptr<QSettings> settings) {
    settings_ = std::move(settings);
    const int style = settings_->value(QStringLiteral("dateStyle"), 0).toInt();
    if (style >= 0 && style <= static_cast<int>(calendar::DateStyle::Scientific)) {
        SelectDateStyle(static_cast<calendar::DateStyle>(style));
    }
    SwitchSignLength->setChecked(settings_->value(QStringLiteral("longSignNames"), false).toBool());
    SwitchLooseBondMajor->setChecked(
        settings_->value(QStringLiteral("looseBondInMajor"), false).toBool());
    EditNumMajPeriods->setText(
        settings_->value(QStringLiteral("numberOfPeriods"), EditNumMajPeriods->text()).toString());
    restoreGeometry(settings_->value(QStringLiteral("geometry")).toByteArray());
    SplitMain->restoreState(settings_->value(QStringLiteral("listBoundary")).toByteArray());
    periodsInTime_->RememberFolderIn(settings_.get());
    restoringDocks_ = true;
    restoreState(settings_->value(QStringLiteral("docks")).toByteArray(), kDocksVersion);
    restoringDocks_ = false;
    // The birth panel is always there, whatever an arrangement says.
    findChild<QDockWidget*>(QStringLiteral("BirthDock"))->show();
    // The chart's docks are shown while there is a chart to show.
    ShowChartDocks(document_->Chart().has_value());
}

void TFormTavrel::SaveChoices() {
    if (!settings_) {
        return;
    }
    settings_->setValue(QStringLiteral("dateStyle"), static_cast<int>(SelectedDateStyle()));
    settings_->setValue(QStringLiteral("longSignNames"), SwitchSignLength->isChecked());
    settings_->setValue(QStringLiteral("looseBondInMajor"), SwitchLooseBondMajor->isChecked());
    settings_->setValue(QStringLiteral("numberOfPeriods"), EditNumMajPeriods->text());
    settings_->setValue(QStringLiteral("geometry"), saveGeometry());
    settings_->setValue(QStringLiteral("listBoundary"), SplitMain->saveState());
    settings_->setValue(QStringLiteral("docks"), saveState(kDocksVersion));
    settings_->sync();
}

}  // namespace kalvero::app
