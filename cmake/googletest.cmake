# GoogleTest is built from the distribution's source package (Debian: googletest), for the
# native build and for the Windows build alike, so both test binaries use the same version.
set(SORANE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(SORANE_HAVE_GTEST ON)
if(NOT EXISTS ${SORANE_GTEST_SOURCE}/CMakeLists.txt)
  # A build of the program alone (on Windows, say) needs no test framework.
  message(WARNING "GoogleTest sources not found at ${SORANE_GTEST_SOURCE}: building without tests "
                  "(scripts/setup.sh installs them; or set SORANE_GTEST_SOURCE)")
  set(SORANE_HAVE_GTEST OFF)
  return()
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
if(WIN32)
  # GoogleTest uses Win32 threads on Windows; its pthread path is for POSIX hosts.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
add_subdirectory(${SORANE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
