# The file layer's, the engine's and the command line's GoogleTest suites for Windows. GoogleTest
# is built from the sources Debian ships in /usr/src/googletest (package googletest) with the
# cross compiler; CTest runs each suite through tools/wine-run.sh, in a private Wine prefix.
set(KESTRIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
if(NOT EXISTS ${KESTRIN_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "GoogleTest's sources are missing: tools/setup-windows-deps.sh installs them")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Windows threads, not winpthreads, behind GoogleTest's own locks.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${KESTRIN_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL)

set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run.sh)
enable_testing()
include(cmake/KestrinTests.cmake)
foreach(dir IN ITEMS tests/platform/file tests/engine tests/cli)
  add_subdirectory(${dir})
endforeach()
# The drawing layer's tests, on GDI and WIC, and the host's, on the system's windows.
if(KESTRIN_GUI)
  add_subdirectory(tests/platform/gdi)
  add_subdirectory(tests/platform/ui)
endif()
