foreach(package SDL2 SDL2_mixer glm nlohmann_json pugixml Freetype utf8cpp fmt spdlog CLI11 GTest Threads PkgConfig)
    find_package(${package} REQUIRED)
endforeach()

pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(WebP REQUIRED IMPORTED_TARGET libwebp libwebpmux libwebpdemux)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)

# Recast and Detour come with no package description.
add_library(Recast INTERFACE IMPORTED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation recast REQUIRED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part DetourCrowd Detour Recast)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(Recast INTERFACE ${${part}_LIBRARY})
endforeach()
