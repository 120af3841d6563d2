# The web build: the program compiled by Emscripten into build-web/, beside
# the page of web/, a folder that any static web host can serve. Included by
# the top CMakeLists.txt under emcmake; scripts/web.sh runs it.

# The page takes the libraries of the menu and the page's platform; the
# window (SDL), the screenshot writer (libpng), the batch tool with the
# puzzle book's Cairo drawing and the second ladder are not built here.
# The program ends a closed page and reports errors by C++ exceptions,
# which Emscripten ignores unless told.
set(KELNO_WEB_FLAGS -fexceptions -O3)
add_compile_options(${KELNO_WEB_FLAGS})
include(cmake/kelno_libraries.cmake)

add_executable(kelno app/web_main.cpp)
target_link_libraries(kelno PRIVATE kelno_menu kelno_page)
set(KELNO_LIBRARY_JS ${CMAKE_CURRENT_SOURCE_DIR}/web/library.js)
# ASYNCIFY instruments every function that might be on the stack while the
# program waits for the page, and it must assume that of any function that
# makes a call through a pointer. That takes in the allocator (its new
# handler), the C library's stdio and printf, iostreams and locales, the
# C++ run-time's type and exception helpers and the standard exceptions,
# and through them nearly every function of the program, the solver's inner
# loops with them. None of those library functions can call back into the
# program, so web/asyncify_remove.txt (one name pattern a line, as the
# WebAssembly name section spells them) leaves them out; the rest of the
# analysis stays as cautious as before.
set(KELNO_ASYNCIFY_REMOVE ${CMAKE_CURRENT_SOURCE_DIR}/web/asyncify_remove.txt)
target_link_options(kelno PRIVATE ${KELNO_WEB_FLAGS}
  -sASYNCIFY -sASYNCIFY_IMPORTS=['kelno_wait','kelno_yield']
  -sASYNCIFY_STACK_SIZE=65536 -sASYNCIFY_REMOVE=@${KELNO_ASYNCIFY_REMOVE}
  -sALLOW_MEMORY_GROWTH -sFORCE_FILESYSTEM -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency','lengthBytesUTF8','stringToUTF8','UTF8ToString']
  -sEXPORTED_FUNCTIONS=['_main','_malloc','_free']
  -sINCOMING_MODULE_JS_API=['arguments','preRun','print','printErr','page','locateFile','onAbort']
  -sENVIRONMENT=web
  --js-library ${KELNO_LIBRARY_JS})
set_target_properties(kelno PROPERTIES SUFFIX .js LINK_DEPENDS "${KELNO_LIBRARY_JS};${KELNO_ASYNCIFY_REMOVE}")

# The page's own files go beside the program.
file(GLOB KELNO_PAGE_FILES CONFIGURE_DEPENDS web/*.html web/*.css web/*.js web/*.webmanifest web/*.png)
list(REMOVE_ITEM KELNO_PAGE_FILES ${KELNO_LIBRARY_JS})
foreach(page_file ${KELNO_PAGE_FILES})
  get_filename_component(page_name ${page_file} NAME)
  configure_file(${page_file} ${CMAKE_CURRENT_BINARY_DIR}/${page_name} COPYONLY)
endforeach()
