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

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets ${share}/fonts DESTINATION share/quillharbor)

install(FILES ${PROJECT_SOURCE_DIR}/cmake/desktop/quillharbor.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/Images/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME quillharbor.svg)
