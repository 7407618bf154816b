# A Debian package built with CPack; its dependencies are computed from the linked libraries.
# The copyright file, the changelog and the manual pages come from data/.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kelmora developers")
# The project has no mail address; one in the reserved domain "invalid" says so instead of
# pointing at somebody else's.
set(CPACK_PACKAGE_CONTACT "Kelmora developers <no-mail@kelmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fruit wine calculator for sugar, sweetener and acid")
# Lines of at most 80 characters; CPack indents each by one blank.
set(CPACK_PACKAGE_DESCRIPTION [=[
Kelmora is a small German-language desktop calculator for home fruit-wine
makers. For a yeast strain's minimum and maximum alcohol tolerance it shows the
must weight and sugar needed, the sugar to add to the batch and the sugar or
sweetener for the wanted residual sweetness. A second page tells how to raise
or lower the acid of a batch. Sample yeast profiles are included.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for this font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_comment.cmake)
include(CPack)
