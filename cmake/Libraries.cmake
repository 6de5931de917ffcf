find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 freetype2 fontconfig icu-uc pugixml sqlite3 libcurl libcrypto zlib fmt)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Linked only: its headers are included through their folder, so the flags that every target shares stay the same.
pkg_check_modules(HARFBUZZ REQUIRED harfbuzz)

# Every target compiles with the same flags, so that one precompiled header serves them all.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::SYSTEM ${HARFBUZZ_LINK_LIBRARIES} Threads::Threads)
target_include_directories(third_party INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
target_compile_options(third_party INTERFACE ${HTTPLIB_CFLAGS_OTHER})

file(CONFIGURE OUTPUT generated/Version.h CONTENT
  "#pragma once\n\ninline constexpr const char* applicationVersion = \"@PROJECT_VERSION@\";\n")
target_include_directories(third_party INTERFACE ${PROJECT_BINARY_DIR}/generated)

file(CONFIGURE OUTPUT generated/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
target_link_libraries(precompiled PRIVATE third_party)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <charconv> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <numeric> <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <fmt/format.h> <utility>)
