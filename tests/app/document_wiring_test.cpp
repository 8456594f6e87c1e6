// The window's lists are views of its birth document: what the document holds is what they show,
// whoever sent the command.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "app/document/birth_document.h"
#include "periods/period_listing.h"
#include "window_fixture.h"

using kalvero::app::testing::Click;
using kalvero::app::testing::OpenWindow;
using kalvero::app::testing::Rows;

namespace {

QStringList Texts(const std::vector<std::string>& rows) {
    QStringList texts;
    for (const std::string& row : rows) {
        texts.append(QString::fromStdString(row));
    }
    return texts;
}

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

class DocumentWiringTest : public QObject {
    Q_OBJECT

  private slots:
    void listsShowTheDocumentsListingAndOpenedPeriod();
    void clearingTheDocumentEmptiesBothListsAndKeepsTheRowTable();
    void aFailedListingShowsItsHeaderRows();
    void listingAgainDropsTheOpenedPeriod_data();
    void listingAgainDropsTheOpenedPeriod();
};

void DocumentWiringTest::listsShowTheDocumentsListingAndOpenedPeriod() {
    OpenWindow window;
    kalvero::app::BirthDocument& document = window->document();
    const kalvero::periods::GeneralListingInput input = WorkedExample();
    document.List(input);

    kalvero::periods::GeneralList core;
    kalvero::periods::ListGeneralPeriods(input, core);
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")), Texts(core.rows));
    QVERIFY(document.HasListing());

    document.Open(4, input.name, input.style);
    const kalvero::periods::Level34List opened =
        kalvero::periods::OpenPeriod(core.rowTable[4], input.name, input.style);
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")), Texts(opened.rows));
    QVERIFY(document.OpenedPeriod() == std::optional<std::size_t>(4));
    QVERIFY(!window.find<QLabel>("lblLevel3Title")->text().isEmpty());

    // A period past the last opens nothing.
    document.Open(core.rowTable.size(), input.name, input.style);
    QVERIFY(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")).isEmpty());
    QVERIFY(window.find<QLabel>("lblLevel3Title")->text().isEmpty());
    QVERIFY(window.errors().isEmpty());
}

void DocumentWiringTest::clearingTheDocumentEmptiesBothListsAndKeepsTheRowTable() {
    OpenWindow window;
    Click(window.find<QPushButton>("btnCalculateTavrel"));
    window->document().Open(0, "Your Name Here", {});
    QVERIFY(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count() > 3);
    const std::size_t periods = window->document().Listing().rowTable.size();

    Click(window.find<QPushButton>("btnClearList"));
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")->count(), 0);
    QCOMPARE(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")->count(), 0);
    QVERIFY(!window->document().HasListing());
    QCOMPARE(window->document().Listing().rowTable.size(), periods);
    QVERIFY(window.find<QPushButton>("btnCalculateTavrel")->isEnabled());
    QVERIFY(!window.find<QPushButton>("btnClearList")->isEnabled());
}

void DocumentWiringTest::aFailedListingShowsItsHeaderRows() {
    OpenWindow window;
    kalvero::periods::GeneralListingInput input = WorkedExample();
    input.numberText = "many";
    QVERIFY_THROWS_EXCEPTION(std::exception, window->document().List(input));
    QCOMPARE(Rows(window.find<kalvero::app::PeriodListView>("ListBoxTavrel")),
             QStringList({"General and Sub Period Releasings For:", "Ann", " "}));
    QVERIFY(!window->document().HasListing());
}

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
    try {
        document.List(input);
    } catch (const std::exception&) {
        failed = true;
    }
    QCOMPARE(failed, count == QStringLiteral("many"));
    QCOMPARE(heard, expected);
    QVERIFY(!document.OpenedPeriod().has_value());
    QVERIFY(Rows(window.find<kalvero::app::PeriodListView>("ListBoxLevel3")).isEmpty());
    QVERIFY(window.find<QLabel>("lblLevel3Title")->text().isEmpty());
}

QTEST_MAIN(DocumentWiringTest)
#include "document_wiring_test.moc"
