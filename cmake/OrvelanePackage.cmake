# The Debian package of the program: `make package`, or the debian_package target, writes
# orvelane_<version>_<arch>.deb in the build folder from the program already built there
# (cmake/debian-package.sh: stripped install into a staging folder, dpkg-shlibdeps, dpkg-deb).
set(ORVELANE_MAINTAINER "Équipe Orvelane <paquets@orvelane.fr>" CACHE STRING
    "Maintainer field of the Debian package: Name <address>")
set(ORVELANE_COPYRIGHT "2004-2026 Équipe Orvelane" CACHE STRING
    "Copyright line of the Debian package's copyright file")

set(ORVELANE_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
foreach(file control copyright changelog package.env)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/package/${file}.in ${ORVELANE_PACKAGE_DIR}/${file} @ONLY)
endforeach()

set(ORVELANE_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/debian-package.sh)
# Only an optimised build without the sanitizers is fit for a school's computers.
if(ORVELANE_SANITIZE OR NOT CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release|MinSizeRel)$")
  set(ORVELANE_PACKAGE_ALLOWED OFF)
  add_custom_target(debian_package
    COMMAND ${CMAKE_COMMAND} -E echo
            "Pas de paquet depuis ce dossier : il faut une compilation optimisée (RelWithDebInfo) sans sanitiseurs, celle de make package."
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
else()
  set(ORVELANE_PACKAGE_ALLOWED ON)
  add_custom_target(debian_package
    COMMAND ${CMAKE_COMMAND} -E env CMAKE=${CMAKE_COMMAND}
            sh ${ORVELANE_PACKAGE_SCRIPT} ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}
    USES_TERMINAL VERBATIM)
  add_dependencies(debian_package orvelane orvelane_manual)
endif()
