#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

#include "app/listing/period_list_view.h"
#include "app/listing/period_rows_model.h"
#include "app/place/birth_place_group.h"
#include "app/shell/error_display.h"
#include "app/shell/form_tavrel.h"
#include "rtl/clock.h"
#include "rtl/date_time_format.h"
#include "rtl/format_settings.h"
#include "support/shared_settings_guard.h"

namespace kalvero::app::testing {

// Keeps every message the window would have shown in an error box.
class RecordingErrorDisplay final : public ErrorDisplay {
  public:
    void ShowError(const QString& text) override { messages.append(text); }
    QStringList messages;
};

// The serial of a local date and time, for the fixed clock.
inline double Serial(int year, int month, int day, int hour, int minute, int second) {
    return rtl::EncodeDate(year, month, day) + rtl::EncodeTime(hour, minute, second, 0);
}

// A main window on a fixed clock with a recording error display, shown on the offscreen
// platform. The process-wide settings start from their defaults for every window.
class OpenWindow {
  public:
    explicit OpenWindow(double clockSerial = Serial(2016, 2, 24, 7, 33, 46), bool show = true)
        : clock_(clockSerial), form_(std::make_unique<TFormTavrel>(clock_)) {
        auto recorder = std::make_unique<RecordingErrorDisplay>();
        errors_ = recorder.get();
        form_->SetErrorDisplay(std::move(recorder));
        if (show) {
            form_->show();
            form_->activateWindow();
            [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(form_.get());
        }
    }

    TFormTavrel& form() { return *form_; }
    TFormTavrel* operator->() { return form_.get(); }
    // The window's control or action of that object name, as an accessibility tool finds it;
    // a missing one throws, which fails the test.
    template <typename Control>
    Control* find(const char* objectName) const {
        auto* found = form_->findChild<Control*>(QString::fromLatin1(objectName));
        if (found == nullptr) {
            throw std::runtime_error(std::string("The window has no control named ") + objectName);
        }
        return found;
    }
    // The window's control of that accessible name; a missing one throws.
    template <typename Control>
    Control* findAccessible(const QString& accessibleName) const {
        for (Control* control : form_->findChildren<Control*>()) {
            if (control->accessibleName() == accessibleName) {
                return control;
            }
        }
        throw std::runtime_error("The window has no control called " +
                                 accessibleName.toStdString());
    }
    rtl::FixedClock& clock() { return clock_; }
    const QStringList& errors() const { return errors_->messages; }

  private:
    ::kalvero::testing::SharedSettingsGuard settings_;
    rtl::FixedClock clock_;
    std::unique_ptr<TFormTavrel> form_;
    RecordingErrorDisplay* errors_ = nullptr;
};

// Replaces the text of an edit field by typing, as a user does.
inline void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

inline void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Puts the birth place at New York (40.7 north, 73.83 west, on the clock of America/New_York), as
// the place search fills it in.
inline void PutBirthPlaceInNewYork(OpenWindow& window) {
    auto* place = window.find<BirthPlaceGroup>("gbBirthPlace");
    place->SetLatitudeText(QStringLiteral("40.7"));
    place->SetLongitudeText(QStringLiteral("-73.83"));
    place->SetZoneText(QStringLiteral("America/New_York"));
}

// Types a birth in Queens, New York, into the fields: 14 June 1946 at 10:54 AM (daylight saving
// time), at 40.7 north and 73.83 west, on the clock of America/New_York.
inline void TypeQueensBirth(OpenWindow& window) {
    TypeInto(window.find<QLineEdit>("EditDate"), QStringLiteral("6/14/1946"));
    TypeInto(window.find<QLineEdit>("EditTime"), QStringLiteral("10:54:00 AM"));
    auto* place = window.find<BirthPlaceGroup>("gbBirthPlace");
    TypeInto(place->EditLatitude, QStringLiteral("40.7"));
    TypeInto(place->EditLongitude, QStringLiteral("-73.83"));
    TypeInto(place->EditZone, QStringLiteral("America/New_York"));
}

// Types another person over the birth in the fields, as before listing again: "Someone Else",
// born in Tokyo.
inline void TypeAnotherBirthInTokyo(OpenWindow& window) {
    TypeInto(window.find<QLineEdit>("EditName"), QStringLiteral("Someone Else"));
    auto* place = window.find<BirthPlaceGroup>("gbBirthPlace");
    place->SetPlaceName(QStringLiteral("Tokyo"));
    TypeInto(place->EditLatitude, QStringLiteral("35.6895"));
    TypeInto(place->EditLongitude, QStringLiteral("139.6917"));
    TypeInto(place->EditZone, QStringLiteral("Asia/Tokyo"));
}

// A row of a list, read from the list's model.
inline QModelIndex RowIndex(const QAbstractItemView* list, int row) {
    return list->model()->index(row, 0);
}

inline QVariant RowData(const QAbstractItemView* list, int row, int role) {
    return RowIndex(list, row).data(role);
}

// A row of a list as it shows it.
inline QString RowText(const QAbstractItemView* list, int row) {
    return RowData(list, row, Qt::DisplayRole).toString();
}

// The rows of a list as it shows them.
inline QStringList Rows(const QAbstractItemView* list) {
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        rows.append(RowText(list, row));
    }
    return rows;
}

// The words the column of marks gives a row of a list ("minor peak, loosing"), from its roles.
inline QString MarksWords(const QAbstractItemView* list, int row) {
    const PeriodMarks marks = MarksAt(RowIndex(list, row));
    QStringList words;
    const char* const peaks[] = {"", "minor peak", "moderate peak", "major peak"};
    if (marks.peak != PeakMark::None) {
        words.append(QString::fromLatin1(peaks[static_cast<int>(marks.peak)]));
    }
    if (marks.loosing) {
        words.append(QStringLiteral("loosing"));
    }
    return words.join(QStringLiteral(", "));
}

// What is wrong with lines that should give the list's rows from `first` on, in order, each
// after `indent`, a row with marks followed by blanks and its marks' words in a column that
// begins at one place for all of them; empty when nothing is.
inline QString MarkedLinesProblem(const QStringList& lines, const QAbstractItemView* list,
                                  int first = 0, const QString& indent = QString()) {
    if (lines.size() != list->model()->rowCount() - first) {
        return QStringLiteral("%1 lines for %2 rows")
            .arg(lines.size())
            .arg(list->model()->rowCount() - first);
    }
    qsizetype column = -1;
    for (int k = 0; k < lines.size(); ++k) {
        const QString row = indent + RowText(list, first + k);
        const QString words = MarksWords(list, first + k);
        const QString& line = lines.at(k);
        if (!line.startsWith(row) || line.mid(row.size()).trimmed() != words) {
            return QStringLiteral("line '%1' for row '%2' marked '%3'").arg(line, row, words);
        }
        if (!words.isEmpty()) {
            const qsizetype at = line.size() - words.size();
            if (column >= 0 && at != column) {
                return QStringLiteral("marks of '%1' out of their column").arg(line);
            }
            column = at;
        }
    }
    return column >= 0 ? QString() : QStringLiteral("no row has marks");
}

// The point on a 120 x 120 dial turned by 180 degrees, like the starting-sign dial, that a value
// points at: 0 to the left, 90 straight down, 180 to the right, -90 straight up.
inline QPoint PointAtDialValue(double degrees) {
    constexpr double kRadius = 45.0;
    const double radians = degrees * std::numbers::pi / 180.0;
    return QPoint(60 + qRound(-std::cos(radians) * kRadius),
                  60 + qRound(std::sin(radians) * kRadius));
}

// A double click on a row of a list, as the mouse gives it.
inline void DoubleClickRow(QAbstractItemView* list, int row) {
    list->scrollTo(RowIndex(list, row));
    const QPoint centre = list->visualRect(RowIndex(list, row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

}  // namespace kalvero::app::testing
