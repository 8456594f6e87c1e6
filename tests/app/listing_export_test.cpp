// The whole listing exported from the File menu as CSV, JSON and iCalendar, into a temporary
// folder, and read back: CSV as text, JSON with QJsonDocument, the calendar with Python's
// icalendar (Debian's /usr/bin/python3, which the setup script gives the icalendar module).
#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <optional>

#include "app/document/birth_document.h"
#include "app/entry/toggle_switch.h"
#include "app/moment/moment_bar.h"
#include "app/moment/periods_in_time.h"
#include "app/output/report_choices.h"
#include "app/place/birth_place_group.h"
#include "window_fixture.h"

using kalvero::app::ListingFormat;
using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::RowText;
using kalvero::app::testing::TypeAnotherBirthInTokyo;
using kalvero::app::testing::TypeInto;

namespace {

// Answers the questions an export asks without showing a dialog, and records what was asked. The
// window takes ownership through SetReportChoices, so a test that wants to read the record keeps a
// plain pointer from before the move, good only while the window holds the object.
class FixedChoices final : public kalvero::app::TReportChoices {
  public:
    explicit FixedChoices(QString path) : path_(std::move(path)) {}
    // The same path is returned for each question, whatever name was suggested. An empty path
    // stands for a user who cancels the dialog.
    QString SavePath(const QString&, const QString& filter, const QString& suggested) override {
        ++asked;
        filters.append(filter);
        // The parameter hides the member of the same name, so this-> is needed to reach the list.
        this->suggested.append(suggested);
        return path_;
    }
    std::optional<kalvero::app::SpanTexts> CalendarSpan(
        const kalvero::app::SpanTexts& proposal) override {
        proposed.append(proposal);
        // Without a span set by the test the proposal is accepted as it stands. A cancelled span
        // question cannot be played with this class, because an empty span means "take the
        // proposal".
        return span ? span : std::optional(proposal);
    }
    // Counts the questions for a path only. Questions for a span are counted by the size of
    // proposed.
    int asked = 0;
    QStringList filters;
    QStringList suggested;
    QList<kalvero::app::SpanTexts> proposed;
    std::optional<kalvero::app::SpanTexts> span;  // the answer; else the proposal

