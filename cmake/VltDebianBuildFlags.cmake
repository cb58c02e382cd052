# The Debian package's build takes Debian's own compiler and linker flags, as dpkg-buildflags
# gives them with every hardening feature on: fortified functions, the stack protector,
# read-only relocations and immediate binding. They follow the build type's own flags, so
# their optimisation level is the one the package is built with. Every target of the tree
# takes them, the build-time generators included.
option(VLT_DEBIAN_BUILD_FLAGS "Compile and link with the flags dpkg-buildflags gives, hardening on (the Debian package)" OFF)

if(VLT_DEBIAN_BUILD_FLAGS)
    find_program(VLT_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    # Asked from the source folder, so that the file-prefix map names it as the package's root.
    foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    "${VLT_DPKG_BUILDFLAGS}" --get ${kind}
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flags})
        else()
            add_compile_options(${flags})
        endif()
        message(STATUS "dpkg-buildflags ${kind}: ${flags}")
    endforeach()
endif()
