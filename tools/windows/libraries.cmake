# The libraries of the Windows build: static, from the prefix that
# tools/windows/build.sh fills (found through the toolchain file's search
# root). Each gives the one target name that the rest of the build links.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# The static archive library's configuration does not look for zlib itself.
find_package(ZLIB REQUIRED)
find_package(libzip CONFIG REQUIRED)
find_package(Threads REQUIRED)

add_library(kelvora_sdl2 INTERFACE)
target_link_libraries(kelvora_sdl2 INTERFACE SDL2::SDL2-static)
add_library(kelvora_sdl2_image INTERFACE)
target_link_libraries(kelvora_sdl2_image INTERFACE SDL2_image::SDL2_image-static)
add_library(kelvora_sdl2_ttf INTERFACE)
target_link_libraries(kelvora_sdl2_ttf INTERFACE SDL2_ttf::SDL2_ttf-static)
add_library(kelvora_libzip INTERFACE)
target_link_libraries(kelvora_libzip INTERFACE libzip::zip ZLIB::ZLIB)

# The JSON library is headers only, the same on every platform: the build
# machine's, alone in a folder of their own so that none of its other
# headers reach the cross compiler.
find_path(KELVORA_JSON_HEADERS nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT KELVORA_JSON_HEADERS)
  message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev.")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-headers)
file(CREATE_LINK ${KELVORA_JSON_HEADERS}/nlohmann ${CMAKE_BINARY_DIR}/json-headers/nlohmann SYMBOLIC)
add_library(kelvora_json INTERFACE)
target_include_directories(kelvora_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-headers)

# Only Windows' own DLLs at run time: the compiler's runtime goes in whole.
add_link_options(-static -static-libgcc -static-libstdc++)

# The program's resources: its manifest.
enable_language(RC)
set(KELVORA_PROGRAM_RESOURCES ${CMAKE_SOURCE_DIR}/tools/windows/kelvora.rc)
set_source_files_properties(${KELVORA_PROGRAM_RESOURCES} PROPERTIES
  INCLUDE_DIRECTORIES ${CMAKE_SOURCE_DIR}/tools/windows
  OBJECT_DEPENDS ${CMAKE_SOURCE_DIR}/tools/windows/kelvora.manifest)
