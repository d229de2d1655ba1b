find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(pugixml 1.13 REQUIRED)

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
