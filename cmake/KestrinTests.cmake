# Registers a GoogleTest executable with CTest. On Linux each test is a CTest test of its own.
# Under Wine (the Windows cross-build) the whole executable is one test: every start of a
# Windows program there costs about a second, and --gtest_brief keeps the log to failures and
# the counts.
function(kestrin_add_gtest target)
  if(WIN32)
    add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
