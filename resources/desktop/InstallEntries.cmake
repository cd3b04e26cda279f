# Makes and installs the desktop entries, for the prefix of this install.

set(TABULO_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/tabulo)
set(PAGINOR_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/paginor)
configure_file(${TABULO_DESKTOP_SOURCE}/tabulo.desktop.in ${TABULO_DESKTOP_BINARY}/tabulo.desktop
               @ONLY)
configure_file(${TABULO_DESKTOP_SOURCE}/paginor.desktop.in
               ${TABULO_DESKTOP_BINARY}/paginor.desktop @ONLY)

file(INSTALL ${TABULO_DESKTOP_BINARY}/tabulo.desktop
     DESTINATION ${CMAKE_INSTALL_PREFIX}/share/applications)

# A desktop starts what lies in the autostart folder of one of its configuration folders, and
# /usr/etc is none of them.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(autostart /etc/xdg/autostart)
else()
    set(autostart ${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart)
endif()
file(INSTALL ${TABULO_DESKTOP_BINARY}/paginor.desktop DESTINATION ${autostart})
