option(ZAVU_TESTS "Build the tests" ON)
option(ZAVU_FUZZ "Link the fuzzers; needs Clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# What every target of ours is compiled with.
add_library(zavu_options INTERFACE)
target_include_directories(zavu_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(zavu_options INTERFACE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Wshadow -Werror
    -Wno-missing-field-initializers>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports overlapping copies inside std::string that cannot happen (GCC bug 105329).
    target_compile_options(zavu_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

if(WIN32)
    target_compile_definitions(zavu_options INTERFACE UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0A00)
    # Nothing we build may need the compiler's runtime libraries beside it.
    target_link_options(zavu_options INTERFACE -static)
endif()
