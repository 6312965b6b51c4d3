# The Debian package, built by CPack from the install rules (./pellix.sh package).

set(CPACK_GENERATOR DEB)
# The texts below reach CPack as written, quotes and all.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME pellix)
set(CPACK_PACKAGE_VENDOR "${PELLIX_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${PELLIX_AUTHOR} <${PELLIX_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PELLIX_HOME_PAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PELLIX_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION "${PELLIX_DESCRIPTION}")
set(CPACK_STRIP_FILES ON)
# Directories the install creates get the usual modes whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                                                GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps adds the libraries the binary links; the fonts are what the
# windows draw their Chinese and Latin texts with, and Qt's translations give
# Qt's own words in them in Chinese.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-zenhei, fonts-liberation, qt6-translations-l10n")

include(CPack)

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE PELLIX_DEB_ARCHITECTURE
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(PELLIX_DEB_FILE
    "${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_${PELLIX_DEB_ARCHITECTURE}.deb")
foreach(script check-package.sh try-package-install.sh)
    configure_file("${CMAKE_CURRENT_LIST_DIR}/${script}.in" "${PROJECT_BINARY_DIR}/dist/${script}"
                   @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                   GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()
