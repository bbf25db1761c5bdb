# Where the installed program lives, and the files that make it a desktop program.
#
# The program, its language files and its shipped tables share one folder, MIREVO_INSTALL_PROGRAMDIR
# (read-only once installed: settings, crash reports and the user's tables go to the XDG folders). The
# command "mirevo" on the PATH is a link to the program there. The menu entry, the AppStream metainfo,
# the icon (SVG and PNG sizes of the hicolor theme) and the manual page go to their freedesktop places.
include(GNUInstallDirs)

set(MIREVO_INSTALL_PROGRAMDIR "lib/mirevo" CACHE STRING "Folder of the program and its data, below the prefix")

set(mirevo_desktop_dir ${PROJECT_SOURCE_DIR}/desktop)
set(mirevo_desktop_build_dir ${PROJECT_BINARY_DIR}/desktop)

# ---- next to the program, in the build tree and installed ------------------------------------------

# The language files ("mirevo.x" and the language code) lie next to the program, where it looks for them;
# the shipped table files in "tables" there.
set(MIREVO_LANGUAGE_FILES ${PROJECT_SOURCE_DIR}/lang/mirevo.xde)
set(MIREVO_SHIPPED_TABLES)
foreach(table fina_2020.txt rudolph_2025.txt wa_2026.txt wa_lcm_2025.txt)
  list(APPEND MIREVO_SHIPPED_TABLES ${PROJECT_SOURCE_DIR}/tables/${table})
endforeach()
get_target_property(mirevo_program_build_dir mirevo BINARY_DIR)
foreach(file ${MIREVO_LANGUAGE_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${mirevo_program_build_dir}/${name} COPYONLY)
endforeach()
foreach(file ${MIREVO_SHIPPED_TABLES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${mirevo_program_build_dir}/tables/${name} COPYONLY)
endforeach()

install(TARGETS mirevo RUNTIME DESTINATION ${MIREVO_INSTALL_PROGRAMDIR})
install(FILES ${MIREVO_LANGUAGE_FILES} DESTINATION ${MIREVO_INSTALL_PROGRAMDIR})
install(FILES ${MIREVO_SHIPPED_TABLES} DESTINATION ${MIREVO_INSTALL_PROGRAMDIR}/tables)
# Marks the folder as an installed copy: the program writes nothing into it, whoever runs it.
install(FILES ${mirevo_desktop_dir}/mirevo.installed DESTINATION ${MIREVO_INSTALL_PROGRAMDIR})

# "mirevo" on the PATH: a relative link, so the installed tree can move (DESTDIR, another prefix).
file(RELATIVE_PATH mirevo_link_target /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${MIREVO_INSTALL_PROGRAMDIR}/mirevo)
install(CODE "
  set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/mirevo\")
  message(STATUS \"Installing: \${link} -> ${mirevo_link_target}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
  file(REMOVE \"\${link}\")
  file(CREATE_LINK \"${mirevo_link_target}\" \"\${link}\" SYMBOLIC)
")

# ---- desktop integration ---------------------------------------------------------------------------

# PNG icons rendered from the SVG program icon at build time, so both always show the same picture.
add_executable(mirevo_svgtopng ${mirevo_desktop_dir}/svgtopng.cpp)
target_link_libraries(mirevo_svgtopng PRIVATE Qt6::Gui Qt6::Svg)
set(mirevo_icon_svg ${PROJECT_SOURCE_DIR}/resources/frame/mirevo-icon.svg)
set(mirevo_icon_sizes 16 24 32 48 64 128 256)
set(mirevo_icon_pngs)
foreach(size ${mirevo_icon_sizes})
  set(png ${mirevo_desktop_build_dir}/icons/${size}x${size}/${MIREVO_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${mirevo_desktop_build_dir}/icons/${size}x${size}
    COMMAND mirevo_svgtopng ${mirevo_icon_svg} ${png} ${size}
    DEPENDS mirevo_svgtopng ${mirevo_icon_svg}
    COMMENT "Rendering the ${size}x${size} program icon" VERBATIM)
  list(APPEND mirevo_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(mirevo_icons ALL DEPENDS ${mirevo_icon_pngs})
install(FILES ${mirevo_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MIREVO_APP_ID}.svg)

set(MIREVO_DESKTOP_FILE ${mirevo_desktop_dir}/${MIREVO_APP_ID}.desktop)
install(FILES ${MIREVO_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The metainfo and the manual page carry the version and release date of this build.
set(MIREVO_METAINFO_FILE ${mirevo_desktop_build_dir}/${MIREVO_APP_ID}.metainfo.xml)
configure_file(${mirevo_desktop_dir}/${MIREVO_APP_ID}.metainfo.xml.in ${MIREVO_METAINFO_FILE} @ONLY)
install(FILES ${MIREVO_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(MIREVO_MAN_PAGE ${mirevo_desktop_build_dir}/mirevo.1)
configure_file(${mirevo_desktop_dir}/mirevo.1.in ${MIREVO_MAN_PAGE} @ONLY)
install(FILES ${MIREVO_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
