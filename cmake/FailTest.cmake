# A test that fails with MESSAGE: stands in for a check the tree cannot run, so that the test
# command fails and says why instead of leaving the check out.
#   add_test(NAME ... COMMAND ${CMAKE_COMMAND} -DMESSAGE=... -P cmake/FailTest.cmake)
message(FATAL_ERROR "${MESSAGE}")
