/*
 * Builds the editor's state, either blank at a given instant or copied from a list entry along
 * with its index. Saving or deleting then becomes a DDayData call, chosen by whether there is an
 * index and whether a photo is held. The file also computes the centred square crop for a picture.
 */
#include "DDay/DDayEditor.hpp"

#include <algorithm>

namespace vantro {

DDayEditor DDayEditor::forNewEntry(Instant now) {
    DDayEditor editor;
    editor.m_date = now;
    return editor;
}

DDayEditor DDayEditor::forEntry(const DDayEntry& entry, std::size_t index, bool pictureShown) {
    DDayEditor editor;
    editor.m_title = entry.title;
    editor.m_date = entry.date;
    editor.m_imageFilename = entry.imageFilename;
    editor.m_index = index;
    editor.m_hasPhoto = pictureShown;
    return editor;
}

void DDayEditor::setDay(Day day) {
    // Keeps the edited time of day: an entry at 09:30 moved to another day stays at 09:30, because
    // the offset from the start of its old day is added to the start of the new day.
    const double timeOfDay = m_date.seconds - startOfDay(dayOf(m_date)).seconds;
    m_date = Instant{startOfDay(day).seconds + timeOfDay};
}

void DDayEditor::setPhoto(std::string png) {
    m_png = std::move(png);
    m_hasPhoto = true;
}

void DDayEditor::setShownPhoto(std::string png) {
    m_png = std::move(png);
}

bool DDayEditor::save(DDayData& data) const {
    // Only the held bytes count as a picture; without a photo, replaceDDay deletes the entry's
    // file and clears its name.
    const std::optional<std::string> picture = m_hasPhoto ? std::optional<std::string>(m_png) : std::nullopt;
    if (!m_index) {
        return data.insertDDay(m_title, m_date, picture);
    }
    if (!m_hasPhoto && !m_imageFilename.empty()) {
        // A picture file that could not be shown: left as it is.
        return data.replaceDDayKeepingPicture(m_title, m_date, *m_index);
    }
    return data.replaceDDay(m_title, m_date, picture, *m_index);
}

bool DDayEditor::deleteItem(DDayData& data) const {
    // In new mode the list is not touched.
    return m_index && data.deleteItemAtIndexPath(*m_index);
}

Rect squareFillSourceRect(float width, float height) {
    if (!(width > 0) || !(height > 0)) {
        return {};
    }
    const float side = static_cast<float>(DDayEditor::kPictureSide);
    // Dividing the side by the larger scale gives the shorter side, so the crop is the largest
    // centred square: 1280 x 960 gives {160, 0, 960, 960}.
    const float scale = std::max(side / width, side / height);
    const float sourceWidth = side / scale;
    const float sourceHeight = side / scale;
    return {(width - sourceWidth) / 2, (height - sourceHeight) / 2, sourceWidth, sourceHeight};
}

} // namespace vantro
