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

# Debian's Noto fonts draw the scripts that Inter has no glyphs for: one family for each script, its regular
# and bold weights, listed in the order in which they are asked for a glyph (the common scripts first). The
# app opens a family only when text needs it.
set(noto /usr/share/fonts/truetype/noto)
set(cjk /usr/share/fonts/opentype/noto)
set(first Sans SansArabic SansHebrew SansDevanagari SansBengali SansTamil SansTelugu SansKannada SansMalayalam
          SansGujarati SansGurmukhi SansOriya SansSinhala LoopedThai LoopedLao SansKhmer SansMyanmar SansGeorgian
          SansArmenian SansEthiopic CJK SansSymbols SansSymbols2 SansMath)
file(GLOB others RELATIVE ${noto} ${noto}/Noto*-Regular.ttf)
list(TRANSFORM others REPLACE "^Noto(.*)-Regular\\.ttf$" "\\1")
# Display and regional forms repeat a family; a serif family is taken only for a script with no sans one.
list(FILTER others EXCLUDE REGEX "^(Sans|Serif)Display$|Unjoined$|^SansTifinagh.+|^Serif$|Slanted$|^Kufi|^Naskh|^Nastaliq|^Rashi|^Looped|^Traditional")
foreach(family IN LISTS others)
    if(family MATCHES "^Serif(.+)$")
        if("Sans${CMAKE_MATCH_1}" IN_LIST others)
            list(REMOVE_ITEM others ${family})
        endif()
    endif()
endforeach()
# Thai and Lao read best in their looped letters, as books and newspapers print them.
list(REMOVE_ITEM others ${first} SansThai SansLao)
set(manifest "")
foreach(family IN LISTS first others)
    if(family STREQUAL "CJK")
        # The simplified Chinese face of the collection; its kana and hangul serve Japanese and Korean.
        set(regular NotoSansCJK-Regular.ttc)
        set(bold NotoSansCJK-Bold.ttc)
        set(index 2)
        set(folder ${cjk})
    else()
        set(regular Noto${family}-Regular.ttf)
        set(bold Noto${family}-Bold.ttf)
        set(index 0)
        set(folder ${noto})
    endif()
    if(NOT EXISTS ${folder}/${regular})
        message(FATAL_ERROR "The font ${folder}/${regular} is missing: run scripts/setup")
    endif()
    if(NOT EXISTS ${folder}/${bold})
        set(bold ${regular})
    endif()
    foreach(font IN ITEMS ${regular} ${bold})
        file(COPY_FILE ${folder}/${font} ${share}/fonts/${font} ONLY_IF_DIFFERENT)
    endforeach()
    string(APPEND manifest "${regular} ${bold} ${index}\n")
endforeach()
file(CONFIGURE OUTPUT ${share}/fonts/fallbacks.txt CONTENT "${manifest}")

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
