# Warnings and target-wide definitions shared by every target of the project.
add_library(sorane_options INTERFACE)
target_compile_options(sorane_options INTERFACE
  -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wno-missing-field-initializers)
target_include_directories(sorane_options INTERFACE ${PROJECT_SOURCE_DIR})
if(WIN32)
  # Vista, the oldest Windows the player runs on (its runtime imports GetTickCount64), so the
  # headers declare what Vista has. Anything newer is looked up at run time, never imported.
  target_compile_definitions(sorane_options INTERFACE
    WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0600 WINVER=0x0600)
  # The same binaries from the same sources wherever and whenever they are built: no
  # folder names in them (file names of assertions and debug information) and no link
  # time in the PE headers. The released files carry no symbols.
  target_compile_options(sorane_options INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
  target_link_options(sorane_options INTERFACE -Wl,--no-insert-timestamp $<$<CONFIG:Release>:-s>)
endif()
if(SORANE_SANITIZE AND NOT WIN32)
  target_compile_options(sorane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(sorane_options INTERFACE -fsanitize=address,undefined)
endif()
