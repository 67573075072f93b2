# Installation (GNUInstallDirs) and the Debian package (CPack).
#
#   cmake --install build/default --prefix /opt/vantro     # any prefix: the programs find their data
#   make package                                           # build/default/vantro-lite_<version>_<arch>.deb
set(VANTRO_APP_ID "app.vantro.Lite")

install(TARGETS vantro-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET vantro)
  install(TARGETS vantro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# Loaded on first use, found from the programs' own folder (Common/Files/DataDirectories.hpp).
install(TARGETS vantro_net LIBRARY DESTINATION ${VANTRO_INSTALL_LIBRARY_DIR})
if(TARGET vantro_sound)
  install(TARGETS vantro_sound LIBRARY DESTINATION ${VANTRO_INSTALL_LIBRARY_DIR})
endif()

# Read-only data: pictures, sounds, data lists and the compiled string tables (the catalogues keep
# private domain names, so they live in the application's own folder, not in share/locale).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/images ${CMAKE_SOURCE_DIR}/resources/sounds
        DESTINATION ${VANTRO_INSTALL_DATA_DIR}/resources)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/data/ DESTINATION ${VANTRO_INSTALL_DATA_DIR}/resources/data
        PATTERN "*.py" EXCLUDE)
install(DIRECTORY ${VANTRO_LOCALE_DIR}/ DESTINATION ${VANTRO_INSTALL_DATA_DIR}/locale)

# Desktop integration.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VANTRO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${VANTRO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/icons/${VANTRO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/desktop/icons/${VANTRO_APP_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VANTRO_APP_ID}.png)
endforeach()
# vantro-cli's manual page is made from its own --help texts, so it always lists every command.
set(VANTRO_CLI_MANPAGE ${CMAKE_BINARY_DIR}/vantro-cli.1)
add_custom_command(OUTPUT ${VANTRO_CLI_MANPAGE}
  COMMAND ${CMAKE_SOURCE_DIR}/packaging/make-manpage.sh $<TARGET_FILE:vantro-cli> ${PROJECT_VERSION}
          ${VANTRO_CLI_MANPAGE}
  DEPENDS vantro-cli ${CMAKE_SOURCE_DIR}/packaging/make-manpage.sh VERBATIM)
add_custom_target(vantro_manpage ALL DEPENDS ${VANTRO_CLI_MANPAGE})
install(FILES ${VANTRO_CLI_MANPAGE} ${CMAKE_SOURCE_DIR}/packaging/vantro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/vantro-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vantro-cli)

# Documentation: the settings template and the reference server files for self-hosters.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/settings.plist.example ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${CMAKE_SOURCE_DIR}/server)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/server/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/server)
endif()

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "vantro-lite")
set(CPACK_PACKAGE_VENDOR "Vantro Lite developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Eleven everyday tools behind one launcher")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Currency converter, date calculator with lunar dates, Days Until countdowns, holiday calendar for 84 "
       "countries, loan calculator, period calendar, unit-price comparison, tip calculator, unit converter, "
       "inclinometer and a backup of your lists, with the command-line tool vantro-cli.")
set(CPACK_PACKAGE_CONTACT "Vantro Lite developers <packaging@vantro.invalid>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "vantro-lite")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Loaded at run time rather than linked: the platform plugin, the fonts for Hangul and CJK.
# The fonts the screens draw with (drawing/Common/DeclaredFonts.hpp).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core, fonts-noto-cjk")
# Qt's own dialogs and menus in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
