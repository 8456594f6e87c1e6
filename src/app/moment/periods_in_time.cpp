/*
 * Keeps the marks, headers, timeline, status line and reports in step with the listing and the
 * moment looked at. ListingShown and ShowMoment find the active periods, store them in moment_ and
 * active_, hand them to the document, then mark the general list and open the active sub-period.
 * Signals from the moment bar, the document and the timeline lead back into the same marking
 * methods. An empty active_ means that no period is in force, and the methods that show one then
 * do nothing. Export, printing and the timeline image are commands that read this state.
 */
#include "app/moment/periods_in_time.h"

#include <QAction>

#include "app/document/birth_document.h"
#include "app/listing/listing_marks.h"
#include "app/listing/mark_glyphs.h"
#include "app/listing/period_list_view.h"
#include "app/listing/period_rows_model.h"
#include "app/listing/periods_info.h"
#include "app/listing/status_line.h"
#include "app/moment/listing_window.h"
#include "app/moment/moment_bar.h"
#include "app/output/level34_print.h"
#include "app/output/report_choices.h"
#include "app/output/report_pdf.h"
#include "app/timeline/timeline_from_listing.h"
#include "app/timeline/timeline_lanes.h"
#include "app/timeline/timeline_widget.h"
#include "app/wheel/chart_wheel_model.h"
#include "chart/lot_names.h"
#include "periods/moment_text.h"
#include "periods/rule_choices.h"
#include "periods/rules_in_force.h"
#include "reports/empty_report.h"
#include "reports/export_file_name.h"
#include "reports/listing_text.h"
#include "rtl/shortest_number_text.h"
#include "timelords/cast_birth_stack.h"
#include "zodiac/sign_index.h"
#include "zodiac/sign_names.h"

