# A Debian package built with CPack; its dependencies are computed from the linked libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelmora developers")
set(CPACK_PACKAGE_CONTACT "Kelmora developers <kelmora@kelmora.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fruit wine calculator: sugar, sweetener and acid")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kelmora shows, for a yeast strain's minimum and maximum alcohol tolerance, the must\n weight and sugar needed, the sugar to add, the sugar or sweetener for the wanted\n residual sweetness, and how to raise or lower the acid of a batch.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for this font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
