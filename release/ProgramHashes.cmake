# After CPack has made the zip: the SHA-256 of every program in it, as unpacked, written beside
# the zip, so that a player can tell the Vantrel.exe they unpacked is the one released (it is not
# signed). One line a program, "HASH  PATH" as sha256sum writes it (lower case, the path inside
# the zip with "/"), so that `sha256sum -c` in the unpacked folder checks them all.
# CPack runs it (CPACK_POST_BUILD_SCRIPTS) with CPACK_PACKAGE_FILES, the zip, and
# CPACK_VANTREL_HASHES, the file to write.
list(LENGTH CPACK_PACKAGE_FILES count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, CPack made: ${CPACK_PACKAGE_FILES}")
endif()
set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/hashed")
file(REMOVE_RECURSE "${unpacked}")
file(ARCHIVE_EXTRACT INPUT "${CPACK_PACKAGE_FILES}" DESTINATION "${unpacked}")
file(GLOB_RECURSE programs RELATIVE "${unpacked}" "${unpacked}/*.exe")
list(SORT programs)
set(lines "")
foreach(program IN LISTS programs)
  file(SHA256 "${unpacked}/${program}" hash)
  string(APPEND lines "${hash}  ${program}\n")
endforeach()
file(REMOVE_RECURSE "${unpacked}")
if(lines STREQUAL "")
  message(FATAL_ERROR "${CPACK_PACKAGE_FILES} holds no program")
endif()
file(WRITE "${CPACK_VANTREL_HASHES}" "${lines}")
message(STATUS "SHA-256 of the programs: ${CPACK_VANTREL_HASHES}")
