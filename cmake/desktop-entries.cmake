# SPDX-License-Identifier: MIT
# Runs at install time for the component "desktop" (see install.cmake): writes the menu
# entries "Vantorix Launcher" and "Vantorix Splash" and their icon for the programs of one
# game folder into the install prefix, taken as an XDG data folder.
#
# In:  environment VANTORIX_GAME_FOLDER, the game folder's absolute path (UTF-8, no control
#      characters); VANTORIX_ASSETS_DIR and VANTORIX_WORK_DIR, set by install.cmake.
# Out: applications/vantorix-launcher-ID.desktop, applications/vantorix-splash-ID.desktop,
#      icons/hicolor/{32x32,256x256}/apps/vantorix-ID.png, where ID is the first 12 hex
#      digits of the SHA-256 of the game folder's path: each game folder gets entries and an
#      icon of its own, so installing or removing one never touches another's.

set(game "$ENV{VANTORIX_GAME_FOLDER}")
if(NOT IS_ABSOLUTE "${game}" OR game MATCHES "[\n\r\t]")
  message(FATAL_ERROR "Set VANTORIX_GAME_FOLDER to the game folder's absolute path.")
endif()
string(SHA256 id "${game}")
string(SUBSTRING "${id}" 0 12 id)

# A value of type string (freedesktop.org desktop entries, "Possible value types"): a backslash
# is written as \\; spaces at the end would be cut off by readers, so they are written \s.
function(desktop_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  if(value MATCHES "( +)$")
    string(LENGTH "${CMAKE_MATCH_1}" n)
    string(REGEX REPLACE " +$" "" value "${value}")
    string(REPEAT "\\s" ${n} trail)
    string(APPEND value "${trail}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# One argument of Exec (freedesktop.org desktop entries, "The Exec key"): always in double
# quotes, with " ` $ and \ escaped by a backslash and % doubled (no field codes); Exec is
# itself of type string, so each backslash is then doubled once more.
function(desktop_exec_arg out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  string(REPLACE "`" "\\`" value "${value}")
  string(REPLACE "\$" "\\\$" value "${value}")
  string(REPLACE "%" "%%" value "${value}")
  string(REPLACE "\\" "\\\\" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

desktop_string(path "${game}")
set(icon "vantorix-${id}")
set(entries "")
foreach(program IN ITEMS launcher splash)
  if(program STREQUAL "launcher")
    set(name "Vantorix Launcher")
    set(comment "Graphics mode, keys and start of Vantorix in ${game}")
  else()
    set(name "Vantorix Splash")
    set(comment "Promotional screens of Vantorix in ${game}")
  endif()
  desktop_exec_arg(exec "${game}/${program}")
  desktop_string(comment "${comment}")
  # Rewritten only when it changes, so that installing again leaves the entry as it was.
  set(file "${VANTORIX_WORK_DIR}/vantorix-${program}-${id}.desktop")
  file(WRITE "${file}.new" "[Desktop Entry]
Type=Application
Version=1.4
Name=${name}
Comment=${comment}
Icon=${icon}
Exec=${exec}
Path=${path}
Terminal=false
StartupWMClass=${program}
Categories=Game;
")
  file(COPY_FILE "${file}.new" "${file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${file}.new")
  list(APPEND entries "${file}")
endforeach()

set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(INSTALL ${entries} DESTINATION "${CMAKE_INSTALL_PREFIX}/applications" FILE_PERMISSIONS ${readable})
foreach(size IN ITEMS 32 256)
  file(INSTALL "${VANTORIX_ASSETS_DIR}/icon${size}.png"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/icons/hicolor/${size}x${size}/apps"
    RENAME "${icon}.png" FILE_PERMISSIONS ${readable})
endforeach()
