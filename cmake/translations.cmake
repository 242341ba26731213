# SPDX-License-Identifier: MIT
# The programs' languages besides English. The messages' translations are kept in
# translations/vantorix_<lang>.ts; lrelease compiles them, and they go into the programs as
# resources under :/i18n/, beside Qt's own translations for the words of its boxes
# (qtbase_<lang>.qm, from Debian's qt6-translations-l10n). The Windows build uses the same
# host tools and files: the programs carry their translations inside.
#
# After changing a message: cmake --build --preset default --target vantorix_lupdate, which
# gathers the messages of the sources into the .ts files anew; then translate the new ones.
#
# This list is the only one: the programs find the languages they speak among their resources.
# A language is named by the code Qt's own translation has (qtbase_<code>.qm): the ISO 639
# code, with the territory where Qt keeps several (zh_CN, zh_TW) or names it so (pt_BR).
# Adding one: add its code here, build vantorix_lupdate (it writes the new
# translations/vantorix_<code>.ts with the language set from the code), translate.
set(VANTORIX_LANGUAGES fr de ru zh_CN zh_TW es pt_BR ja pl ko tr it uk)

set(qt_host_bins /usr/lib/qt6/bin)
if(QT6_INSTALL_PREFIX AND QT6_INSTALL_BINS AND NOT CMAKE_CROSSCOMPILING)
  list(PREPEND qt_host_bins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
endif()
foreach(tool lrelease lupdate)
  string(TOUPPER ${tool} var)
  find_program(VANTORIX_${var} ${tool} HINTS ${qt_host_bins} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VANTORIX_${var})
    message(FATAL_ERROR "Qt's ${tool} is missing: install qt6-l10n-tools (bash scripts/deps.sh player)")
  endif()
endforeach()
find_path(VANTORIX_QT_TRANSLATIONS qtbase_de.qm HINTS /usr/share/qt6/translations
  NO_CMAKE_FIND_ROOT_PATH)
if(NOT VANTORIX_QT_TRANSLATIONS)
  message(FATAL_ERROR "Qt's own translations are missing: install qt6-translations-l10n (bash scripts/deps.sh player)")
endif()
foreach(lang ${VANTORIX_LANGUAGES})
  if(NOT EXISTS ${VANTORIX_QT_TRANSLATIONS}/qtbase_${lang}.qm)
    message(FATAL_ERROR "Qt has no translation of its own named qtbase_${lang}.qm in "
      "${VANTORIX_QT_TRANSLATIONS}: name the language in VANTORIX_LANGUAGES by Qt's code for it")
  endif()
endforeach()

set(VANTORIX_TS_FILES)
foreach(lang ${VANTORIX_LANGUAGES})
  list(APPEND VANTORIX_TS_FILES ${PROJECT_SOURCE_DIR}/translations/vantorix_${lang}.ts)
endforeach()
# lupdate's arguments before the .ts files, run in the source folder: the folders it reads.
set(VANTORIX_LUPDATE_ARGS -silent -no-obsolete -locations none -source-language en -I .
    core forms launcher splash)
add_custom_target(vantorix_lupdate
  COMMAND ${VANTORIX_LUPDATE} ${VANTORIX_LUPDATE_ARGS} -ts ${VANTORIX_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Gathering the messages into translations/*.ts"
  VERBATIM)

# Gives `target` the translations as resources: ":/i18n/vantorix_<lang>.qm" and
# ":/i18n/qtbase_<lang>.qm", uncompressed, so that they are read in place.
function(vantorix_add_translations target)
  set(files)
  foreach(lang ${VANTORIX_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/vantorix_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/vantorix_${lang}.qm)
    # lrelease makes no folders; Ninja makes an output's folder, Make does not.
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
      COMMAND ${VANTORIX_LRELEASE} -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts}
      VERBATIM)
    set(qt ${VANTORIX_QT_TRANSLATIONS}/qtbase_${lang}.qm)
    set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS vantorix_${lang}.qm)
    set_source_files_properties(${qt} PROPERTIES QT_RESOURCE_ALIAS qtbase_${lang}.qm)
    list(APPEND files ${qm} ${qt})
  endforeach()
  qt_add_resources(${target} ${target}_translations PREFIX /i18n FILES ${files}
    OPTIONS --no-compress)
endfunction()