  private:
    QString path_;
};

// 2027-01-02 03:04:05 UTC, the calendar's DTSTAMP.
constexpr std::chrono::sys_seconds kStamp{std::chrono::seconds{1798859045}};

kalvero::app::PeriodsInTime& Periods(OpenWindow& window) {
    return window->periodsInTime();
}

// The worked example: 24 February 2016, 7:33:46 AM, Aries, 12 general periods.
void ListWorkedExample(OpenWindow& window) {
    // The name is awkward on purpose: a semicolon has to be escaped in iCalendar text and quotes
    // in JSON, and the quotes are replaced in a suggested file name, giving "Client; _A_".
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Client; \"A\""));
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("2/24/2016"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("7:33:46 AM"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
}

// A birth place in Zurich, an hour ahead of universal time in winter, as the place search fills
// it in.
void PutBirthPlaceInZurich(OpenWindow& window) {
    // Called before the listing is made, because the exports tell the place the listing was made
    // with and not what the fields hold later.
    auto* place = window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace");
    place->SetPlaceName(QStringLiteral("Zurich"));
    place->SetLatitudeText(QStringLiteral("47.3769"));
    place->SetLongitudeText(QStringLiteral("8.5417"));
    place->SetZoneText(QStringLiteral("Europe/Zurich"));
}

// A file that cannot be opened reads like an empty one, so a test that must tell the two apart
// checks that the file exists. The file is opened without text mode, so line ends arrive as they
// were written.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The events of a calendar file as icalendar reads them: "count", then per event
// "DTSTART|SUMMARY", then the first event's DTSTAMP.
QStringList CalendarEvents(const QString& path) {
    // With -c the path becomes sys.argv[1]. An all-day event decodes to a plain date, so its line
    // starts with ten characters such as 2016-02-24. A calendar without events makes events[0]
    // raise an error, and Python then ends with a failing exit code.
    const QString script = QStringLiteral(
        "import sys, icalendar\n"
        "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "events = list(cal.walk('VEVENT'))\n"
        "print(len(events))\n"
        "for e in events: print(e.decoded('DTSTART').isoformat() + '|' + str(e['SUMMARY']))\n"
        "print(events[0].decoded('DTSTAMP').isoformat())\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // Python that does not start, takes over a minute or fails gives a list with the error output
    // as its one item. Callers check for more than three items and print the list, so the reason
    // shows in the test's output.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        return {QString::fromUtf8(python.readAllStandardError())};
    }
    // The output ends with a line break; skipping empty parts keeps the first event's stamp the
    // last item.
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

// A test that triggers an export first puts FixedChoices in place, because a real dialog would
// wait for a user. Files go to a temporary folder of the test's own, so a check that the folder is
// empty or holds one file also finds leftovers of a write.
class ListingExportTest : public QObject {
    Q_OBJECT

  private slots:
    void theExportEntriesAreInTheFileMenu();
    void eachFormatIsWrittenAndReadBack_data();
    void eachFormatIsWrittenAndReadBack();
    void anEmptyListingIsRefused();
    void aFileThatCannotBeWrittenLeavesNothing();
    void theRowsKeepTheStyleTheyWereListedIn();
    void theDataFilesCarryTheBirthAndBothJulianDays_data();
    void theDataFilesCarryTheBirthAndBothJulianDays();
    void theOutputsTellTheListedBirthNotTheEditedFields_data();
    void theOutputsTellTheListedBirthNotTheEditedFields();
    void aCalendarOfLevels3And4CoversTheSpanChosen();
    void aCalendarOfLevels3And4NeedsAnOpenedSubPeriod();
    void filesAreOfferedUnderThePersonsNameInTheLastFolder();
    void theTextExportIsOfferedUnderThePersonsName();
    void theTextExportCarriesTheBirthDataAndTheMarks();
    void everyFileGoesThroughTheOneWriter_data();
    void everyFileGoesThroughTheOneWriter();
    void theSpanDialogProposesAndReturnsTheSpan();
};

void ListingExportTest::theExportEntriesAreInTheFileMenu() {
    OpenWindow window;
    QMenu* menu = Periods(window).exportListingMenu();
    QVERIFY(window->fileMenu()->actions().contains(menu->menuAction()));
    for (const ListingFormat format :
         {ListingFormat::Csv, ListingFormat::Json, ListingFormat::Calendar}) {
        // Each action is looked up by its format and must sit in this very menu, not merely exist.
        QAction* action = Periods(window).exportListingAction(format);
        QVERIFY(menu->actions().contains(action));
        QVERIFY(!action->toolTip().isEmpty());
    }
    QVERIFY(Periods(window).allLevelsAction()->isCheckable());
    // Levels 3 and 4 are left out unless the user asks for them.
    QVERIFY(!Periods(window).allLevelsAction()->isChecked());
}

void ListingExportTest::eachFormatIsWrittenAndReadBack_data() {
    // The format travels as a number and is cast back in the test, so the enumeration needs no
    // registration with Qt's type system. The names typed come with and without a suffix, to show
    // that one is added but never doubled.
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("allLevels");
    QTest::addColumn<QString>("typedName");  // the suffix is added when the user types none
    QTest::newRow("CSV, levels 1-2") << int(ListingFormat::Csv) << false << "periods.csv";
    QTest::newRow("CSV, levels 1-4") << int(ListingFormat::Csv) << true << "periods";
    QTest::newRow("JSON, levels 1-2") << int(ListingFormat::Json) << false << "periods";
    QTest::newRow("JSON, levels 1-4") << int(ListingFormat::Json) << true << "periods.json";
    QTest::newRow("iCalendar, levels 1-2") << int(ListingFormat::Calendar) << false << "periods";
    QTest::newRow("iCalendar, levels 1-4") << int(ListingFormat::Calendar) << true << "p.ics";
}

// Lists the worked example, exports it once through the menu action, then reads the file back in
// the way that suits its format. The number of periods expected is taken from the list on screen.
void ListingExportTest::eachFormatIsWrittenAndReadBack() {
    QFETCH(int, format);
    QFETCH(bool, allLevels);
    QFETCH(QString, typedName);
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    // Three rows of the list are no periods. What remains is the number of periods a file of
    // levels 1 and 2 should hold.
    const int listRows = window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count() - 3;
    const int generalRows =
        kalvero::app::testing::Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"))
            .filter("major and sub begin")
            .size();
    // A wrong count here means the worked example itself has changed, and the sums built on it
    // further down would mislead.
    QCOMPARE(generalRows, 12);
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3),
             QStringLiteral("Ar major and sub begin 2/24/2016"));
    auto choices = std::make_unique<FixedChoices>(folder.filePath(typedName));
    // The pointer has to be taken before the move, which leaves choices empty.
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    // A fixed clock makes the calendar's DTSTAMP the same on each run, so it can be compared
    // exactly.
    Periods(window).SetStampClock([] { return kStamp; });
    Periods(window).allLevelsAction()->setChecked(allLevels);
    const auto chosen = static_cast<ListingFormat>(format);
    Periods(window).exportListingAction(chosen)->trigger();
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(asked->asked, 1);
    const QString suffix = chosen == ListingFormat::Csv    ? QStringLiteral(".csv")
                           : chosen == ListingFormat::Json ? QStringLiteral(".json")
                                                           : QStringLiteral(".ics");
    QVERIFY(asked->filters.front().contains(QStringLiteral("*") + suffix));
    // "periods" becomes periods.csv for a CSV export, while "periods.csv" stays as it is.
    const QString path =
        folder.filePath(typedName.endsWith(suffix) ? typedName : typedName + suffix);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1);  // no temporary file left

    if (chosen == ListingFormat::Csv) {
        // The file ends with a line break, and skipping empty parts keeps that from counting as a
        // line. The first line names the columns, so the periods number one less than the lines.
        const QStringList lines = ReadText(path).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.front().startsWith(
                     QStringLiteral("level,sign,date,time,julian_day,angle,peak,loosing,")),
                 qPrintable(lines.front()));
        QVERIFY2(lines[1].startsWith(QStringLiteral("1,Ar,2016-02-24,")), qPrintable(lines[1]));
        // Levels 1-4: the first general row's own level 3 periods follow it.
        QCOMPARE(lines[2].left(16), allLevels ? QStringLiteral("3,Ar,2016-02-24,")
                                              : QStringLiteral("2,Ta,2017-05-19,"));
        if (allLevels) {
            // The list on screen shows levels 1 and 2 only, so a file with the lower levels must
            // have more periods than it has rows.
            QVERIFY(lines.size() - 1 > listRows);
            QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^3,"))).size() > 0);
            QVERIFY(lines.filter(QRegularExpression(QStringLiteral("^4,"))).size() > 0);
        } else {
            QCOMPARE(lines.size() - 1, listRows);
        }
    } else if (chosen == ListingFormat::Json) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(ReadText(path).toUtf8(), &error);
        // Checked before any field is read, because a document that failed to parse would give
        // empty values and hide the real cause.
        QCOMPARE(error.error, QJsonParseError::NoError);
        // The quotes come back as typed, which shows that they were escaped in the file.
        QCOMPARE(document[QStringLiteral("name")].toString(), QStringLiteral("Client; \"A\""));
        const QJsonArray periods = document[QStringLiteral("periods")].toArray();
        const QJsonObject first = periods.first().toObject();
        QCOMPARE(first[QStringLiteral("level")].toInt(), 1);
        QCOMPARE(first[QStringLiteral("sign")].toString(), QStringLiteral("Ar"));
        QCOMPARE(first[QStringLiteral("date")].toString(), QStringLiteral("2016-02-24"));
        QCOMPARE(first[QStringLiteral("angle")].toInt(), 1);  // Fortune's sign: the start
        QCOMPARE(first[QStringLiteral("peak")].toString(), QStringLiteral("moderate"));
        if (allLevels) {
            QVERIFY(periods.size() > listRows);
        } else {
            QCOMPARE(periods.size(), listRows);
        }
    } else {
        const QStringList events = CalendarEvents(path);
        QVERIFY2(events.size() > 3, qPrintable(events.join('\n')));
        // Levels 1 and 2: a general period's first sub-period has its own event, although
        // its general row stands for it in the list.
        const int expected = events.front().toInt();
        if (allLevels) {
            // Levels 3 and 4 of the span proposed, the sub-period opened at the listing (the
            // first, up to Taurus's sub-period on 2017-05-19), and the periods above them.
            QCOMPARE(asked->proposed.size(), 1);
            // Only the opened sub-period is filled in with lower levels, and of the levels above
            // only what encloses it is written. The total therefore stays below that of the full
            // levels 1 and 2.
            QVERIFY(expected < listRows + generalRows);
            const QStringList lower = events.filter(QRegularExpression(QStringLiteral(" L[34] ")));
            QVERIFY(lower.size() > 10);
            // ISO dates sort as text in the order of time, so plain string comparison does. The
            // last day is allowed too, since the sub-period runs until a time on that day.
            for (const QString& event : lower) {
                QVERIFY2(event.left(10) >= QStringLiteral("2016-02-24") &&
                             event.left(10) <= QStringLiteral("2017-05-19"),
                         qPrintable(event));
            }
            // The range check above would pass with one level alone, so each of the two is looked
            // for by itself.
            QVERIFY(!events.filter(QStringLiteral(" L3 begins (")).isEmpty());
            QVERIFY(!events.filter(QStringLiteral(" L4 begins (")).isEmpty());
        } else {
            // Each of the 12 general rows stands for two events, the general period and its first
            // sub-period. The calendar therefore has 12 events more than the list has period rows.
            QCOMPARE(expected, listRows + generalRows);
        }
        // Item 0 is the count, so the first event is item 1. Its summary spells the sign out
        // although the list shows "Ar".
        QCOMPARE(events[1], QStringLiteral("2016-02-24|Aries L1 begins"));
        QCOMPARE(events.last(), QStringLiteral("2027-01-02T03:04:05+00:00"));
    }
}

