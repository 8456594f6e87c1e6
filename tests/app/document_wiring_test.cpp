// The window's lists are views of its birth document: what the document holds is what they show,
// whoever sent the command.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "app/document/birth_document.h"
#include "app/listing/period_rows_model.h"
#include "app/place/birth_place_group.h"
#include "periods/period_listing.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Rows;
using kalvero::app::testing::TypeInto;

namespace {

// Ada, born in Queens at 7:33:46 on 24 February 2016, listed from Gemini by hand, 3 periods.
kalvero::store::BirthRecord AdaInQueens() {
    // The test below compares this whole record with the document's birth by ==, so a field must
    // be spelled as the window hands it over: the time stays "07:33:46", with its leading zero and
    // without AM.
    kalvero::store::BirthRecord birth;
    birth.name = "Ada";
    birth.year = 2016;
    birth.month = 2;
    birth.day = 24;
    birth.time = "07:33:46";
    birth.place = "Queens";
    birth.latitude = 40.7;
    birth.longitude = -73.83;
    birth.zone = "America/New_York";
    birth.sign = "Gemini";
    birth.generalPeriods = 3;
    return birth;
}

// The birth's sign is not typed, because the dial gives it: a test that compares the whole record
// must also turn the dial. Latitude and longitude are dereferenced unchecked, so both must be set.
void TypeBirth(OpenWindow& window, const kalvero::store::BirthRecord& birth) {
    TypeInto(window.find<QLineEdit>("EditName"), QString::fromStdString(birth.name));
    // The date goes in month first, so 24 February 2016 is typed as "2/24/2016".
    TypeInto(window.find<QLineEdit>("EditDate"),
             QStringLiteral("%1/%2/%3").arg(birth.month).arg(birth.day).arg(birth.year));
    TypeInto(window.find<QLineEdit>("EditTime"), QString::fromStdString(birth.time));
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QString::number(birth.generalPeriods));
    auto* place = window.find<kalvero::app::BirthPlaceGroup>("gbBirthPlace");
    place->SetPlaceName(QString::fromStdString(birth.place));
    // QString::number writes six significant digits: 40.7 and -73.83 come back unchanged, while a
    // coordinate with more digits would be rounded here and no longer equal the record's.
    place->SetLatitudeText(QString::number(*birth.latitude));
    place->SetLongitudeText(QString::number(*birth.longitude));
    place->SetZoneText(QString::fromStdString(birth.zone));
}

// Turns the core's UTF-8 rows into the type the widgets' rows are compared in, keeping their order
// and any blank rows.
QStringList Texts(const std::vector<std::string>& rows) {
    QStringList texts;
    for (const std::string& row : rows) {
        texts.append(QString::fromStdString(row));
    }
    return texts;
}

// The number of periods is text, as in the window's field, which lets a test put a word there to
// make the listing fail. The style keeps its default.
kalvero::periods::GeneralListingInput WorkedExample() {
    kalvero::periods::GeneralListingInput input;
    input.name = "Ann";
    input.startSignName = "Gemini";
    input.birth = {2016, 2, 24};
    input.timeText = "7:33:46 AM";
    input.numberText = "3";
    return input;
}

}  // namespace

// The slots give commands either to the document directly or through the window's buttons, then
// read the widgets back by object name. Each slot opens its own window, so no listing or opened
// period carries over to the next.
class DocumentWiringTest : public QObject {
    Q_OBJECT

  private slots:
    void listsShowTheDocumentsListingAndOpenedPeriod();
    void clearingTheDocumentEmptiesBothListsAndKeepsTheRowTable();
    void aFailedListingShowsItsHeaderRows();
    void listingAgainDropsTheOpenedPeriod_data();
    void listingAgainDropsTheOpenedPeriod();
    void listingHandsTheListedBirthToTheDocument();
    void birthChangedReachesTheListsHeader();
};

