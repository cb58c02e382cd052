# Warnings and checks every target of the tree shares, the build-time generators in
# tools/ included: no shadowed names, no implicit text conversion from char strings.
add_library(vlt_warnings INTERFACE)
target_compile_options(vlt_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
# The test build (scripts/test, which CI runs) fails on any warning; a user's build only
# reports them, so that a newer compiler's new warning does not stop it.
if(VLT_WARNINGS_AS_ERRORS)
    target_compile_options(vlt_warnings INTERFACE -Werror)
endif()
target_compile_definitions(vlt_warnings INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_CAST_FROM_ASCII)

# Flags of the program, its tests and benchmarks: the warnings and, on request, the
# sanitizers. Build-time generators stay without sanitizers: they only run during the build.
add_library(vlt_build_flags INTERFACE)
target_link_libraries(vlt_build_flags INTERFACE vlt_warnings)
if(VLT_SANITIZE)
    target_compile_options(vlt_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vlt_build_flags INTERFACE -fsanitize=address,undefined)
endif()