void ListingExportTest::anEmptyListingIsRefused() {
    QTemporaryDir folder;
    OpenWindow window;
    auto choices = std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("x")));
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    for (const ListingFormat format :
         {ListingFormat::Csv, ListingFormat::Json, ListingFormat::Calendar}) {
        // Nothing has been listed in this window yet. The three formats give three of the four
        // messages expected below.
        Periods(window).exportListingAction(format)->trigger();
    }
    ListWorkedExample(window);
    // A listing made and then cleared counts as empty too, and gives the fourth message.
    Click(window.find<QPushButton>("btnClearList"));
    Periods(window).exportListingAction(ListingFormat::Csv)->trigger();
    const QString message = QStringLiteral("There are no periods listed: list the periods first.");
    QCOMPARE(window.errors(), QStringList({message, message, message, message}));
    // The refusal comes before the question for a path, so the user does not choose a file in
    // vain.
    QCOMPARE(asked->asked, 0);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void ListingExportTest::aFileThatCannotBeWrittenLeavesNothing() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    // The folder is named but not created, so the path is well formed and only the writing can
    // fail.
    const QString missing = folder.filePath(QStringLiteral("missing"));
    Periods(window).SetReportChoices(
        std::make_unique<FixedChoices>(missing + QStringLiteral("/periods.csv")));
    Periods(window).exportListingAction(ListingFormat::Csv)->trigger();
    QCOMPARE(window.errors().size(), 1);
    QVERIFY2(window.errors().front().contains(QStringLiteral("does not exist")),
             qPrintable(window.errors().front()));
    // The export may not create the missing folder to get its way.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(QDir(folder.path()).isEmpty());
}

