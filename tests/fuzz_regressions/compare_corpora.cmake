# Runs the corpus maker into WRITTEN (emptied first) and compares what it wrote with the committed
# corpora in COMMITTED: the same files, each byte for byte. Fails naming every file that is
# missing, new or different.
#   cmake -DMAKER=PROGRAM -DWRITTEN=DIR -DCOMMITTED=DIR -P compare_corpora.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WRITTEN}")
execute_process(COMMAND "${MAKER}" "${WRITTEN}" RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the corpus maker failed (${status}): ${errors}")
endif()

file(GLOB_RECURSE committed RELATIVE "${COMMITTED}" "${COMMITTED}/*")
file(GLOB_RECURSE written RELATIVE "${WRITTEN}" "${WRITTEN}/*")
# No committed file at all would make every maker pass, as a wrong path would.
if(NOT committed)
  message(FATAL_ERROR "no committed corpora under ${COMMITTED}")
endif()

set(faults "")
foreach(file IN LISTS committed)
  if(NOT file IN_LIST written)
    string(APPEND faults "\n  not written: ${file}")
    continue()
  endif()
  file(SHA256 "${COMMITTED}/${file}" want)
  file(SHA256 "${WRITTEN}/${file}" got)
  if(NOT got STREQUAL want)
    string(APPEND faults "\n  written otherwise: ${file}")
  endif()
endforeach()
foreach(file IN LISTS written)
  if(NOT file IN_LIST committed)
    string(APPEND faults "\n  written but not committed: ${file}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "the corpus maker's output (${WRITTEN}) differs from the committed "
                      "corpora (${COMMITTED}):${faults}")
endif()
list(LENGTH committed count)
message(STATUS "the corpus maker wrote the ${count} committed files")
