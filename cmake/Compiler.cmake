set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Prices are exact to the single-precision step, so the compiler may not fuse a multiplication with an addition.
# Designated initializers leave out the members that keep their defaults, which g++ 12 would warn about.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(LOUNGE_WERROR)
    add_compile_options(-Werror)
endif()
if(LOUNGE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# Gives a target every source below a folder, and the library headers that nearly all of them include.
function(lounge_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endfunction()

function(lounge_library target folder)
    add_library(${target} STATIC)
    lounge_sources(${target} ${folder})
endfunction()

function(lounge_executable target folder)
    add_executable(${target})
    lounge_sources(${target} ${folder})
endfunction()