void ListingExportTest::theRowsKeepTheStyleTheyWereListedIn() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    // Switched after the listing: the list still shows short names, and so does the export.
    window.find<kalvero::app::TSwitch>("SwitchSignLength")->setChecked(true);
    window.find<QRadioButton>("rbEuropean")->setChecked(true);
    const QString path = folder.filePath(QStringLiteral("periods.csv"));
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    Periods(window).exportListingAction(ListingFormat::Csv)->trigger();
    QCOMPARE(window.errors(), QStringList());
    // The list itself has to be unchanged as well. Had the switches written it anew, the file
    // would only be following the new rows.
    QCOMPARE(RowText(window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3),
             QStringLiteral("Ar major and sub begin 2/24/2016"));
    QVERIFY(ReadText(path).split('\n').at(1).startsWith(QStringLiteral("1,Ar,2016-02-24,")));
}

void ListingExportTest::theDataFilesCarryTheBirthAndBothJulianDays_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("onUniversalTime");  // the listing reckoned and written in UT
    QTest::newRow("CSV") << int(ListingFormat::Csv) << false;
    QTest::newRow("JSON") << int(ListingFormat::Json) << false;
    QTest::newRow("CSV, universal time") << int(ListingFormat::Csv) << true;
    QTest::newRow("JSON, universal time") << int(ListingFormat::Json) << true;
}

// Born in Zurich at 7:33:46 on the local clock, one hour ahead of universal time in winter.
void ListingExportTest::theDataFilesCarryTheBirthAndBothJulianDays() {
    QFETCH(int, format);
    QFETCH(bool, onUniversalTime);
    QTemporaryDir folder;
    OpenWindow window;
    // The rules are set before the listing is made, since it is the listing that reckons with
    // them. Without this step the rows are on the local clock.
    if (onUniversalTime) {
        kalvero::periods::PeriodRules rules;
        rules.reckoning = kalvero::periods::ReckoningRule::UniversalTime;
        window->document().SetRules("universal", rules);
    }
    PutBirthPlaceInZurich(window);
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("periods"));
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    Periods(window).exportListingAction(static_cast<ListingFormat>(format))->trigger();
    QCOMPARE(window.errors(), QStringList());
    // 2016-02-24 is JD 2457442.5 at midnight; 7:33:46 is 27226 s into the day.
    const double local = 2457442.5 + 27226.0 / 86400.0;
    // Universal time is an hour behind Zurich in winter, so the two days are about 2457442.815116
    // and 2457442.773449.
    const double universal = local - 3600.0 / 86400.0;
    // Both formats are read into one map under the CSV's column names, so that the checks at the
    // end serve them alike.
    QMap<QString, QString> first;  // the first period's fields
    if (format == int(ListingFormat::Csv)) {
        const QStringList lines =
            ReadText(path + QStringLiteral(".csv")).split('\n', Qt::SkipEmptyParts);
        const QStringList keys = lines.at(0).split(',');
        const QStringList values = lines.at(1).split(',');
        // Splitting at commas works only while no field holds one. A quoted comma would give more
        // values than keys and stop the test here, before values land under the wrong names.
        QCOMPARE(values.size(), keys.size());
        for (qsizetype key = 0; key < keys.size(); ++key) {
            first.insert(keys[key], values[key]);
        }
    } else {
        const QJsonDocument document =
            QJsonDocument::fromJson(ReadText(path + QStringLiteral(".json")).toUtf8());
        const QJsonObject period = document[QStringLiteral("periods")][0].toObject();
        const QJsonObject birth = document[QStringLiteral("birth")].toObject();
        for (const QString& key : {QStringLiteral("date"), QStringLiteral("time"),
                                   QStringLiteral("end_date"), QStringLiteral("end_time")}) {
            first.insert(key, period[key].toString());
        }
        // Nine decimals are asked for because QString::number by default keeps six significant
        // digits, which would cut a Julian day down to 2.45744e+06 and lose the time of day.
        first.insert(
            QStringLiteral("julian_day_local"),
            QString::number(period[QStringLiteral("julian_day_local")].toDouble(), 'f', 9));
        first.insert(QStringLiteral("julian_day_ut"),
                     QString::number(period[QStringLiteral("julian_day_ut")].toDouble(), 'f', 9));
        first.insert(QStringLiteral("birth_place"), birth[QStringLiteral("place")].toString());
        first.insert(QStringLiteral("birth_zone"), birth[QStringLiteral("zone")].toString());
        first.insert(QStringLiteral("birth_latitude"),
                     QString::number(birth[QStringLiteral("latitude")].toDouble()));
        first.insert(QStringLiteral("birth_utc_offset"),
                     QString::number(birth[QStringLiteral("utc_offset")].toDouble()));
    }
    QCOMPARE(first.value(QStringLiteral("date")), QStringLiteral("2016-02-24"));
    // The rows' own clock: the local one, or universal time.
    const QString time = onUniversalTime ? QStringLiteral("06:33:46") : QStringLiteral("07:33:46");
    QCOMPARE(first.value(QStringLiteral("time")), time);
    // The first general period lasts 5400 whole days, from 2016-02-24 to 2030-12-07, so it ends at
    // the same time of day as it began on either clock.
    QCOMPARE(first.value(QStringLiteral("end_date")), QStringLiteral("2030-12-07"));
    QCOMPARE(first.value(QStringLiteral("end_time")), time);
    // Both Julian days keep their meaning whichever clock the rows are written on, so the expected
    // values do not depend on onUniversalTime. The tolerance of 1e-8 day is under a thousandth of
    // a second, yet wider than the rounding of a double of this size.
    QVERIFY2(std::abs(first.value(QStringLiteral("julian_day_local")).toDouble() - local) < 1e-8,
             qPrintable(first.value(QStringLiteral("julian_day_local"))));
    QVERIFY2(std::abs(first.value(QStringLiteral("julian_day_ut")).toDouble() - universal) < 1e-8,
             qPrintable(first.value(QStringLiteral("julian_day_ut"))));
    QCOMPARE(first.value(QStringLiteral("birth_place")), QStringLiteral("Zurich"));
    QCOMPARE(first.value(QStringLiteral("birth_zone")), QStringLiteral("Europe/Zurich"));
    QCOMPARE(first.value(QStringLiteral("birth_latitude")), QStringLiteral("47.3769"));
}

