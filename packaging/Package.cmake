# The Debian package, built by CPack (`make package`): kestrin_VERSION-1_amd64.deb installing
# under /usr, with its library dependencies worked out by dpkg-shlibdeps.
include(GNUInstallDirs)

set(KESTRIN_PACKAGE_DOC ${CMAKE_INSTALL_DATADIR}/doc/kestrin)
set(KESTRIN_PACKAGE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
add_custom_command(OUTPUT ${KESTRIN_PACKAGE_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND gzip -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog.Debian > ${KESTRIN_PACKAGE_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog.Debian)
add_custom_target(kestrin_package_doc ALL DEPENDS ${KESTRIN_PACKAGE_CHANGELOG})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${KESTRIN_PACKAGE_CHANGELOG}
        DESTINATION ${KESTRIN_PACKAGE_DOC})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides RENAME kestrin
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_CONTACT "Kestrin developers <kestrin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file splitter with a Chinese window")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kestrin cuts a file into numbered pieces (001.pe, 002.pe, ...) of a size
given in kilobytes or megabytes, with a small split index file (.hpe)
beside them, and joins the pieces back into the original file byte for
byte. A merge checks every piece before it writes anything and never
leaves a half-written file.
.
The package holds the window program kestrin, with its Chinese user
interface, and the command line program kestrin-cli, which runs the same
split and merge from a terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the window needs beyond the libraries it links: Qt's platform plugins to open on X11 or
# Wayland, the Song-style font it draws its Chinese text in, and Qt's own Chinese texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-arphic-uming, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
include(CPack)
