// Qt's own texts (the file dialog, the menus of text fields, standard buttons) in the device's language,
// from the translations Qt ships (Debian's qt6-translations-l10n); English when there are none. The
// layout stays left to right in every language.
//
//     QApplication app(argc, argv);
//     loadQtTranslations();
#pragma once

namespace vantro::ui {

// Installs the translator for the language of the current device context (replacing one installed
// before); returns whether Qt has translations for it.
bool loadQtTranslations();

} // namespace vantro::ui