void ListingExportTest::theOutputsTellTheListedBirthNotTheEditedFields_data() {
    // The value picks the export to trigger and is also the suffix of the file read back.
    QTest::addColumn<QString>("output");
    QTest::newRow("CSV") << "csv";
    QTest::newRow("JSON") << "json";
    QTest::newRow("text export") << "txt";
}

// Listed for a birth in Zurich; then the name and the place are edited to another birth, in
// Tokyo, and another moment shown, without listing again. Every output still tells the listed
// birth, on the clock the listing was made on: Zurich's, an hour ahead of universal time.
void ListingExportTest::theOutputsTellTheListedBirthNotTheEditedFields() {
    QFETCH(QString, output);
    QTemporaryDir folder;
    OpenWindow window;
    PutBirthPlaceInZurich(window);
    ListWorkedExample(window);
    TypeAnotherBirthInTokyo(window);
    TypeInto(Periods(window).momentBar()->EditMoment, QStringLiteral("2020-01-01 12:00"));
    Click(Periods(window).momentBar()->btnMomentShow);
    // A moment that was refused would leave the window as it was, and the test would then pass
    // without having tried the change.
    QCOMPARE(window.errors(), QStringList());

    auto choices = std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("out")));
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    if (output == QStringLiteral("txt")) {
        // The text export is an action of the window itself, found by its object name, while the
        // data files come from the listing's export menu.
        window->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    } else {
        Periods(window)
            .exportListingAction(output == QStringLiteral("csv") ? ListingFormat::Csv
                                                                 : ListingFormat::Json)
            ->trigger();
    }
    QCOMPARE(window.errors(), QStringList());
    // The name suggested comes from the listed birth too, although the name field now holds
    // another. The text export is called "lists" and the data files "periods".
    QCOMPARE(asked->suggested,
             QStringList({"Client; _A_ - " + QString(output == "txt" ? "lists" : "periods") + "." +
                          output}));
    const QString text = ReadText(folder.filePath("out." + output));
    QVERIFY2(!text.isEmpty(), qPrintable(output));
    // The latitude is looked for as well, since the new place could slip in through its
    // coordinates while the names stayed right.
    for (const char* edited : {"Someone Else", "Tokyo", "Asia/Tokyo", "35.6895"}) {
        QVERIFY2(!text.contains(edited), qPrintable(edited));
    }
    if (output == QStringLiteral("txt")) {
        const QStringList lines = text.split('\n');
        QCOMPARE(lines.at(0), QStringLiteral("Periods of Client; \"A\""));
        QCOMPARE(lines.at(2), QStringLiteral("Place: Zurich (47.3769, 8.5417)"));
        QCOMPARE(lines.at(3), QStringLiteral("Zone: Europe/Zurich (UTC+01:00 at the birth)"));
        return;
    }
    // Keyed by the CSV's column names. The CSV repeats the birth in the columns of a period's row,
    // while JSON keeps it in one object, whose keys get the prefix "birth_" to match: "zone"
    // becomes "birth_zone".
    QMap<QString, QString> birth;
    if (output == QStringLiteral("csv")) {
        const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
        const QStringList keys = lines.at(0).split(',');
        const QStringList values = lines.at(1).split(',');
        for (qsizetype key = 0; key < keys.size() && key < values.size(); ++key) {
            birth.insert(keys[key], values[key]);
        }
    } else {
        const QJsonObject object =
            QJsonDocument::fromJson(text.toUtf8())[QStringLiteral("birth")].toObject();
        for (const QString& key : object.keys()) {
            // toString gives an empty text for a JSON number, so numbers such as the latitude are
            // converted by themselves.
            birth.insert("birth_" + key, object[key].isDouble()
                                             ? QString::number(object[key].toDouble())
                                             : object[key].toString());
        }
    }
    QCOMPARE(birth.value(QStringLiteral("birth_place")), QStringLiteral("Zurich"));
    QCOMPARE(birth.value(QStringLiteral("birth_latitude")), QStringLiteral("47.3769"));
    QCOMPARE(birth.value(QStringLiteral("birth_longitude")), QStringLiteral("8.5417"));
    QCOMPARE(birth.value(QStringLiteral("birth_zone")), QStringLiteral("Europe/Zurich"));
    // The offset is the one in force in Zurich at the birth, in winter, and not Tokyo's.
    QCOMPARE(birth.value(QStringLiteral("birth_utc_offset")), QStringLiteral("+01:00"));
}