void DocumentWiringTest::listsShowTheDocumentsListingAndOpenedPeriod() {
    OpenWindow window;
    kalvero::app::BirthDocument& document = window->document();
    const kalvero::periods::GeneralListingInput input = WorkedExample();
    // No button is pressed: the list can get these rows from the document alone.
    document.List(input);

    // The expected rows come from a second, separate run of the core on the same input, so the
    // list is not compared with itself.
    kalvero::periods::GeneralList core;
    kalvero::periods::ListGeneralPeriods(input, core);
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")), Texts(core.rows));
    QVERIFY(document.HasListing());

    // Periods are counted from 0 in the row table, so 4 opens its fifth entry, the same one the
    // core opens below.
    document.Open(4, input.name, input.style);
    const kalvero::periods::Level34List opened =
        kalvero::periods::OpenPeriod(core.rowTable[4], input.name, input.style);
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")), Texts(opened.rows));
    QVERIFY(document.OpenedPeriod() == std::optional<std::size_t>(4));
    QVERIFY(!window.find<QLabel>("lblLevel3Title")->text().isEmpty());

    // A period past the last opens nothing.
    document.Open(core.rowTable.size(), input.name, input.style);
    // Valid positions run from 0 to size() - 1. Opening position size() replaces the period shown
    // before with an empty list and title, and reports no error to the user.
    QVERIFY(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")).isEmpty());
    QVERIFY(window.find<QLabel>("lblLevel3Title")->text().isEmpty());
    QVERIFY(window.errors().isEmpty());
}

// Clearing takes the rows off the screen and ends the listing, yet the document's row table keeps
// its length. Code that wants to know whether something is listed must therefore ask HasListing(),
// not look at the table's size.
void DocumentWiringTest::clearingTheDocumentEmptiesBothListsAndKeepsTheRowTable() {
    OpenWindow window;
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    window->document().Open(0, "Your Name Here", {});
    // Shows that the lower list was filled, since a count of 0 after clearing would otherwise
    // prove nothing.
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count() > 3);
    // The size is taken as a number before the clearing, so the comparison below is between two
    // moments and not the table with itself.
    const std::size_t periods = window->document().Listing().rowTable.size();

    Click(window.find<QPushButton>("btnClearList"));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 0);
    QVERIFY(!window->document().HasListing());
    QCOMPARE(window->document().Listing().rowTable.size(), periods);
    // The buttons follow the document too: after clearing, listing is possible and there is
    // nothing left to clear.
    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(!window.find<QPushButton>("btnClearList")->isEnabled());
}

// "many" is no number, so List throws, but the rows written before that point still reach the
// list: the title, the name and a row of one space. Rows on the screen therefore do not imply
// HasListing().
void DocumentWiringTest::aFailedListingShowsItsHeaderRows() {
    OpenWindow window;
    kalvero::periods::GeneralListingInput input = WorkedExample();
    input.numberText = "many";
    QVERIFY_THROWS_EXCEPTION(std::exception, window->document().List(input));
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             QStringList({"General and Sub Period Releasings For:", "Ann", " "}));
    QVERIFY(!window->document().HasListing());
}

// openedChanged is expected just where a period was open beforehand; with none open there is
// nothing to drop and the signal must stay silent. A failed listing announces the same changes as
// a successful one.
void DocumentWiringTest::listingAgainDropsTheOpenedPeriod_data() {
    QTest::addColumn<bool>("opened");  // a period is open before the listing
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("expected");  // the signals, in order
    const QStringList both = {"listingChanged", "openedChanged"};
    QTest::newRow("opened, listed again") << true << "3" << both;
    QTest::newRow("opened, a failed listing") << true << "many" << both;
    QTest::newRow("none opened") << false << "3" << QStringList({"listingChanged"});
    QTest::newRow("none opened, a failed listing")
        << false << "many" << QStringList({"listingChanged"});
}

