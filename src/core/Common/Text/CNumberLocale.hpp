// For libraries that read and write numbers with strtod and printf inside (libplist's XML <real>): while a
// `ScopedCNumberLocale` lives, the calling thread uses the "C" locale's numbers whatever the process's
// locale is. Without it a de_DE process (the Qt application) reads "2.5" as 2.
//
//     {
//         const ScopedCNumberLocale cNumbers;
//         plist_from_xml(xml.data(), size, &node);
//     }
#pragma once

#include <locale.h>

namespace vantro {

class ScopedCNumberLocale {
public:
    ScopedCNumberLocale();
    ~ScopedCNumberLocale();
    ScopedCNumberLocale(const ScopedCNumberLocale&) = delete;
    ScopedCNumberLocale& operator=(const ScopedCNumberLocale&) = delete;

private:
    locale_t m_previous;
};

} // namespace vantro
