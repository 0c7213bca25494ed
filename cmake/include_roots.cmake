# lesson_export_folder(<target> [FOLDER <name>] [SOURCE <dir>]): the target's users include
# its headers as "<name>/file.h" and find no other folder of the tree through it. Its include
# root, <build>/include/<target>, holds a single symbolic link <name> to its source folder
# (<name> defaults to the folder's own name, <dir> to the current source folder). So a
# library sees only the folders of the libraries it links, and an include that reaches up
# (content including toolkit, tasks_window including lesson_window) fails to compile instead
# of quietly adding a dependency the link lines do not show. Links, not copies: an edited
# header is seen at once, and the compiler's messages still lead to the source.
function(lesson_export_folder target)
  cmake_parse_arguments(arg "" "FOLDER;SOURCE" "" ${ARGN})
  if(NOT arg_SOURCE)
    set(arg_SOURCE "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT arg_FOLDER)
    get_filename_component(arg_FOLDER "${arg_SOURCE}" NAME)
  endif()
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${arg_SOURCE}" "${root}/${arg_FOLDER}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
