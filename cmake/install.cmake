# SPDX-License-Identifier: MIT
# Install rules. scripts/install.sh drives them to put the programs onto a player's own copy
# of the game (into a private folder, from which it copies them); they also work by hand:
#
#   cmake --install BUILD --component game --prefix GAME_FOLDER
#       launcher and splash, straight into the game folder, beside its batch files (the
#       launcher works on the files of the folder it runs in). Also part of a plain install.
#
#   VANTORIX_GAME_FOLDER=GAME_FOLDER cmake --install BUILD --component desktop --prefix DATA
#       the menu entries and the icon for the programs in that game folder, into DATA taken
#       as an XDG data folder (~/.local/share): applications/ and icons/hicolor/. Only on
#       request, never part of a plain install.
#
# By hand, mind that CMake drops the spaces at the end of a --prefix (as of any -D value):
# "Gold " would install into a folder "Gold". That is why the script does not give CMake the
# player's folders.

# The programs need Qt and nothing from around the game folder: no $ORIGIN paths (those of
# qt_standard_project_setup() would have them search the game folder and ../lib beside it),
# only the link folders of a Qt outside the system's.
set_target_properties(vantorix_launcher vantorix_splash PROPERTIES
  INSTALL_RPATH ""
  INSTALL_RPATH_USE_LINK_PATH TRUE)

install(TARGETS vantorix_launcher vantorix_splash
  RUNTIME DESTINATION .
  COMPONENT game)

install(CODE "
  set(VANTORIX_ASSETS_DIR [[${PROJECT_SOURCE_DIR}/assets]])
  set(VANTORIX_WORK_DIR [[${PROJECT_BINARY_DIR}/desktop-install]])"
  COMPONENT desktop EXCLUDE_FROM_ALL)
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/desktop-entries.cmake
  COMPONENT desktop EXCLUDE_FROM_ALL)
