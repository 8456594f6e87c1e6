#pragma once

#include <QObject>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "app/output/export_folder.h"
#include "app/output/listing_export.h"
#include "app/output/periods_report.h"
#include "app/timeline/timeline_lanes.h"
#include "periods/active_periods.h"
#include "periods/period_listing.h"

class QAction;
class QMenu;
class QSettings;

namespace kalvero::rtl {
class Clock;
}

namespace kalvero::app {

class MomentBar;
class PeriodsInfo;
class ListingWindow;
class TReportChoices;
class TimelineWidget;

// The periods in time beside the two lists: the moment and Fortune's sign (MomentBar), the
// periods in force highlighted and scrolled into view, peaks and loosings marked in both lists
// and on the timeline, the status and rules lines (PeriodsInfo), and the reports of the lists.
// The window tells it when a listing, a drill-down or "Clear Lists" has changed the lists;
// every answer comes from the period core.
class PeriodsInTime : public QObject {
    Q_OBJECT

  public:
    PeriodsInTime(ListingWindow& form, const rtl::Clock& clock);
    ~PeriodsInTime() override;

    MomentBar* momentBar() const { return momentBar_; }
    TimelineWidget* timeline() const { return timeline_; }
    PeriodsInfo* info() const { return info_; }
    // File menu entries: "Export PDF…", "Print Level 3 - 4 List…", "Save Timeline Image…".
    QAction* exportPdfAction() const { return exportPdf_; }
    QAction* printLevel34Action() const { return printLevel34_; }
    QAction* saveTimelineAction() const { return saveTimeline_; }
    // The "Export Listing" submenu: "CSV…", "JSON…", "iCalendar…" and the check
    // "Levels 3 and 4 Too" (off: levels 1 and 2).
    QMenu* exportListingMenu() const { return exportListing_; }
    QAction* exportListingAction(ListingFormat format) const {
        return exportFormats_[static_cast<std::size_t>(format)];
    }
    QAction* allLevelsAction() const { return allLevels_; }
    // When a calendar file is made (its DTSTAMP, UTC): the system clock unless a test puts
    // another.
    void SetStampClock(std::function<std::chrono::sys_seconds()> clock);

    void SetReportChoices(std::unique_ptr<TReportChoices> choices);
    // The settings file the folder of the last export is kept in between runs.
    void RememberFolderIn(QSettings* settings);

    // What the window reports.
    // Another date style was chosen: the moment, the in-force line and the timeline follow it.
    void DateStyleChosen();
    void ListingShown();
    void Level34Shown(int position, const periods::Level34List& level34);
    void ListsCleared();

    // Commands; an error is thrown for the window's error display.
    // Shows the periods in force at the field's moment. An unreadable or out-of-range moment
    // changes nothing.
    // Without a listing, a cast chart's time lords take the moment; without either it is
    // refused.
    void ShowMoment();
    // Selects the general list's row and opens it as a double click does.
    void OpenGeneralRow(int position);
    void ExportPdf();
    // Asks for a file and writes the whole listing to it at the levels chosen in the menu. An
    // empty listing is refused before the question; the file is written whole or not at all.
    void ExportListing(ListingFormat format);
    void PrintLevel34();
    void SaveTimelineImage();

    // The report of the lists as they stand. Throws EEmptyReport when nothing is listed.
    PeriodsReport Report() const;

    // The periods in force at the moment last shown, when it lies within the listing.
    const std::optional<periods::ActivePeriods>& Active() const { return active_; }

    // Asks where to write a file of the given kind ("periods", "timeline", "lists"), offering
    // the person's name and the kind as its name ("Ada Example - periods.pdf") in the folder
    // last used; the path with the suffix added when the user typed none, empty when cancelled.
    QString AskForFile(const QString& title, const QString& filter, const QString& kind,
                       const QString& suffix);

  private:
    // The birth's place and clock for the data exports, as far as known.
    reports::ReportBirth ExportBirth() const;
    // The span a calendar of levels 3 and 4 covers: the user's choice, proposed as the opened
    // sub-period. Nothing when the user cancels; throws when no sub-period is opened.
    std::optional<reports::ReportSpan> CalendarSpan() const;
    void TakeMomentForChart();
    // The listing's birth: "2/24/2016 07:33 (date and time as entered, local time)".
    QString BirthText() const;
    // The chosen lots with their signs in the cast chart; none without a chart.
    std::vector<LaneLot> LaneLots() const;
    // The birth data a text of the lists opens with (reports::ListingTextHeader).
    std::vector<std::string> ListingHeader() const;
    void BuildActions();
    void BuildListingExport();
    int FortuneSignIndex() const;
    // The rules line: the set in force and every rule that differs from the default.
    void ShowRuleSet();
    bool HasListing() const;
    void MarkGeneralList();
    void MarkLevel34List();
    void ShowInForce(bool openActiveSubPeriod);
    // The in-force line of the periods in force at the moment shown, when there are some.
    void ShowInForceLine();
    QString MomentHeading(double moment) const;
    template <typename Command>
    void Run(Command&& command);

    ListingWindow& form_;
    MomentBar* momentBar_ = nullptr;
    TimelineWidget* timeline_ = nullptr;
    PeriodsInfo* info_ = nullptr;
    QAction* exportPdf_ = nullptr;
    QAction* printLevel34_ = nullptr;
    QAction* saveTimeline_ = nullptr;
    QMenu* exportListing_ = nullptr;
    std::array<QAction*, 3> exportFormats_{};
    QAction* allLevels_ = nullptr;
    std::function<std::chrono::sys_seconds()> stampClock_;
    periods::RowStyle listingStyle_;  // the rows' style when the listing was made
    std::unique_ptr<TReportChoices> choices_;
    ExportFolder exportFolder_;

    std::optional<periods::ActivePeriods> active_;
    double moment_ = 0.0;
    int openedPosition_ = -1;
    periods::Level34List level34_;
};

}  // namespace kalvero::app
