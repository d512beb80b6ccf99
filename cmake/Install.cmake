# What `cmake --install` puts where, and the Debian package CPack makes of
# it (`cmake --build --preset default --target package`, or `make package`).
include(GNUInstallDirs)

if(TARGET fizzbench)
  install(TARGETS fizzbench RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Every built data file. The icons are also a data file: the window shows one.
install(DIRECTORY ${FIZZ_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/fizzbench)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/fizzbench.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.github.fizzbench.Fizzbench.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES ${FIZZ_ASSETS_DIR}/fizzbench-icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME fizzbench.png)
endforeach()

# The man page, made from the program's own --help.
find_program(HELP2MAN help2man)
if(HELP2MAN AND TARGET fizzbench)
  set(FIZZ_MAN ${CMAKE_BINARY_DIR}/fizzbench.6)
  add_custom_command(
    OUTPUT ${FIZZ_MAN}
    COMMAND ${HELP2MAN} --no-info --section=6 --name "science experiments for kids"
            --output=${FIZZ_MAN} $<TARGET_FILE:fizzbench>
    DEPENDS fizzbench
    COMMENT "Writing the man page from fizzbench --help"
    VERBATIM)
  add_custom_target(fizz_man ALL DEPENDS ${FIZZ_MAN})
  install(FILES ${FIZZ_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fizzbench)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Fizzbench developers <fizzbench@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "science experiments for kids at a play table")
set(CPACK_PACKAGE_DESCRIPTION "A child picks one of twelve experiments, sees its equipment, \
hears what it will show, then performs it with a narrator speaking every step.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the shared libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_INSTALL_DIRECTORY fizzbench)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
