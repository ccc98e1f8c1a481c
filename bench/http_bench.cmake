# The bench's local HTTP server (cpp-httplib).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(${bname} PRIVATE PkgConfig::CPP_HTTPLIB)
