# SPDX-License-Identifier: MIT
# Install rules. scripts/install.sh drives them to put the programs onto a player's own copy
# of the game (into a private folder, from which it copies them, beside the menu entries it
# writes itself); scripts/package.sh to fill the Linux download. They also work by hand:
#
#   cmake --install BUILD --component game --prefix GAME_FOLDER
#       launcher and splash, straight into the game folder, beside its batch files (the
#       launcher works on the files of the folder it runs in). Also part of a plain install.
#
# By hand, mind that CMake drops the spaces at the end of a --prefix (as of any -D value):
# "Gold " would install into a folder "Gold". That is why the script does not give CMake the
# player's folders.

# The programs need Qt and nothing from around the game folder: no $ORIGIN paths (those of
# qt_standard_project_setup() would have them search the game folder and ../lib beside it),
# only the link folders of a Qt outside the system's.
#
# The Linux download (scripts/package.sh) is the exception: its programs carry their Qt in
# lib/ beside them and are linked with VANTORIX_RUN_PATH=$ORIGIN/lib, written as DT_RPATH
# (not DT_RUNPATH): that one run path then also serves the libraries and plugins they load,
# and comes before LD_LIBRARY_PATH, so a Qt of the system's is never picked up instead.
# Linked with it directly, the build tree's programs are those installed, byte for byte,
# wherever the tree is.
set(VANTORIX_RUN_PATH "" CACHE STRING
  "Run path the programs are linked with (the Linux download: \$ORIGIN/lib); empty: none")
if(VANTORIX_RUN_PATH)
  set_target_properties(vantorix_launcher vantorix_splash PROPERTIES
    BUILD_WITH_INSTALL_RPATH TRUE
    INSTALL_RPATH "${VANTORIX_RUN_PATH}"
    INSTALL_RPATH_USE_LINK_PATH FALSE)
  target_link_options(vantorix_launcher PRIVATE LINKER:--disable-new-dtags)
  target_link_options(vantorix_splash PRIVATE LINKER:--disable-new-dtags)
else()
  set_target_properties(vantorix_launcher vantorix_splash PROPERTIES
    INSTALL_RPATH ""
    INSTALL_RPATH_USE_LINK_PATH TRUE)
endif()

install(TARGETS vantorix_launcher vantorix_splash
  RUNTIME DESTINATION .
  COMPONENT game)
