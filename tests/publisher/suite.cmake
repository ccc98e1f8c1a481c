# The local HTTP servers of these tests (cpp-httplib).
find_package(PkgConfig REQUIRED)
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(${tname} PRIVATE PkgConfig::CPP_HTTPLIB)
# The stand-in of the publisher's configuration servers, run in process.
target_link_libraries(${tname} PRIVATE publisher_server)
