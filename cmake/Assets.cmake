# Everything the game reads at run time is gathered in one folder beside the executable.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

configure_file(assets/localization.xml ${ASSET_DIR}/localization.xml COPYONLY)

foreach(font Inter-Medium.otf Inter-Bold.otf MaterialIcons-Regular.ttf)
    find_file(${font}_PATH ${font} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
    configure_file(${${font}_PATH} ${ASSET_DIR}/fonts/${font} COPYONLY)
endforeach()
