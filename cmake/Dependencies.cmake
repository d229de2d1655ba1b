find_package(Threads REQUIRED)
find_package(Boost REQUIRED)

# A cross build has no binary packages of these two, and compiles them from their source packages.
set(QBT_PUGIXML_SOURCES "" CACHE PATH "pugixml's sources, to use instead of an installed pugixml")
set(QBT_GOOGLETEST_SOURCES "" CACHE PATH "GoogleTest's sources, to use instead of an installed one")

block()
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)

    if(QBT_PUGIXML_SOURCES)
        add_library(pugixml STATIC ${QBT_PUGIXML_SOURCES}/src/pugixml.cpp)
        add_library(pugixml::pugixml ALIAS pugixml)
        set_target_properties(pugixml PROPERTIES POSITION_INDEPENDENT_CODE ON)
        target_include_directories(pugixml SYSTEM PUBLIC ${QBT_PUGIXML_SOURCES}/src)
    else()
        find_package(pugixml 1.13 REQUIRED)
    endif()

    if(BUILD_TESTING AND QBT_GOOGLETEST_SOURCES)
        option(INSTALL_GTEST "" OFF)
        add_subdirectory(${QBT_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL SYSTEM)
    elseif(BUILD_TESTING)
        find_package(GTest REQUIRED)
    endif()
endblock()
