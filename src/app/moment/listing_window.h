#pragma once

#include <functional>

#include "calendar/date_style.h"
#include "periods/period_listing.h"

class QWidget;

namespace kalvero::app {

class BirthDocument;
class PeriodListView;
class TPrintDialog;

// What the periods in time beside the lists ask of the main window, which implements it: the
// window (the parent of their parts and dialogs, the bearer of the shortcuts), its document,
// its two lists, its one error display, its print dialog and the rows' style and date style
// its choices show. The birth a listing is of comes from the document, never from the fields.
class ListingWindow {
  public:
    ListingWindow(const ListingWindow&) = delete;
    ListingWindow& operator=(const ListingWindow&) = delete;

    virtual QWidget& Window() = 0;
    virtual BirthDocument& Document() const = 0;
    virtual PeriodListView& GeneralList() const = 0;
    virtual PeriodListView& Level34List() const = 0;
    // Opens the general list's selected period in the level 3-4 list, as a double click does.
    virtual void OpenSelectedGeneralPeriod() = 0;
    // Runs a command; an exception that leaves it goes to the window's error display.
    virtual void RunCommand(const std::function<void()>& command) noexcept = 0;
    virtual TPrintDialog& PrintDialog() const = 0;

    virtual calendar::DateStyle SelectedDateStyle() const = 0;
    // The rows' sign names and date style the switches and the date style choose.
    virtual periods::RowStyle SelectedRowStyle() const = 0;

  protected:
    ListingWindow() = default;
    ~ListingWindow() = default;
};

}  // namespace kalvero::app
