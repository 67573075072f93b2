// A list the user arranges in a table in editing mode: every row moves by its grip, and a row is deleted
// by its delete control where the list allows it. Editing begins when the list is shown and ends with
// Done.
//
// The holiday list's chosen countries (`HolidayCountrySetting`) and the converter's favourites
// (`CurrencySetting`) are two; `ui::ArrangeListViewController` shows any of them.
#pragma once

#include <cstddef>
#include <string>

namespace vantro {

class ArrangeList {
public:
    virtual ~ArrangeList() = default;

    virtual std::size_t numberOfRows() const = 0;
    // Empty out of range.
    virtual std::string rowText(std::size_t row) const = 0;
    // Whether the row offers its delete control just now.
    virtual bool canDeleteRow(std::size_t row) const = 0;
    // False (and nothing changes) when the row cannot be deleted.
    virtual bool deleteRow(std::size_t row) = 0;
    // Takes the row out at `from` and inserts it at `to`; false when either is out of range.
    virtual bool moveRow(std::size_t from, std::size_t to) = 0;
    // Called as editing begins and ends; a list that hands its changes on at Done does so here.
    virtual void setEditing(bool editing) { (void)editing; }
};

} // namespace vantro
