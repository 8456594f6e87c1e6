// Draws the main window after a birth in New York, its chart, a listing from the Lot of
// Fortune and a drill-down into a PNG file, for the user's guide.
// Run on the offscreen platform: kalvero_screenshot OUTPUT.png
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <cstdio>

#include "app/entry/start_from_choice.h"
#include "app/listing/period_list_view.h"
#include "app/place/birth_place_group.h"
#include "app/shell/form_tavrel.h"
#include "chart/atlas.h"
#include "chart/atlas_location.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"

namespace {

constexpr int kOpenedRow = 4;
// A laptop's screen: the size the window is laid out for.
const QSize kShownSize(1366, 768);

template <typename Control>
Control& Find(kalvero::app::TFormTavrel& form, const char* name) {
    return *form.findChild<Control*>(QString::fromLatin1(name));
}

void ShowListingAndDrillDown(kalvero::app::TFormTavrel& form) {
    Find<QLineEdit>(form, "EditName").setText(QStringLiteral("Ada Example"));
    Find<QLineEdit>(form, "EditDate").setText(QStringLiteral("2/24/2016"));
    Find<QLineEdit>(form, "EditTime").setText(QStringLiteral("7:33:46 AM"));
    Find<kalvero::app::BirthPlaceGroup>(form, "gbBirthPlace")
        .ChoosePlace(kalvero::chart::Atlas(kalvero::chart::DefaultAtlasPath()).Find("New York"));
    Find<kalvero::app::StartFromChoice>(form, "gbStartFrom").rbStartFortune->click();
    Find<QPushButton>(form, "btnCalculateTavrel").click();
    kalvero::app::PeriodListView& general = form.GeneralList();
    general.setCurrentRow(kOpenedRow);
    form.OpenSelectedGeneralPeriod();
    general.setFocus();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kalvero_screenshot OUTPUT.png\n");
        return 2;
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const kalvero::rtl::FixedClock clock(kalvero::rtl::EncodeDate(2016, 2, 24) +
                                         kalvero::rtl::EncodeTime(7, 33, 46, 0));
    kalvero::app::TFormTavrel form(clock);
    form.show();
    form.resize(kShownSize.expandedTo(form.minimumSizeHint()));
    ShowListingAndDrillDown(form);
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "kalvero_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
