# Runs the stand-in configuration server in process and reads the packed configuration.
target_link_libraries(ad_config_bench PRIVATE publisher_server)
target_compile_definitions(ad_config_bench PRIVATE HAIRSALON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
