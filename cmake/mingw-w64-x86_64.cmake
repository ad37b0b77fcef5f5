# Cross-builds Kestrin for 64-bit Windows on Debian with mingw-w64 (tools/setup-windows-deps.sh
# installs it): the posix-threads variant of the compilers, for std::thread and std::mutex, and
# the C and C++ runtimes linked in, so the programs need no DLL beyond the system's.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KESTRIN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KESTRIN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESTRIN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${KESTRIN_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KESTRIN_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# winpthread, libgcc and libstdc++ inside the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Windows 7 and later: the file layer uses GetFileInformationByHandleEx.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601 UNICODE _UNICODE)
