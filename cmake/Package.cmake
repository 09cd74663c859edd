# The Debian package: `make package`, or `cpack -G DEB` in the build folder.
# Its dependencies are the libraries the program links (dpkg-shlibdeps) and
# the fonts the windows are drawn with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TRELVOK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR ONDRIX)
set(CPACK_PACKAGE_CONTACT "${TRELVOK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hangman game in Spanish")
# Lines of at most 79 characters: dpkg indents each by one.
set(CPACK_PACKAGE_DESCRIPTION
    "A Spanish-language hangman game for the desktop: guess a hidden phrase\n"
    "letter by letter before the gallows figure is complete. Play alone\n"
    "against a word bank of 460 phrases in 23 themes, with a friend, or with\n"
    "up to nine players.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Everything without a component of its own, and the program in games/
# instead of bin/ (desktop/CMakeLists.txt).
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageFolderModes.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-quicksand, fonts-comic-neue, fonts-dejavu-core, fonts-liberation")
include(CPack)
