# Fails when a quoted include points up the layers or out of the decoder library:
#   decoder/  -> decoder/ only (VBMP3.dll is shipped on its own), plus core/system_entry.h,
#                the one entry-point policy it shares and which needs nothing but the
#                standard library;
#   core/     -> core/
#   playlist/ -> core/, playlist/            settings/ -> core/, settings/
#   player/   -> core/, playlist/, player/, decoder/track_record.h
#   ui/       -> everything above
#   assets/   -> assets/
# Run as: cmake -DSOURCE_DIR=<tree> [-DSTAMP=<file>] -P include_graph.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "include_graph.cmake: SOURCE_DIR not set")
endif()

set(allowed_decoder "^decoder/|^core/system_entry\\.h$")
set(allowed_core "^core/")
set(allowed_playlist "^(core|playlist)/")
set(allowed_settings "^(core|settings)/")
set(allowed_player "^(core|playlist|player)/|^decoder/track_record\\.h$")
set(allowed_assets "^assets/")
set(allowed_ui "^(core|playlist|settings|player|assets|ui)/|^decoder/track_record\\.h$")

set(violations "")
foreach(layer decoder core playlist settings player assets ui)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
      # Includes relative to the including file (generator sources of assets/) stay inside it.
      if(NOT target MATCHES "/")
        continue()
      endif()
      if(NOT target MATCHES "${allowed_${layer}}")
        string(APPEND violations "\n  ${file} includes \"${target}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Includes that run against the layers:${violations}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
