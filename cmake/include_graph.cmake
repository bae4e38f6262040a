# Fails when a quoted include points up the layers or out of the decoder library:
#   decoder/     -> decoder/ only (VBMP3.dll is shipped on its own), plus core/system_entry.h,
#                   the one entry-point policy it shares and which needs nothing but the
#                   standard library;
#   core/        -> core/
#   playlist/    -> core/, playlist/            settings/ -> core/, settings/
#   player/      -> core/, playlist/, player/, decoder/track_record.h
#   assets/      -> assets/
#   ui/ has floors of its own. The libraries under the windows, each for one thing:
#   ui/input/    -> core/, ui/input/            (commands, keys, menu items)
#   ui/layout/   -> core/, assets/, ui/layout/  (sizes, places, pictures at a scale)
#   ui/rules/    -> core/, ui/rules/            (the rules between the windows)
#   ui/tray/     -> core/, ui/tray/             (the notification-area icon)
#   ui/playlist/ -> core/, playlist/, ui/playlist/ (list box, drops, file dialogs)
#   ui/windows/  -> everything above            (the windows, startup and exit)
#   ui/          -> everything                  (the entry point of Sorane.exe)
# A file belongs to the deepest of these folders that holds it.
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
set(allowed_ui/input "^(core|ui/input)/")
set(allowed_ui/layout "^(core|assets|ui/layout)/")
set(allowed_ui/rules "^(core|ui/rules)/")
set(allowed_ui/tray "^(core|ui/tray)/")
set(allowed_ui/playlist "^(core|playlist|ui/playlist)/")
set(ui_below_windows "core|playlist|settings|player|assets|ui/(input|layout|rules|tray|playlist)")
set(allowed_ui/windows "^(${ui_below_windows}|ui/windows)/|^decoder/track_record\\.h$")
set(allowed_ui "^(${ui_below_windows}|ui/windows)/|^decoder/track_record\\.h$")

set(violations "")
set(claimed "")
foreach(layer decoder core playlist settings player assets
              ui/input ui/layout ui/rules ui/tray ui/playlist ui/windows ui)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(REMOVE_ITEM files ${claimed})  # already checked as part of a deeper folder
  list(APPEND claimed ${files})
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
