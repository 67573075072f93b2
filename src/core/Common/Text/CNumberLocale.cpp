/*
 * Switches the calling thread to one process-wide "C" locale_t, created once, for a
 * ScopedCNumberLocale's lifetime, then restores the thread's previous locale; if creation failed
 * nothing changes.
 */
#include "CNumberLocale.hpp"

namespace vantro {
namespace {

locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

ScopedCNumberLocale::ScopedCNumberLocale()
    : m_previous(cLocale() != static_cast<locale_t>(nullptr) ? uselocale(cLocale())
                                                             : static_cast<locale_t>(nullptr)) {}

ScopedCNumberLocale::~ScopedCNumberLocale() {
    if (m_previous != static_cast<locale_t>(nullptr)) {
        uselocale(m_previous);
    }
}

} // namespace vantro
