# Each subsystem folder of src/ is a static library, and a library sees only
# the headers of its own folders and of the libraries it states it depends
# on: its include path is a folder of its own in the build tree, holding a
# link to each of its source folders. So an include that crosses the graph
# the wrong way (a batch job reaching for a screen, a feature for the
# workbench) fails to compile instead of quietly tying two layers together.
#
#   kelno_library(NAME FOLDERS folder... [HEADERS_OF folder] [DEPENDS lib...]
#                 [EXCLUDE file...])
#
# FOLDERS are paths under src/ whose .cpp files the library builds.
# HEADERS_OF gives a folder whose top-level headers alone are linked, for a
# folder whose subfolders are libraries of their own (the solver's root).
get_filename_component(KELNO_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}" DIRECTORY)

function(kelno_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADERS_OF" "FOLDERS;DEPENDS;EXCLUDE")
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${root})
  set(sources)
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${KELNO_SOURCE_ROOT}/src/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
    if(NOT folder STREQUAL arg_HEADERS_OF)
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${KELNO_SOURCE_ROOT}/src/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  if(arg_HEADERS_OF)
    file(GLOB headers CONFIGURE_DEPENDS ${KELNO_SOURCE_ROOT}/src/${arg_HEADERS_OF}/*.h)
    file(MAKE_DIRECTORY ${root}/${arg_HEADERS_OF})
    foreach(header IN LISTS headers)
      get_filename_component(header_name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${arg_HEADERS_OF}/${header_name} SYMBOLIC)
    endforeach()
  endif()
  foreach(left_out IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/src/${left_out}$")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS})
endfunction()
