include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/QBTFunctionality)

install(TARGETS QBTFunctionality QBNStandin
    EXPORT QBTFunctionalityTargets
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY src/qbt DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.h" PATTERN "*.inc")
install(FILES src/standin/xml.h src/standin/log_sink.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/standin)

install(EXPORT QBTFunctionalityTargets NAMESPACE QBT:: DESTINATION ${package_dir})
write_basic_package_version_file(QBTFunctionalityConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES
    cmake/QBTFunctionalityConfig.cmake
    ${PROJECT_BINARY_DIR}/QBTFunctionalityConfigVersion.cmake
    DESTINATION ${package_dir})
