# The build stops when an include runs against the layers (cmake/include_graph.cmake); the
# check runs again whenever a source file changes.
file(GLOB_RECURSE sorane_layered_sources CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/core/*.cpp
     ${CMAKE_SOURCE_DIR}/playlist/*.h ${CMAKE_SOURCE_DIR}/playlist/*.cpp
     ${CMAKE_SOURCE_DIR}/settings/*.h ${CMAKE_SOURCE_DIR}/settings/*.cpp
     ${CMAKE_SOURCE_DIR}/player/*.h ${CMAKE_SOURCE_DIR}/player/*.cpp
     ${CMAKE_SOURCE_DIR}/decoder/*.h ${CMAKE_SOURCE_DIR}/decoder/*.cpp
     ${CMAKE_SOURCE_DIR}/assets/*.h ${CMAKE_SOURCE_DIR}/assets/*.cpp
     ${CMAKE_SOURCE_DIR}/ui/*.h ${CMAKE_SOURCE_DIR}/ui/*.cpp)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/include_graph.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DSTAMP=${CMAKE_BINARY_DIR}/include_graph.stamp
          -P ${CMAKE_SOURCE_DIR}/cmake/include_graph.cmake
  DEPENDS ${sorane_layered_sources} ${CMAKE_SOURCE_DIR}/cmake/include_graph.cmake
  COMMENT "Checking that includes follow the layers"
  VERBATIM)
add_custom_target(include_graph ALL DEPENDS ${CMAKE_BINARY_DIR}/include_graph.stamp)
