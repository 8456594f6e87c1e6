// The whole listing exported as CSV, JSON or iCalendar through the report library.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "app/listing/listing_marks.h"
#include "app/moment/periods_in_time.h"
#include "app/output/periods_report.h"
#include "app/output/report_choices.h"
#include "app/shell/form_tavrel.h"
#include "reports/atomic_file.h"

namespace kalvero::app {

namespace {

// Floor drops the fraction of a second, because the request's stamp counts whole seconds:
// 12:00:05.9 becomes 12:00:05, so the stamp is not ahead of the clock.
std::chrono::sys_seconds SystemStamp() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

}  // namespace

// Creates allLevels_ and sets stampClock_, both of which ExportListing uses, so this has to run
// before an export. A clock given through SetStampClock before this call is replaced by the system
// clock.
void PeriodsInTime::BuildListingExport() {
    stampClock_ = SystemStamp;
    exportListing_ = new QMenu(QStringLiteral("Export &Listing"), &form_);
    exportListing_->setObjectName(QStringLiteral("ExportListingMenu"));
    exportListing_->setToolTipsVisible(true);
    struct Entry {
        ListingFormat format;
        const char* name;
        const char* text;
        const char* tip;
    };
    const Entry entries[] = {
        {ListingFormat::Csv, "actExportCsv", "&CSV\u2026",
         "Save every period of the listing as a CSV table, with its angle from Fortune, peak and "
         "loosing"},
        {ListingFormat::Json, "actExportJson", "&JSON\u2026",
         "Save every period of the listing as JSON, with its angle from Fortune, peak and "
         "loosing"},
        {ListingFormat::Calendar, "actExportCalendar", "&iCalendar\u2026",
         "Save an all-day calendar event for the start of every period, to import into a "
         "calendar application"},
    };
    for (const Entry& entry : entries) {
        // The text ends in an ellipsis, which Latin-1 cannot hold, so it is decoded as UTF-8; the
        // object name is plain ASCII.
        auto* action = new QAction(QString::fromUtf8(entry.text), exportListing_);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setToolTip(QString::fromUtf8(entry.tip));
        // Copied so that the handler can capture it by value: entries is a local array and is gone
        // when the action is triggered.
        const ListingFormat format = entry.format;
        connect(action, &QAction::triggered, this,
                [this, format] { form_.RunHandler([this, format] { ExportListing(format); }); });
        exportListing_->addAction(action);
        // The format's numeric value is the index, so exportFormats_ needs a slot for the highest
        // value used in entries.
        exportFormats_[static_cast<std::size_t>(format)] = action;
    }
    exportListing_->addSeparator();
    allLevels_ = new QAction(QStringLiteral("Levels 3 and 4 Too"), exportListing_);
    allLevels_->setObjectName(QStringLiteral("actExportAllLevels"));
    // A checkable action starts unchecked, so exports hold levels 1 and 2 until the user turns
    // this on.
    allLevels_->setCheckable(true);
    allLevels_->setToolTip(
        QStringLiteral("On: after each row of the general list, its level 3 and 4 periods "
                       "(levels 1-4). Off: the general and sub-periods only (levels 1-2)"));
    exportListing_->addAction(allLevels_);
}

// The clock must hold a callable: ExportListing calls it without a test, and an empty
// std::function throws std::bad_function_call.
void PeriodsInTime::SetStampClock(std::function<std::chrono::sys_seconds()> clock) {
    stampClock_ = std::move(clock);
}

void PeriodsInTime::ExportListing(ListingFormat format) {
    if (!HasListing()) {
        throw EEmptyReport(
            "There are no periods to export: list the periods first, then export them");
    }
    const periods::GeneralList& listing = form_.LastListing();
    ListingExportRequest request;
    request.format = format;
    request.allLevels = allLevels_->isChecked();
    request.fortuneSign = PeakCountingSignOf(listing, FortuneSignIndex());
    request.ruleSet = form_.document().RuleSetName();
    request.stamp = stampClock_();
    // rows[1] is the second header row; a listing with fewer than two rows gives an empty name.
    const std::string name = listing.rows.size() > 1 ? listing.rows[1] : std::string();
    // Made before the question, so that a listing a file cannot hold is refused first.
    const std::string text = ListingExportText(listing, name, listingStyle_, request);
    const QString suffix = ListingFileSuffix(format);
    const QString path =
        choices_->SavePath(QStringLiteral("Export Listing"), ListingFileFilter(format),
                           QStringLiteral("periods") + suffix);
    // An empty path means the user cancelled, so nothing is written.
    if (path.isEmpty()) {
        return;
    }
    // The suffix is compared without regard to case: for CSV, "a.CSV" stays as it is, "a" becomes
    // "a.csv" and "a.txt" becomes "a.txt.csv".
    const QString target = path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
    reports::WriteFileAtomically(std::filesystem::path(target.toStdString()), text);
}

}  // namespace kalvero::app
