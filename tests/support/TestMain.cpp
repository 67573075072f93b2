// The main of every core test binary. With VANTRO_TEST_PROCESS_LOCALE set (to "de_DE.UTF-8", say) the
// whole run happens under that C library locale, as inside the Qt application: the core must give the
// same numbers whatever LC_NUMERIC says.
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (const char* locale = std::getenv("VANTRO_TEST_PROCESS_LOCALE");
        locale != nullptr && *locale != '\0') {
        if (std::setlocale(LC_ALL, locale) == nullptr) {
            std::cerr << "VANTRO_TEST_PROCESS_LOCALE: the locale " << locale << " is not installed\n";
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