// A new listing drops the opened period, and the level 3-4 list and its title hear of it.
void DocumentWiringTest::listingAgainDropsTheOpenedPeriod() {
    QFETCH(bool, opened);
    QFETCH(QString, count);
    QFETCH(QStringList, expected);
    OpenWindow window;
    kalvero::app::BirthDocument& document = window->document();
    kalvero::periods::GeneralListingInput input = WorkedExample();
    // This listing and the opening after it come before the connections below, so their signals
    // are not recorded.
    document.List(input);
    if (opened) {
        document.Open(4, input.name, input.style);
    }
    QStringList heard;
    QObject::connect(&document, &kalvero::app::BirthDocument::listingChanged, &document,
                     [&heard] { heard.append(QStringLiteral("listingChanged")); });
    QObject::connect(&document, &kalvero::app::BirthDocument::openedChanged, &document,
                     [&heard] { heard.append(QStringLiteral("openedChanged")); });
    input.numberText = count.toStdString();
    bool failed = false;
    // The exception is caught here so that the test can go on to check the signals and the widgets
    // after a failure as well.
    try {
        document.List(input);
    } catch (const std::exception&) {
        failed = true;
    }
    // Ties the outcome to the row: "3" must list and "many" must throw. Without this, a "many"
    // that was accepted would pass the remaining checks unnoticed.
    QCOMPARE(failed, count == QStringLiteral("many"));
    QCOMPARE(heard, expected);
    QVERIFY(!document.OpenedPeriod().has_value());
    QVERIFY(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")).isEmpty());
    QVERIFY(window.find<QLabel>("lblLevel3Title")->text().isEmpty());
}

// "List Periods" hands the document the birth the fields show, the one the listing is made
// from; a listing that fails keeps the birth listed before.
void DocumentWiringTest::listingHandsTheListedBirthToTheDocument() {
    OpenWindow window;
    kalvero::app::BirthDocument& document = window->document();
    const kalvero::store::BirthRecord ada = AdaInQueens();
    TypeBirth(window, ada);
    // Signs are counted from 0 for Aries, so 2 is Gemini, the sign in Ada's record. It must be set
    // before listing for the records to be equal.
    window->TurnDialToSign(2);  // Gemini
    QStringList heard;
    QObject::connect(&document, &kalvero::app::BirthDocument::birthChanged, &document,
                     [&heard] { heard.append(QStringLiteral("birthChanged")); });
    QObject::connect(&document, &kalvero::app::BirthDocument::listingChanged, &document,
                     [&heard] { heard.append(QStringLiteral("listingChanged")); });
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(window.errors(), QStringList());
    // The order matters to listeners: when listingChanged arrives, the document already holds the
    // birth that the listing was made from.
    QCOMPARE(heard, QStringList({"birthChanged", "listingChanged"}));
    QVERIFY(document.Birth() == ada);
    // Row 0 is the title line, and the name stands in row 1.
    QCOMPARE(document.Listing().rows.at(1), ada.name);

    Click(window.find<QPushButton>("btnClearList"));
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Ben"));
    // With "Ben" typed and a count that cannot be read, a window that handed over the birth before
    // listing succeeded would leave Ben in the document. The last check demands Ada's whole record
    // instead.
    TypeInto(window.find<QLineEdit>("EditNumMajPeriods"), QStringLiteral("many"));
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    QCOMPARE(window.errors().size(), 1);
    QVERIFY(document.Birth() == ada);
}

// The lists' text header is a view of the document's birth: a birth handed to the document is
// what a copy of the shown listing tells.
void DocumentWiringTest::birthChangedReachesTheListsHeader() {
    OpenWindow window;
    kalvero::app::BirthDocument& document = window->document();
    TypeBirth(window, AdaInQueens());
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    // Reads the header anew at each call, so the second check sees it as it is after SetBirth.
    const auto header = [&window] {
        return Texts(
            window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->periodRows().Header());
    };
    // The place line gives latitude before longitude, both with four decimals: 40.7 becomes
    // 40.7000.
    QVERIFY2(header().contains(QStringLiteral("Place: Queens (40.7000, -73.8300)")),
             qPrintable(header().join('\n')));
    kalvero::store::BirthRecord zurich = document.Birth();
    zurich.place = "Zurich";
    zurich.latitude = 47.3769;
    zurich.longitude = 8.5417;
    // No new listing is made after this call, so the changed place can reach the header through
    // the birth alone.
    document.SetBirth(zurich);
    QVERIFY2(header().contains(QStringLiteral("Place: Zurich (47.3769, 8.5417)")),
             qPrintable(header().join('\n')));
    QVERIFY(window.errors().isEmpty());
}

// The macro supplies main() with a QApplication, which widgets need. The moc output is included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(DocumentWiringTest)
#include "document_wiring_test.moc"
