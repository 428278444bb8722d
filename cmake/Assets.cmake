# Everything the game reads at run time is gathered in one folder beside the executable.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

configure_file(assets/localization.xml ${ASSET_DIR}/localization.xml COPYONLY)

foreach(font Inter-Medium.otf Inter-Bold.otf MaterialIcons-Regular.ttf)
    find_file(${font}_PATH ${font} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter truetype/material-design-icons-iconfont)
    configure_file(${${font}_PATH} ${ASSET_DIR}/fonts/${font} COPYONLY)
endforeach()

# The sounds and video clips are made by a tool. It links nothing of the game, so it runs again only when it changes.
lounge_executable(bake tools/bake)
target_sources(bake PRIVATE src/engine/math/RandomGenerator.cpp)
target_include_directories(bake PRIVATE src ${PROJECT_SOURCE_DIR})
target_link_libraries(bake PRIVATE glm::glm fmt::fmt PkgConfig::WebP Threads::Threads)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/baked.stamp
    COMMAND bake ${ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/baked.stamp
    DEPENDS bake
    COMMENT "Baking the sounds and video clips")
target_sources(assets PRIVATE ${PROJECT_BINARY_DIR}/baked.stamp)
