# Cross compiling for 64-bit Windows with the mingw-w64 compilers that use
# posix threads (std::thread needs them). KELVORA_WINDOWS_PREFIX names the
# folder the libraries are installed into; it is searched first and alone for
# libraries and headers, never the build machine's folders.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT KELVORA_WINDOWS_PREFIX)
  set(KELVORA_WINDOWS_PREFIX "$ENV{KELVORA_WINDOWS_PREFIX}")
endif()
# The variable reaches try_compile projects too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KELVORA_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH "${KELVORA_WINDOWS_PREFIX}" /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH "${KELVORA_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
