# How everything in this project is compiled.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Programs and DLLs go side by side, where Windows looks for them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)

# GCC 12 sees overlapping copies in ordinary std::string code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

# Many calls between and within the shared libraries are tiny. Make them direct where possible.
add_compile_options("$<$<PLATFORM_ID:Linux>:-fno-plt;-fno-semantic-interposition>")

# One unique symbol makes dlclose keep the module, with its registrations.
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<PLATFORM_ID:Linux>>:-fno-gnu-unique>)

set(QBT_SANITIZE "" CACHE STRING "Sanitizers, as -fsanitize= takes them")
if(QBT_SANITIZE)
    add_compile_options(-fsanitize=${QBT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QBT_SANITIZE})
endif()
