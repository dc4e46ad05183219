# Run by CPack once the project is installed in the package's staging folder, before the package is made
# of it: what debhelper would add and change for a Debian package. Only the Debian package gets this, so
# cmake --install leaves the manual page as it is and installs neither the copyright nor the changelog.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
# Whatever the umask of the one who packs, the package's files are for everybody to read.
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(searchable OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants manual pages and changelogs compressed as gzip -9n does: as small as it gets, and with
# no name or time in the header, so that the same sources give the same package.
function(compress from to)
    execute_process(COMMAND gzip -9n -c "${from}" OUTPUT_FILE "${to}" COMMAND_ERROR_IS_FATAL ANY)
    file(CHMOD "${to}" PERMISSIONS ${readable})
endfunction()

set(page "${usr}/${CPACK_HALCYRA_MANUAL_PAGE}")
compress("${page}" "${page}.gz")
file(REMOVE "${page}")

file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_HALCYRA_DEBIAN_COPYRIGHT}" DESTINATION "${doc}" FILE_PERMISSIONS ${readable})
# A native package's changelog is changelog.gz; changelog.Debian.gz is for a package of someone else's
# program.
compress("${CPACK_HALCYRA_DEBIAN_CHANGELOG}" "${doc}/changelog.gz")

# The installation made its folders as the umask let it, which may have kept others out of them.
file(CHMOD_RECURSE "${usr}" DIRECTORY_PERMISSIONS ${searchable})

# CPack's strip leaves the compiler's notes in the program, which dh_strip takes out too.
if(CPACK_HALCYRA_STRIP)
    execute_process(COMMAND "${CPACK_HALCYRA_STRIP}" --remove-section=.comment --remove-section=.note
                            "${usr}/${CPACK_HALCYRA_PROGRAM}"
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