namespace kalvero::app {

namespace {

// Turns an index into the listing's periods into a list position: period 5 stands at kFirstRow +
// 5. The rows before it hold header text. Period indexes and list positions are both plain
// integers, so each method has to add or subtract this itself.
constexpr int kFirstRow = periods::kFirstPeriodPosition;

QString SignName(int signIndex) {
    return QString::fromUtf8(zodiac::LongSignName(signIndex));
}

// A file name with the suffix added when the user typed none.
QString WithSuffix(const QString& path, const QString& suffix) {
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

// The birth place as the birth holds it: "Queens, New York, United States (40.7, -73.83,
// America/New_York)"; empty when nothing of it is known.
QString BirthPlaceText(const store::BirthRecord& birth) {
    QStringList where;
    // Latitude and longitude are tested separately, so one known coordinate is still written when
    // the other is missing.
    for (const std::optional<double> degrees : {birth.latitude, birth.longitude}) {
        if (degrees) {
            where.append(QString::fromStdString(rtl::ShortestNumberText(*degrees)));
        }
    }
    if (!birth.zone.empty()) {
        where.append(QString::fromStdString(birth.zone));
    }
    const QString name = QString::fromStdString(birth.place);
    if (where.isEmpty()) {
        return name;
    }
    const QString details = where.join(QStringLiteral(", "));
    return name.isEmpty() ? details : QStringLiteral("%1 (%2)").arg(name, details);
}

// The starting sign and how it was chosen: "Aquarius, the Lot of Fortune's sign in the birth
// chart" when the listing starts from a lot, else "Aries, chosen on the dial".
QString StartingSignText(const BirthDocument& document) {
    const QString sign = SignName(document.Listing().frame.startSign);
    if (const std::optional<chart::Lot> lot = document.StartLot()) {
        return QStringLiteral("%1, the Lot of %2's sign in the birth chart")
            .arg(sign, QString::fromUtf8(chart::LotTitle(*lot)));
    }
    return QStringLiteral("%1, chosen on the dial").arg(sign);
}

// The set of the rules the listing follows and every rule of it that differs from the default:
// "mine; Loosing of the bond: never (modern practice)".
QString RuleSetText(const BirthDocument& document) {
    std::string text = document.RuleSetName();
    for (const std::string& difference : periods::RuleDifferences(document.Listing().frame.rules)) {
        text += "; " + difference;
    }
    return QString::fromStdString(text);
}

// How the peaks are counted and graded, when the rules differ from the default ones: "peaks
// counted from the released lot itself, graded: the 10th sign only". Empty by default.
QString PeaksKey(const periods::PeriodRules& rules) {
    const periods::PeriodRules byDefault;
    // One differing rule is enough to give the key, and the key then names both choices, including
    // the one still at its default.
    if (rules.peaksFrom == byDefault.peaksFrom && rules.peakGrades == byDefault.peakGrades) {
        return {};
    }
    // Finds the rule by its key, so the text does not depend on the order of the descriptions. A
    // key that is not found gives empty text.
    const auto label = [&rules](std::string_view key) {
        const std::vector<periods::RuleDescription>& descriptions = periods::RuleDescriptions();
        for (std::size_t rule = 0; rule < descriptions.size(); ++rule) {
            if (descriptions[rule].key == key) {
                const std::string_view chosen =
                    descriptions[rule].choices[periods::ChosenIndex(rules, rule)].label;
                return QString::fromUtf8(chosen.data(), static_cast<qsizetype>(chosen.size()));
            }
        }
        return QString();
    };
    return QStringLiteral("peaks counted from %1, graded: %2")
        .arg(label("peaks-from"), label("peak-grades"));
}

}  // namespace

// The window must already be able to hand out its document, its level 3-4 list and its date style
// when this runs, because the constructor connects to the first, BuildActions adds actions to the
// second and the moment bar takes the third. The widgets made here get the window as their Qt
// parent.
PeriodsInTime::PeriodsInTime(ListingWindow& form, const rtl::Clock& clock)
    : QObject(&form.Window()),
      form_(form),
      momentBar_(new MomentBar(clock, &form.Window())),
      timeline_(new TimelineWidget(&form.Window())),
      info_(new PeriodsInfo(&form.Window())),
      choices_(std::make_unique<DialogReportChoices>(&form.Window())) {
    // Until a listing is shown the rules text is that of no particular listing; ListingShown
    // replaces it with the text for the listing's own rules.
    info_->SetRules(QString::fromStdString(periods::RulesInForce()));
    BuildActions();
    connect(momentBar_, &MomentBar::momentChosen, this, [this] { Run([this] { ShowMoment(); }); });
    connect(momentBar_, &MomentBar::fortuneSignChanged, this, [this] {
        Run([this] {
            MarkGeneralList();
            MarkLevel34List();
        });
    });
    // The lists' text header tells the document's birth.
    connect(&form_.Document(), &BirthDocument::birthChanged, this, [this] {
        Run([this] {
            MarkGeneralList();
            MarkLevel34List();
        });
    });
    // A chart cast before any moment was shown takes the field's moment for its time lords.
    connect(&form_.Document(), &BirthDocument::chartChanged, this,
            &PeriodsInTime::TakeMomentForChart);
    // The timeline's lanes are the chart's chosen lots.
    for (const auto changed : {&BirthDocument::chartChanged, &BirthDocument::chosenLotsChanged}) {
        // For chartChanged this runs after TakeMomentForChart, because Qt calls slots in the order
        // they were connected. The lanes read the document's moment, so connecting the two the
        // other way round would build them before the chart had one.
        connect(&form_.Document(), changed, this, [this] { Run([this] { MarkGeneralList(); }); });
    }
    connect(timeline_, &TimelineWidget::periodActivated, this,
            [this](int position) { Run([this, position] { OpenGeneralRow(position); }); });
    connect(&form_.Document(), &BirthDocument::rulesChanged, this, [this] { ShowRuleSet(); });
    ShowRuleSet();
    momentBar_->SetDateStyle(form_.SelectedDateStyle());
}

void PeriodsInTime::DateStyleChosen() {
    momentBar_->SetDateStyle(form_.SelectedDateStyle());
    // The field takes the new style even without a listing; the rest needs one.
    if (!HasListing()) {
        return;
    }
    // Rebuilds the timeline and its lanes with the new date style. The periods in force do not
    // depend on the style, so they are not searched for again, but the status line contains dates
    // and has to be rewritten.
    MarkGeneralList();
    ShowInForceLine();
}

void PeriodsInTime::ShowRuleSet() {
    const BirthDocument& document = form_.Document();
    info_->SetRuleSet(
        QString::fromStdString(periods::RuleSetLine(document.RuleSetName(), document.Rules())));
}

PeriodsInTime::~PeriodsInTime() = default;

void PeriodsInTime::BuildActions() {
    const auto action = [this](const char* name, const char* text) {
        auto* made = new QAction(QString::fromUtf8(text), &form_.Window());
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    exportPdf_ = action("actExportPdf", "Export PDF\u2026");
    connect(exportPdf_, &QAction::triggered, this, [this] { Run([this] { ExportPdf(); }); });
    printLevel34_ = action("actPrintLevel34", "Print Level 3 - 4 List\u2026");
    printLevel34_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    printLevel34_->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only for an action that belongs to a widget. Adding it to the window makes
    // Ctrl+Shift+P work throughout the window; the list gets the same action below, after a
    // separator.
    form_.Window().addAction(printLevel34_);
    connect(printLevel34_, &QAction::triggered, this, [this] { Run([this] { PrintLevel34(); }); });
    auto* separator = new QAction(&form_.Level34List());
    separator->setSeparator(true);
    form_.Level34List().addAction(separator);
    form_.Level34List().addAction(printLevel34_);
    // The timeline supplies this action; only its command is connected here, so that asking for a
    // file and reporting errors go the same way as for the PDF.
    saveTimeline_ = timeline_->saveImageAction();
    connect(saveTimeline_, &QAction::triggered, this,
            [this] { Run([this] { SaveTimelineImage(); }); });
    BuildListingExport();
}

void PeriodsInTime::SetReportChoices(std::unique_ptr<TReportChoices> choices) {
    choices_ = std::move(choices);
}

void PeriodsInTime::RememberFolderIn(QSettings* settings) {
    exportFolder_.RememberIn(settings);
}

QString PeriodsInTime::AskForFile(const QString& title, const QString& filter, const QString& kind,
                                  const QString& suffix) {
    // mid(1) drops the dot, so ".pdf" is passed as "pdf" here, while WithSuffix below needs the
    // dot.
    const std::string fileName = reports::ExportFileName(
        form_.Document().Birth().name, kind.toStdString(), suffix.mid(1).toStdString());
    const QString path =
        choices_->SavePath(title, filter, exportFolder_.PathFor(QString::fromStdString(fileName)));
    // An empty path means that no file was chosen. It is passed on as an empty result, which
    // callers must test, and the remembered folder stays as it was.
    if (path.isEmpty()) {
        return {};
    }
    exportFolder_.Remember(path);
    return WithSuffix(path, suffix);
}

// Handlers that may throw go through here. RunCommand is noexcept and gives an exception to the
// window's error display, so none escapes into Qt's signal delivery.
template <typename Command>
void PeriodsInTime::Run(Command&& command) {
    form_.RunCommand(std::forward<Command>(command));
}

int PeriodsInTime::FortuneSignIndex() const {
    const std::optional<int> chosen = momentBar_->FortuneSign();
    // A sign from the bar wins; otherwise the starting sign is used, reduced to one turn of the
    // zodiac: a startSign of 14 would give 2 with twelve signs. This reads the listing, so callers
    // check HasListing first.
    return chosen ? *chosen : form_.Document().Listing().frame.startSign % zodiac::kSignCount;
}

bool PeriodsInTime::HasListing() const {
    return form_.Document().HasListing();
}

void PeriodsInTime::ListingShown() {
    // Drops the former listing's active periods first, so that if the search below fails nothing
    // of them is marked as in force.
    ListsCleared();
    // The moment is read on the listing's clock from now on; a field that showed the present
    // shows it on that clock.
    const bool showedNow = momentBar_->ShowsNow();
    // ShowsNow had to be asked before this call: it compares the field with the present on the
    // bar's current clock, and after a change of clock a field that showed the present would no
    // longer match.
    momentBar_->SetListingClock(form_.Document().ListingClockOffset());
    if (showedNow) {
        momentBar_->SetToNow();
    }
    if (!HasListing()) {
        return;
    }
    const periods::GeneralList& listing = form_.Document().Listing();
    // Records the sign-name style at the time the listing is shown. MarkGeneralList uses it for
    // the lanes later, even if the window's switches have been changed since.
    listingStyle_ = form_.SelectedRowStyle();
    info_->SetRules(QString::fromStdString(
        periods::RulesInForce(listing.frame.rules, listing.frame.looseBondMajor)));
    // The moment shown first is now, or the birth's own moment when that is later.
    if (momentBar_->ShowsNow() && listing.frame.birthJulianDay > momentBar_->Now()) {
        momentBar_->SetMoment(listing.frame.birthJulianDay);
    }
    // If reading the moment or the search throws, active_ is still empty from ListsCleared. The
    // marking below then runs without a period in force, and ShowInForce returns at once, leaving
    // the message in the status line.
    try {
        moment_ = momentBar_->Moment();
        active_ = periods::FindActivePeriods(listing.frame, moment_);
        form_.Document().SetMoment(moment_, active_);
    } catch (const std::exception& error) {
        // Shown in the status line: a listing that does not reach the moment is no error.
        info_->SetStatus(QStringLiteral("No periods in force are shown: %1.")
                             .arg(QString::fromUtf8(error.what())));
    }
    MarkGeneralList();
    ShowInForce(true);
}

void PeriodsInTime::Level34Shown(int position, const periods::Level34List& level34) {
    // -1 stands for no opened period and is below kFirstRow, which MarkLevel34List tests for.
    openedPosition_ = level34.periods.empty() ? -1 : position;
    level34_ = level34;
    MarkLevel34List();
    // levels[1] is an index into the general listing, levels[3] one into the level 3-4 list. The
    // second has meaning only when the opened period is the active sub-period, hence this test
    // before scrolling.
    if (active_ && openedPosition_ == kFirstRow + static_cast<int>(active_->levels[1].rowIndex)) {
        const int row = kFirstRow + static_cast<int>(active_->levels[3].rowIndex);
        form_.Level34List().scrollToRow(row, QAbstractItemView::PositionAtCenter);
    }
}

void PeriodsInTime::ListsCleared() {
    // moment_ keeps its old value, which does no harm because ShowInForceLine reads it only when
    // active_ is set.
    active_.reset();
    openedPosition_ = -1;
    level34_ = {};
    timeline_->Clear();
    info_->SetStatus(QString());
}

void PeriodsInTime::MarkGeneralList() {
    if (!HasListing()) {
        return;
    }
    const periods::GeneralList& listing = form_.Document().Listing();
    const std::vector<PeriodMarks> marks = GeneralListMarks(listing, FortuneSignIndex(), active_);
    form_.GeneralList().periodRows().ShowMarks(kFirstRow, marks);
    const std::vector<std::string> header = ListingHeader();
    form_.GeneralList().periodRows().ShowHeader(header);
    // The level 3-4 list gets the header only when it has rows after its header rows, that is,
    // when a period is open in it.
    if (form_.Level34List().count() > kFirstRow) {
        form_.Level34List().periodRows().ShowHeader(header);
    }
    // Read before SetModel replaces the model, so that the choice can be put back below when no
    // period is in force.
    const int chosen = timeline_->ChosenGeneral();
    TimelineModel model =
        TimelineFromListing(listing, marks, momentBar_->Now(), form_.SelectedDateStyle());
    // The lanes name their signs as the rows do, their dates in the style chosen.
    const periods::RowStyle laneStyle{listingStyle_.longSignNames, form_.SelectedDateStyle()};
    // Takes the moment from the document rather than from moment_, so callers must have called
    // SetMoment on the document before marking.
    model.lanes = TimelineLanes(listing.frame, LaneLots(), FortuneSignIndex(),
                                form_.Document().Moment(), laneStyle);
    timeline_->SetModel(std::move(model));
    if (active_) {
        // The timeline counts general periods only, while rowIndex counts sub-periods too.
        // Counting the general rows up to and including the active one, less 1, converts between
        // them: with general rows at 0, 13 and 26 and rowIndex 13, the count is 2 and the choice
        // is 1.
        timeline_->ChooseGeneral(
            static_cast<int>(
                std::count_if(listing.periods.begin(),
                              listing.periods.begin() +
                                  static_cast<std::ptrdiff_t>(active_->levels[0].rowIndex) + 1,
                              [](const periods::PeriodRow& row) {
                                  return row.level == periods::PeriodLevel::General;
                              })) -
            1);
    } else if (chosen >= 0) {
        timeline_->ChooseGeneral(chosen);
    }
}

std::vector<std::string> PeriodsInTime::ListingHeader() const {
    const BirthDocument& document = form_.Document();
    const periods::GeneralList& listing = form_.Document().Listing();
    reports::ListingTextBirth birth;
    // The name is taken from the listing's second row, and a listing with fewer rows gives an
    // empty name.
    birth.name = listing.rows.size() > 1 ? listing.rows[1] : std::string();
    birth.frame = listing.frame;
    // This is the date style stored with the document's listing, not the one now selected in the
    // window.
    birth.dateStyle = document.ListingStyle().dateStyle;
    birth.birth = ExportBirth();
    birth.ruleSetLine = periods::RuleSetLine(document.RuleSetName(), listing.frame.rules);
    birth.peaksCountedFrom = PeakCountingSignOf(listing, FortuneSignIndex());
    return reports::ListingTextHeader(birth);
}

std::vector<LaneLot> PeriodsInTime::LaneLots() const {
    const BirthDocument& document = form_.Document();
    // All three values are dereferenced below, so a missing one ends here with no lanes' lots.
    if (!document.Chart() || !document.Bodies() || !document.ChartCastFor()) {
        return {};  // the lots' signs come from the chart
    }
    const timelords::StackBirth birth = timelords::StackBirthOfCast(
        {*document.ChartCastFor(), *document.Chart(), *document.Bodies(), false}, document.Rules());
    std::vector<LaneLot> lots;
    for (const chart::Lot lot : document.ChosenLots()) {
        // The lot's enumeration value is its index in lotSigns, so the two must keep the same
        // order.
        lots.push_back({QString::fromUtf8(chart::LotTitle(lot)),
                        birth.lotSigns[static_cast<std::size_t>(lot)]});
    }
    return lots;
}

void PeriodsInTime::MarkLevel34List() {
    // Needs a listing, an opened period and period rows in the list; the second test also keeps
    // the subtraction below from going negative before the cast to an unsigned type.
    if (!HasListing() || openedPosition_ < kFirstRow || form_.Level34List().count() <= kFirstRow) {
        return;
    }
    const auto index = static_cast<std::size_t>(openedPosition_ - kFirstRow);
    form_.Level34List().periodRows().ShowMarks(
        kFirstRow,
        Level34ListMarks(form_.Document().Listing(), index, level34_, FortuneSignIndex(), active_));
    form_.Level34List().periodRows().ShowHeader(ListingHeader());
}

QString PeriodsInTime::MomentHeading(double moment) const {
    // The choice depends on the field, not on the argument. When the line is rebuilt after the
    // minute has passed, for example on a change of date style, "Now" becomes "At" with the
    // moment.
    return momentBar_->ShowsNow() ? QStringLiteral("Now")
                                  : QStringLiteral("At %1").arg(momentBar_->MomentTextOf(moment));
}

void PeriodsInTime::ShowInForceLine() {
    if (!active_) {
        return;
    }
    info_->SetStatus(PeriodsInForceText(MomentHeading(moment_), *active_, moment_,
                                        periods::ListingEnd(form_.Document().Listing().frame),
                                        form_.SelectedRowStyle().longSignNames,
                                        form_.SelectedDateStyle()));
}

void PeriodsInTime::ShowInForce(bool openActiveSubPeriod) {
    if (!active_) {
        return;
    }
    const periods::ActivePeriods& active = *active_;
    PeriodListView& general = form_.GeneralList();
    const int generalRow = kFirstRow + static_cast<int>(active.levels[0].rowIndex);
    const int subRow = kFirstRow + static_cast<int>(active.levels[1].rowIndex);
    // The general period is put at the top first, then the list moves only as far as the
    // sub-period needs. In the opposite order, the jump to the top could push the sub-period out
    // of view again.
    general.scrollToRow(generalRow, QAbstractItemView::PositionAtTop);
    general.scrollToRow(subRow, QAbstractItemView::EnsureVisible);
    ShowInForceLine();
    // Opening selects the sub-period's row, and the window then fills the level 3-4 list from that
    // selection.
    if (openActiveSubPeriod) {
        OpenGeneralRow(subRow);
    }
}

void PeriodsInTime::ShowMoment() {
    BirthDocument& document = form_.Document();
    if (!HasListing()) {
        // With neither a listing nor a chart there is nothing a moment could apply to, so the
        // command ends in an error for the window to display.
        if (!document.Chart()) {
            throw EEmptyReport(reports::kNothingListed);
        }
        // Without a listing the moment is that of the chart's time lords.
        document.SetMoment(momentBar_->Moment(), std::nullopt);
        return;
    }
    // Both steps may throw; nothing changes before they have succeeded.
    const double moment = momentBar_->Moment();
    periods::ActivePeriods active =
        periods::FindActivePeriods(form_.Document().Listing().frame, moment);
    moment_ = moment;
    active_ = active;
    // The document must have the moment before MarkGeneralList runs, because the timeline's lanes
    // are built from the document's moment.
    document.SetMoment(moment_, active_);
    MarkGeneralList();
    ShowInForce(true);
}

void PeriodsInTime::TakeMomentForChart() {
    BirthDocument& document = form_.Document();
    // Fills in a moment only where the document has none, so casting another chart does not
    // replace one already shown.
    if (document.Moment() || !document.Chart()) {
        return;
    }
    try {
        document.SetMoment(momentBar_->Moment(), std::nullopt);
    } catch (const std::exception&) {
        // An unreadable field gives no moment: the time lords wait for one.
    }
}

void PeriodsInTime::OpenGeneralRow(int position) {
    PeriodListView& general = form_.GeneralList();
    // Positions also come from clicks on the timeline, so one outside the list is ignored.
    if (position < 0 || position >= general.count()) {
        return;
    }
    // The window's command works on the selected row, so the selection must be replaced before it
    // is called.
    general.setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
    general.scrollToRow(position, QAbstractItemView::EnsureVisible);
    form_.OpenSelectedGeneralPeriod();
}

PeriodsReport PeriodsInTime::Report() const {
    PeriodsReport report;
    // Without a listing the report reaches RefuseEmptyReport with none of its fields filled.
    if (HasListing()) {
        const periods::GeneralList& listing = form_.Document().Listing();
        const QString name = QString::fromStdString(form_.Document().Birth().name);
        report.title = QStringLiteral("Periods of %1").arg(name);
        report.facts.emplace_back(QStringLiteral("Name"), name);
        report.facts.emplace_back(QStringLiteral("Birth"), BirthText());
        if (const QString place = BirthPlaceText(form_.Document().Birth()); !place.isEmpty()) {
            report.facts.emplace_back(QStringLiteral("Birth place"), place);
        }
        report.facts.emplace_back(QStringLiteral("Starting sign"),
                                  StartingSignText(form_.Document()));
        report.facts.emplace_back(QStringLiteral("Fortune's sign"),
                                  QStringLiteral("%1, %2").arg(SignName(FortuneSignIndex()),
                                                               momentBar_->FortuneSignOrigin()));
        // The status line is reused as the fact's text. Without active periods it may hold the
        // message that none are shown, which does not belong under "In force".
        if (active_) {
            report.facts.emplace_back(QStringLiteral("In force"), info_->Status());
        }
        report.facts.emplace_back(QStringLiteral("Rule set"), RuleSetText(form_.Document()));
        report.rules = QString::fromStdString(
            periods::RulesInForce(listing.frame.rules, listing.frame.looseBondMajor));
        report.peaksKey = PeaksKey(listing.frame.rules);
        report.generalHeading = QStringLiteral("General and sub-periods");
        report.generalRows =
            ReportRowsOf(listing.rows, GeneralListMarks(listing, FortuneSignIndex(), active_));
        const BirthDocument& document = form_.Document();
        // The document gives the opened period as an index into the periods, so kFirstRow is added
        // to find its row; openedPosition_ already includes that offset and is not used here.
        if (const std::optional<std::size_t> opened = document.OpenedPeriod()) {
            report.level34Heading =
                QStringLiteral("Level 3 and 4 periods from: %1")
                    .arg(QString::fromStdString(
                             listing.rows[static_cast<std::size_t>(kFirstRow) + *opened])
                             .trimmed());
            report.level34Rows = ReportRowsOf(
                document.Opened().rows,
                Level34ListMarks(listing, *opened, document.Opened(), FortuneSignIndex(), active_));
        }
        // The wheel needs the bodies as well as the chart, so the chart table is also left out
        // when the bodies are missing.
        if (document.Chart() && document.Bodies()) {
            report.chart = ChartTableOf(*document.Chart());
            report.wheel = WheelModelOf(*document.Chart(), *document.Bodies());
        }
        report.timeline = timeline_->Model();
        report.timelineChosen = timeline_->ChosenGeneral();
    }
    RefuseEmptyReport(report);
    return report;
}

QString PeriodsInTime::BirthText() const {
    const periods::GeneralList& listing = form_.Document().Listing();
    // The rule of reckoning decides how the birth's Julian day is described: as universal time, or
    // as the local time entered. The frame comes from the listing, so callers must have one.
    return (listing.frame.rules.reckoning == periods::ReckoningRule::UniversalTime
                ? QStringLiteral("%1 (the birth's universal date and time)")
                : QStringLiteral("%1 (date and time as entered, local time)"))
        .arg(momentBar_->MomentTextOf(listing.frame.birthJulianDay));
}

void PeriodsInTime::ExportPdf() {
    // The report is built before the file is asked for, so a failure to build it appears without
    // the user first choosing a name.
    const PeriodsReport report = Report();
    const QString path =
        AskForFile(QStringLiteral("Export PDF"), QStringLiteral("PDF files (*.pdf)"),
                   QStringLiteral("periods"), QStringLiteral(".pdf"));
    if (path.isEmpty()) {
        return;
    }
    WritePeriodsPdf(report, path);
}

void PeriodsInTime::PrintLevel34() {
    PrintLevel34List(form_.Level34List().periodRows(), form_.PrintDialog());
}

void PeriodsInTime::SaveTimelineImage() {
    // Tested before the dialog opens, so no file name is asked for when there is no image to save.
    if (timeline_->Model().empty()) {
        throw EEmptyReport(reports::kNothingListed);
    }
    const QString path =
        AskForFile(QStringLiteral("Save Timeline Image"), QStringLiteral("PNG images (*.png)"),
                   QStringLiteral("timeline"), QStringLiteral(".png"));
    if (path.isEmpty()) {
        return;
    }
    QStringList caption{QString::fromStdString(form_.Document().Birth().name)};
    // BirthText reads the listing's frame, so the birth and place lines are added only when there
    // is a listing; the name comes from the document and is always included.
    if (HasListing()) {
        caption.append(QStringLiteral("Born %1").arg(BirthText()));
        if (const QString place = BirthPlaceText(form_.Document().Birth()); !place.isEmpty()) {
            caption.append(place);
        }
    }
    timeline_->SaveImage(path, caption);
}

}  // namespace kalvero::app
