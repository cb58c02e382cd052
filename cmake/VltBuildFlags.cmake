# Flags every target of the program, its tests and benchmarks share, and small build helpers.
# Build-time generators in tools/ stay without sanitizers: they only run during the build.
add_library(vlt_build_flags INTERFACE)
target_compile_options(vlt_build_flags INTERFACE -Wall -Wextra -Wpedantic)
target_compile_definitions(vlt_build_flags INTERFACE QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
if(VLT_SANITIZE)
    target_compile_options(vlt_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(vlt_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Adds every folder below the current one that has a CMakeLists.txt of its own.
macro(vlt_add_subfolders)
    file(GLOB _vlt_subfolders LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
    foreach(_vlt_subfolder IN LISTS _vlt_subfolders)
        if(IS_DIRECTORY "${_vlt_subfolder}" AND EXISTS "${_vlt_subfolder}/CMakeLists.txt")
            add_subdirectory("${_vlt_subfolder}")
        endif()
    endforeach()
endmacro()
