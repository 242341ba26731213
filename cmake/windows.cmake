# SPDX-License-Identifier: MIT
# The Windows build (MinGW-w64, a static Qt from scripts/windows-qt.sh): each program is one
# .exe that needs only the system's DLLs, shows no console, and carries its icon and its
# version information.

# The C and C++ runtimes and winpthread linked in; release programs stripped. The same source
# gives the same programs: no link time in the header, no build folder in the code.
add_link_options(-static $<$<CONFIG:Release,MinSizeRel>:-s> -Wl,--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VANTORIX_ICO ${PROJECT_BINARY_DIR}/vantorix.ico)
add_custom_command(OUTPUT ${VANTORIX_ICO}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/makeico.py ${VANTORIX_ICO}
          ${PROJECT_SOURCE_DIR}/assets/icon32.png ${PROJECT_SOURCE_DIR}/assets/icon256.png
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/makeico.py
          ${PROJECT_SOURCE_DIR}/assets/icon32.png ${PROJECT_SOURCE_DIR}/assets/icon256.png
  COMMENT "Windows icon from the program icons")
add_custom_target(vantorix_ico DEPENDS ${VANTORIX_ICO})

# Gives `target` (output name `name`) the icon and a version resource saying `description`.
function(vantorix_windows_resources target name description)
  set(VANTORIX_NAME ${name})
  set(VANTORIX_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows/program.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${VANTORIX_ICO})
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} vantorix_ico)
endfunction()
