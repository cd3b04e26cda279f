# Makes and installs the desktop entries, for the prefix of this install.

set(TABULO_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/tabulo)
set(PAGINOR_COMMAND ${CMAKE_INSTALL_PREFIX}/bin/paginor)
# Each install makes its own, as two into different prefixes may run at the same time.
string(RANDOM LENGTH 12 entries)
set(entries ${TABULO_DESKTOP_BINARY}/entries-${entries})
configure_file(${TABULO_DESKTOP_SOURCE}/tabulo.desktop.in ${entries}/tabulo.desktop @ONLY)
configure_file(${TABULO_DESKTOP_SOURCE}/paginor.desktop.in ${entries}/paginor.desktop @ONLY)

file(INSTALL ${entries}/tabulo.desktop DESTINATION ${CMAKE_INSTALL_PREFIX}/share/applications)

# A desktop starts what lies in the autostart folder of the user's configuration folder or of one
# of the system's (XDG_CONFIG_DIRS, /etc/xdg unless the desktop says otherwise). /usr/etc and
# /usr/local/etc are none of them, so a system prefix puts the entry into /etc/xdg, a prefix in the
# home folder into the user's own, and any other prefix keeps it for whoever adds its etc/xdg to
# XDG_CONFIG_DIRS.
set(home "$ENV{HOME}")
string(FIND "${CMAKE_INSTALL_PREFIX}/" "${home}/" in_home)
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr" OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
    set(autostart /etc/xdg/autostart)
elseif(home MATCHES "^/." AND in_home EQUAL 0)
    if(DEFINED ENV{XDG_CONFIG_HOME} AND "$ENV{XDG_CONFIG_HOME}" MATCHES "^/")
        set(autostart "$ENV{XDG_CONFIG_HOME}/autostart")
    else()
        set(autostart "${home}/.config/autostart")
    endif()
else()
    set(autostart ${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart)
endif()
file(INSTALL ${entries}/paginor.desktop DESTINATION ${autostart})
file(REMOVE_RECURSE ${entries})
