# Flags every target of the program, its tests and benchmarks share.
# Build-time generators in tools/ stay without sanitizers: they only run during the build.
add_library(vlt_build_flags INTERFACE)
target_compile_options(vlt_build_flags INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(vlt_build_flags INTERFACE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(VLT_SANITIZE)
    target_compile_options(vlt_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vlt_build_flags INTERFACE -fsanitize=address,undefined)
endif()

