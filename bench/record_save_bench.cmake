# Saves the fullest head's packaged hair, read from the source tree.
target_compile_definitions(record_save_bench PRIVATE HAIRSALON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