void ListingExportTest::aCalendarOfLevels3And4CoversTheSpanChosen() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    const QString path = folder.filePath(QStringLiteral("june.ics"));
    auto choices = std::make_unique<FixedChoices>(path);
    FixedChoices* asked = choices.get();
    // The answer is typed as ISO dates without a time, while the proposal uses the lists' own
    // style with hours and minutes. Both have to be understood.
    asked->span =
        kalvero::app::SpanTexts{QStringLiteral("2016-06-01"), QStringLiteral("2016-07-01")};
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).allLevelsAction()->setChecked(true);
    Periods(window).exportListingAction(ListingFormat::Calendar)->trigger();
    QCOMPARE(window.errors(), QStringList());
    // Proposed: the sub-period opened at the listing, to the minute on the lists' clock.
    QCOMPARE(asked->proposed.size(), 1);
    // The seconds of 7:33:46 are dropped. The first sub-period lasts 450 whole days, so both ends
    // show the same time of day.
    QCOMPARE(asked->proposed.front().from, QStringLiteral("2/24/2016 07:33"));
    QCOMPARE(asked->proposed.front().to, QStringLiteral("5/19/2017 07:33"));
    const QStringList events = CalendarEvents(path);
    QVERIFY2(events.size() > 3, qPrintable(events.join('\n')));
    const QStringList lower = events.filter(QRegularExpression(QStringLiteral(" L[34] ")));
    QVERIFY(!lower.isEmpty());
    // Only what is in force at some time of June 2016: a level-3 or level-4 period that began
    // before the span is in force at its start, none begins after its end.
    int beganWithin = 0;
    for (const QString& event : lower) {
        // The comparison is strict because the span ends as 2016-07-01 begins, so nothing that
        // starts on that day belongs to it.
        QVERIFY2(event.left(10) < QStringLiteral("2016-07-01"), qPrintable(event));
        beganWithin += event.left(10) >= QStringLiteral("2016-06-01") ? 1 : 0;
    }
    // Without this the bound on earlier periods below could be met by a calendar that holds
    // nothing from June itself.
    QVERIFY(beganWithin > 0);
    QVERIFY(lower.size() - beganWithin <= 2);  // one level-3 and one level-4 from before
    // A rough upper limit on all events, those of levels 1 and 2 included. A calendar that ignored
    // the month chosen and wrote the whole sub-period would go past it.
    QVERIFY(events.front().toInt() < 40);
}

