# The local HTTP servers of these tests (cpp-httplib).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(${tname} PRIVATE PkgConfig::CPP_HTTPLIB)
