#pragma once

#include <QString>
#include <functional>

#include "calendar/date_style.h"
#include "store/birth_record.h"

class QMenu;
class QObject;
class QWidget;

namespace kalvero::app {

class BirthDocument;

// What the saved births and the rule sets ask of the main window, which implements it: the
// window itself (the parent of their dialogs, the bearer of the title and the shortcuts), its
// document, its File and Settings menus, its one error display, and the birth its fields show.
class BirthWindow {
  public:
    BirthWindow(const BirthWindow&) = delete;
    BirthWindow& operator=(const BirthWindow&) = delete;

    virtual QWidget& Window() = 0;
    virtual BirthDocument& Document() const = 0;
    // The menus; an entry added before the first action goes to the top.
    virtual QMenu& FileMenu() const = 0;
    virtual QMenu& SettingsMenu() const = 0;
    // Runs a command; an exception that leaves it goes to the window's error display.
    virtual void RunCommand(const std::function<void()>& command) noexcept = 0;
    // Asked before the window closes (its close button or Exit); false keeps it open. An empty
    // guard lets it close.
    virtual void SetCloseGuard(std::function<bool()> guard) = 0;
    // Calls `edited` whenever the user edits the birth the fields show (a field, a choice, the
    // dial, the place, the notes or the rules), for as long as `receiver` lives.
    virtual void WhenBirthEdited(QObject& receiver, std::function<void()> edited) = 0;
    virtual calendar::DateStyle SelectedDateStyle() const = 0;
    // The name field's text.
    virtual QString PersonName() const = 0;

    // The birth the fields show, read as "Show Julian" reads the date and time (an unreadable
    // text raises its message); the place, coordinates, zone, reading of a doubled hour and
    // "Start from" choice come from their groups (a latitude or longitude field that holds no
    // number raises its message); what the window does not show (id, created ...) is kept
    // from `base`.
    virtual store::BirthRecord ReadBirth(store::BirthRecord base) = 0;
    // Empties the lists (they showed another birth) and fills the name, notes, date (in the
    // birth's date style), time, number of periods, switches, the birth place, the "Start from"
    // choice and the starting sign on the dial, hands the date and time to the date-time
    // component and the birth (its id and stamps too) to the document. Casts no chart.
    virtual void ShowBirth(const store::BirthRecord& birth) = 0;
    // Empties the lists and shows the program's default birth: the default name, no notes,
    // today's date and the present time, no place, the starting sign Aries by hand and twelve
    // general periods, the bond never loosed among the general periods. The date style, the
    // length of the sign names and the rules in force stay as chosen.
    virtual void ShowNewBirth() = 0;
    // When the "Start from" choice is a lot, or the birth place (latitude, longitude and zone)
    // is known: casts the chart of the fields and shows it; with a lot, the dial turns to the
    // lot's sign. Throws the chart's errors (the dial then stays where it is).
    virtual void CastBirthChart() = 0;
    // Clears the lists when needed and lists the periods, as "List Periods" does.
    virtual void ListPeriods() = 0;

  protected:
    BirthWindow() = default;
    ~BirthWindow() = default;
};

}  // namespace kalvero::app