void ListingExportTest::aCalendarOfLevels3And4NeedsAnOpenedSubPeriod() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    // A position past the last row opens nothing: the level 3-4 list is emptied.
    kalvero::app::BirthDocument& document = window->document();
    document.Open(document.Listing().rowTable.size(), "Client", {});
    // Makes sure the situation under test has been reached; with a sub-period still open the
    // export would go through.
    QVERIFY(!document.OpenedPeriod());
    auto choices = std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("x.ics")));
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).allLevelsAction()->setChecked(true);
    Periods(window).exportListingAction(ListingFormat::Calendar)->trigger();
    QCOMPARE(window.errors().size(), 1);
    QVERIFY2(window.errors().front().contains(QStringLiteral("open a sub-period first")),
             qPrintable(window.errors().front()));
    // Neither the path nor the span is asked for, since without an opened sub-period there is no
    // span to propose.
    QCOMPARE(asked->asked, 0);
    QVERIFY(asked->proposed.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
    // The general and sub-periods need no span.
    Periods(window).allLevelsAction()->setChecked(false);
    Periods(window).exportListingAction(ListingFormat::Calendar)->trigger();
    // The one error is still that of the first attempt; the second has added none.
    QCOMPARE(window.errors().size(), 1);
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("x.ics"))));
}

// Plays two runs of the program that share one settings file. The first writes into a folder, and
// the second has to suggest that folder for other kinds of file.
void ListingExportTest::filesAreOfferedUnderThePersonsNameInTheLastFolder() {
    QTemporaryDir folder;
    const QString settingsFile = folder.filePath(QStringLiteral("kalvero.ini"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("exports")));
    const QString exports = folder.filePath(QStringLiteral("exports"));
    {
        // The inner block ends the first run: its window and settings object are destroyed before
        // the second window reads the same file.
        OpenWindow window;
        // The settings live in the temporary folder, so the test neither reads nor changes the
        // choices of the person running it.
        window->RememberChoicesIn(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        ListWorkedExample(window);
        auto choices = std::make_unique<FixedChoices>(exports + QStringLiteral("/mine.csv"));
        FixedChoices* asked = choices.get();
        Periods(window).SetReportChoices(std::move(choices));
        Periods(window).exportListingAction(ListingFormat::Csv)->trigger();
        Periods(window).exportListingAction(ListingFormat::Json)->trigger();
        QCOMPARE(window.errors(), QStringList());
        // Before any export, the name alone; then in the folder of the last file written. The
        // name's quotes cannot be in a file name.
        QCOMPARE(asked->suggested,
                 QStringList({QStringLiteral("Client; _A_ - periods.csv"),
                              exports + QStringLiteral("/Client; _A_ - periods.json")}));
        window->close();
    }
    // The next run starts in that folder, for every kind of file.
    OpenWindow window;
    window->RememberChoicesIn(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    ListWorkedExample(window);
    auto choices = std::make_unique<FixedChoices>(QString());  // cancelled: nothing written
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    Periods(window).exportPdfAction()->trigger();
    Periods(window).saveTimelineAction()->trigger();
    Periods(window).exportListingAction(ListingFormat::Calendar)->trigger();
    // Cancelling is no error. The three actions each ask for a path, get an empty one and stop
    // quietly.
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(asked->suggested,
             QStringList({exports + QStringLiteral("/Client; _A_ - periods.pdf"),
                          exports + QStringLiteral("/Client; _A_ - timeline.png"),
                          exports + QStringLiteral("/Client; _A_ - periods.ics")}));
}

void ListingExportTest::theTextExportIsOfferedUnderThePersonsName() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    auto choices = std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("both")));
    FixedChoices* asked = choices.get();
    Periods(window).SetReportChoices(std::move(choices));
    // Looked up by its object name and checked for null before it is triggered.
    auto* exportLists = window->findChild<QAction*>(QStringLiteral("actExport"));
    QVERIFY(exportLists != nullptr);
    exportLists->trigger();
    QCOMPARE(window.errors(), QStringList());
    QCOMPARE(asked->suggested, QStringList({QStringLiteral("Client; _A_ - lists.txt")}));
    // The path given was "both", so finding the text in both.txt also shows that the suffix was
    // added.
    const QString text = ReadText(folder.filePath(QStringLiteral("both.txt")));
    QVERIFY2(text.contains(QStringLiteral("Ar major and sub begin 2/24/2016")), qPrintable(text));
}

