# Compiles every resources/strings/<lang>/<table>.po into
# ${VANTRO_LOCALE_DIR}/<lang>/LC_MESSAGES/<table>.mo (one gettext text domain per table).
find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
file(GLOB_RECURSE _vantro_po CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/strings/*.po")
set(_vantro_mo_files)
foreach(po IN LISTS _vantro_po)
  get_filename_component(domain "${po}" NAME_WE)
  get_filename_component(langdir "${po}" DIRECTORY)
  get_filename_component(lang "${langdir}" NAME)
  set(mo "${VANTRO_LOCALE_DIR}/${lang}/LC_MESSAGES/${domain}.mo")
  add_custom_command(OUTPUT "${mo}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${VANTRO_LOCALE_DIR}/${lang}/LC_MESSAGES"
    COMMAND ${MSGFMT_EXECUTABLE} --check-format -o "${mo}" "${po}"
    DEPENDS "${po}" VERBATIM)
  list(APPEND _vantro_mo_files "${mo}")
endforeach()
add_custom_target(vantro_string_tables ALL DEPENDS ${_vantro_mo_files})
