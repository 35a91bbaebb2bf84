# Programs find their files in ../share/quillharbor, in the build tree and once installed alike.
set(share ${PROJECT_BINARY_DIR}/share/quillharbor)
file(MAKE_DIRECTORY ${share}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${share}/assets SYMBOLIC)

foreach(font Inter-Medium.otf Inter-SemiBold.otf Inter-Bold.otf Inter-ExtraBold.otf
             MaterialIcons-Regular.ttf NotoColorEmoji.ttf)
    find_file(QH_FONT_${font} ${font} REQUIRED PATHS /usr/share/fonts
              PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont truetype/noto)
    file(COPY_FILE ${QH_FONT_${font}} ${share}/fonts/${font} ONLY_IF_DIFFERENT)
endforeach()

# An install straight after configuring, or after building the app alone, stops before it copies anything.
install(CODE "foreach(program \"$<TARGET_FILE:quillharbor>\" \"$<TARGET_FILE:quillharbor-server>\")
    if(NOT EXISTS \${program})
        message(FATAL_ERROR \"Nothing was installed: \${program} is not built. scripts/install builds and installs.\")
    endif()
endforeach()")

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${share}/fonts DESTINATION share/quillharbor
        PATTERN .gitkeep EXCLUDE)

install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quillharbor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quillharbor.metainfo.xml DESTINATION share/metainfo
        RENAME org.quillharbor.quillharbor.metainfo.xml)
# Made at install time, so that it names the server where --prefix puts it.
install(CODE "set(QH_SERVER \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillharbor-server\")
configure_file(\"${PROJECT_SOURCE_DIR}/cmake/desktop/quillharbor-server.service.in\"
               \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/quillharbor-server.service\" @ONLY)
message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/systemd/system/quillharbor-server.service\")")
install(FILES ${PROJECT_SOURCE_DIR}/assets/Images/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quillharbor.svg)
