# Runs the stand-in publisher server in process (a hanging endpoint) and reads the packed configuration.
target_link_libraries(analytics_bench PRIVATE publisher_server)
target_compile_definitions(analytics_bench PRIVATE HAIRSALON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
