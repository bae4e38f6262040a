# Warnings and target-wide definitions shared by every target of the project.
add_library(sorane_options INTERFACE)
target_compile_options(sorane_options INTERFACE
  -Wall -Wextra -Wshadow -Wimplicit-fallthrough -Wno-missing-field-initializers)
target_include_directories(sorane_options INTERFACE ${PROJECT_SOURCE_DIR})
if(WIN32)
  target_compile_definitions(sorane_options INTERFACE
    WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0501 WINVER=0x0501)
endif()
if(SORANE_SANITIZE AND NOT WIN32)
  target_compile_options(sorane_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(sorane_options INTERFACE -fsanitize=address,undefined)
endif()
