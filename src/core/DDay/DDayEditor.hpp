// The state of the Days Until entry editor and what saving or deleting does to the list.
//
// A new entry starts with the current date and time and no picture; an entry opened for editing starts
// with its title, date and picture. Choosing a picture replaces the photo (the caption is cleared). Save
// inserts a new entry at the top, or replaces the edited one; an edited entry whose picture file could not
// be shown keeps its file as it is unless another picture is chosen.
//
//     DDayEditor editor = DDayEditor::forNewEntry(now());
//     editor.setTitle("Exam");
//     editor.setPhoto(png);
//     editor.save(data);
#pragma once

#include "Common/Text/CommonUI.hpp"
#include "DDay/DDayData.hpp"

#include <optional>
#include <string>

namespace vantro {

class DDayEditor {
public:
    // The side of a stored picture, in pixels.
    static constexpr int kPictureSide = 480;

    static DDayEditor forNewEntry(Instant now);
    // `pictureShown`: the entry's picture file could be read and is shown on the photo.
    static DDayEditor forEntry(const DDayEntry& entry, std::size_t index, bool pictureShown);

    bool isEditMode() const { return m_index.has_value(); }
    // "New D-Day" or "Edit D-Day" (to be looked up).
    std::string_view heading() const { return isEditMode() ? "Edit D-Day" : "New D-Day"; }

    const std::string& ddayTitle() const { return m_title; }
    void setTitle(std::string title) { m_title = std::move(title); }
    Instant dday() const { return m_date; }
    void setDate(Instant date) { m_date = date; }
    // dateChanged: the picker's day, at the edited date's time of day.
    void setDay(Day day);
    bool hasPhoto() const { return m_hasPhoto; }
    // A picture was chosen (PNG bytes of kPictureSide square).
    void setPhoto(std::string png);
    // The picture shown on the photo, re-encoded, to be written back on save.
    void setShownPhoto(std::string png);
    const std::string& imageFilename() const { return m_imageFilename; }
    std::optional<std::size_t> parentIndex() const { return m_index; }

    // save: replaces the edited entry or inserts the new one; false when a write failed.
    bool save(DDayData& data) const;
    // deleteItem: removes the edited entry (and its picture); false in new mode.
    bool deleteItem(DDayData& data) const;

private:
    std::string m_title;
    Instant m_date;
    std::string m_imageFilename;
    std::optional<std::size_t> m_index;
    bool m_hasPhoto = false;
    std::string m_png;
};

// The part of a picture of the given size that fills a square: scaled by the larger of side/width and
// side/height and centred, the overflow of the longer side cut off. A 640 x 480 picture gives
// {80, 0, 480, 480}.
Rect squareFillSourceRect(float width, float height);

} // namespace vantro
