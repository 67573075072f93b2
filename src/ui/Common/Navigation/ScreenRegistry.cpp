/*
 * Keeps one process-wide list of named screens in the order they were first added; add and find
 * both scan that list linearly by exact name.
 */
#include "ScreenRegistry.hpp"

namespace vantro::ui {

ScreenRegistry& ScreenRegistry::instance() {
    static ScreenRegistry registry;
    return registry;
}

// A repeated name replaces the earlier entry in place, so the entry keeps its position in the
// list.
void ScreenRegistry::add(ScreenEntry entry) {
    for (ScreenEntry& existing : m_entries) {
        if (existing.name == entry.name) {
            existing = std::move(entry);
            return;
        }
    }
    m_entries.push_back(std::move(entry));
}

const ScreenEntry* ScreenRegistry::find(const QString& name) const {
    for (const ScreenEntry& entry : m_entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace vantro::ui