void ListingExportTest::theTextExportCarriesTheBirthDataAndTheMarks() {
    QTemporaryDir folder;
    OpenWindow window;
    ListWorkedExample(window);
    // Row 3 is the first general period. Opening it settles what the level 3-4 list holds before
    // both lists are written.
    kalvero::app::testing::DoubleClickRow(
        window.find<kalvero::app::PeriodListView>("ListBoxTavrel"), 3);
    Periods(window).SetReportChoices(
        std::make_unique<FixedChoices>(folder.filePath(QStringLiteral("both.txt"))));
    window->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    QCOMPARE(window.errors(), QStringList());
    const QStringList lines = ReadText(folder.filePath(QStringLiteral("both.txt"))).split('\n');
    // No place was entered, so the header has no lines for place and zone, unlike the one for
    // Zurich. The empty string at the end is the blank line that parts the header from the lists.
    const QStringList header = {
        QStringLiteral("Periods of Client; \"A\""),
        QStringLiteral("Born: 2/24/2016 07:33:46 (local time)"),
        QStringLiteral("Starting sign: Aries, chosen by hand"),
        QStringLiteral("Rule set: default"),
        QStringLiteral("Marks: peaks counted from Aries; loosing: the loosing of the bond"),
        QString()};
    QCOMPARE(lines.mid(0, header.size()), header);
    // Then the general list, an empty line, the level 3-4 list and an empty line.
    const int general = window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count();
    const int level34 = window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count();
    // Empty parts are kept here, so the blank line between the lists counts as one. The last 1 is
    // the empty piece that split leaves after the final line break.
    QCOMPARE(lines.size(), header.size() + general + 1 + level34 + 1);
    QString problem = kalvero::app::testing::MarkedLinesProblem(
        lines.mid(header.size(), general),
        window.find<kalvero::app::PeriodListView>("ListBoxTavrel"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(lines.at(header.size() + general), QString());
    // The second list starts after the six header lines, the general list and the one blank line.
    problem = kalvero::app::testing::MarkedLinesProblem(
        lines.mid(header.size() + general + 1, level34),
        window.find<kalvero::app::PeriodListView>("ListBoxLevel3"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(lines.last(), QString());
}

void ListingExportTest::everyFileGoesThroughTheOneWriter_data() {
    // The ending of the name decides which export the test triggers. It already fits that export,
    // so the path in the error message is just the path given.
    QTest::addColumn<QString>("file");
    QTest::newRow("text export") << "lists.txt";
    QTest::newRow("PDF report") << "periods.pdf";
    QTest::newRow("timeline image") << "timeline.png";
}

// The text export, the PDF and the timeline's image are written by the writer that replaces a
// file only once its new content is whole, and so fail alike, writing nothing.
void ListingExportTest::everyFileGoesThroughTheOneWriter() {
    QFETCH(QString, file);
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing"));
    const QString path = missing + QLatin1Char('/') + file;
    OpenWindow window;
    ListWorkedExample(window);
    Periods(window).SetReportChoices(std::make_unique<FixedChoices>(path));
    if (file.endsWith(QStringLiteral(".txt"))) {
        window->findChild<QAction*>(QStringLiteral("actExport"))->trigger();
    } else if (file.endsWith(QStringLiteral(".pdf"))) {
        Periods(window).exportPdfAction()->trigger();
    } else {
        Periods(window).saveTimelineAction()->trigger();
    }
    // One message is expected from all three exports, which shows that they share the writer.
    // Giving arg both texts at once fills the two places in one pass, so a percent sign in the
    // path could not be taken for a place to fill.
    QCOMPARE(window.errors(),
             QStringList{QStringLiteral("Cannot write '%1': the folder '%2' does not exist.")
                             .arg(path, missing)});
    QVERIFY(QDir(folder.path()).isEmpty());
}

// The window's own span question: a dialog with the proposal in its two fields, which returns
// what the user leaves there, and nothing when cancelled.
void ListingExportTest::theSpanDialogProposesAndReturnsTheSpan() {
    OpenWindow window;
    kalvero::app::DialogReportChoices choices(&window.form());
    const kalvero::app::SpanTexts proposed{QStringLiteral("2/24/2016 07:33"),
                                           QStringLiteral("5/19/2017 07:33")};
    // The dialog is opened twice with the same proposal, once accepted and once cancelled.
    for (const bool accept : {true, false}) {
        QStringList seen;
        // CalendarSpan does not return until its dialog closes, so the timer is set before the
        // call. It fires inside the dialog's own event loop, where the lambda reads the fields,
        // types and closes the dialog.
        QTimer::singleShot(0, [&seen, accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->objectName(), QStringLiteral("CalendarSpanDialog"));
            auto* from = dialog->findChild<QLineEdit*>(QStringLiteral("EditSpanFrom"));
            auto* to = dialog->findChild<QLineEdit*>(QStringLiteral("EditSpanTo"));
            QVERIFY(from != nullptr && to != nullptr);
            // Read before anything is typed, so that seen holds the proposal as the user first
            // meets it. The accessible names are what a screen reader says for the two fields.
            seen = {from->text(), to->text(), from->accessibleName(), to->accessibleName()};
            // Only the end is changed. The answer then has to combine an untouched field with an
            // edited one.
            TypeInto(to, QStringLiteral("6/1/2016"));
            accept ? dialog->accept() : dialog->reject();
        });
        const std::optional<kalvero::app::SpanTexts> answer = choices.CalendarSpan(proposed);
        QCOMPARE(seen, QStringList({proposed.from, proposed.to, QStringLiteral("From"),
                                    QStringLiteral("To")}));
        if (accept) {
            QVERIFY(answer.has_value());
            QCOMPARE(answer->from, proposed.from);
            QCOMPARE(answer->to, QStringLiteral("6/1/2016"));
        } else {
            // The end had been edited before the dialog was cancelled, and that text must be
            // dropped and not returned.
            QVERIFY(!answer.has_value());
        }
    }
}

// The test class is declared in this source file and not in a header, so the code moc generates
// for it is included below.
QTEST_MAIN(ListingExportTest)
#include "listing_export_test.moc"
