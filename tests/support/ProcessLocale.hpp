// The C library's locale of the process, as a Qt application sets it from the environment.
//
//     test::ScopedProcessLocale german("de_DE.UTF-8");   // printf would now write "1200,50"
//     ASSERT_TRUE(german.active());
#pragma once

#include <clocale>
#include <string>

namespace vantro::test {

class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_saved = current != nullptr ? current : "C";
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // False when the locale is not installed on this machine.
    bool active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};

} // namespace vantro::test
