# The libraries and what each may use: the vocabulary every folder shares,
# the solver, the features, then the menu's files, screens, editor and
# shell, then the programs (app/). The batch tool reaches the features,
# never a screen. The native build, the
# fuzz build and the web build (under Emscripten) each take this graph; the
# native packages (SDL2, libpng, Cairo, threads) are found by the caller.
include(${CMAKE_CURRENT_LIST_DIR}/kelno_library.cmake)

kelno_library(kelno_vocabulary FOLDERS solver HEADERS_OF solver)
kelno_library(kelno_solver FOLDERS solver/engine solver/fast solver/exact DEPENDS kelno_vocabulary)
kelno_library(kelno_platform FOLDERS platform)
# The readers and writers of the field's written forms use nothing but the
# standard library, so the batch tool, the program and the page share them.
kelno_library(kelno_formats FOLDERS formats)
# Emscripten's libc++ has no std::from_chars for doubles; strtod serves
# there. The native build keeps both, which its tests compare.
if(EMSCRIPTEN)
  set(decimal_value_left_out files/decimal_value_from_chars.cpp)
endif()
# The features (the rating and the generators) take an engine and values
# and return values; the menu's screens call them and draw.
kelno_library(kelno_features FOLDERS rating generation DEPENDS kelno_solver)
# The menu's loader and savers, and the key waits that remember the puzzle
# shown for "recovery.txt": the lowest of the menu's libraries, which every
# screen reads keys and saves through.
kelno_library(kelno_files FOLDERS files DEPENDS kelno_solver kelno_platform kelno_formats
              EXCLUDE ${decimal_value_left_out})
# The screens draw what they are given (the console, the engine, their
# state) and call the features; the editor is a screen of its own over
# them; the shell holds the workbench and the menu over everything.
kelno_library(kelno_screens FOLDERS screens DEPENDS kelno_features kelno_files)
kelno_library(kelno_editor FOLDERS editor DEPENDS kelno_screens)
kelno_library(kelno_menu FOLDERS shell DEPENDS kelno_editor)

if(EMSCRIPTEN)
  kelno_library(kelno_page FOLDERS platform/web DEPENDS kelno_platform)
  return()
endif()
# The second ladder takes only the vocabulary, so the batch tool, the book
# and tests call it the same way.
kelno_library(kelno_ladder FOLDERS ladder DEPENDS kelno_vocabulary)
kelno_library(kelno_window FOLDERS platform/sdl DEPENDS kelno_platform PkgConfig::SDL2)
# Only for ALSA's error printer, which the window quiets while SDL looks for
# a sound device; SDL itself loads the same library.
target_link_libraries(kelno_window PRIVATE PkgConfig::ALSA)
kelno_library(kelno_screenshots FOLDERS platform/png DEPENDS kelno_platform PNG::PNG)
kelno_library(kelno_book FOLDERS book DEPENDS kelno_vocabulary PkgConfig::CAIRO)
kelno_library(kelno_batch FOLDERS batch DEPENDS kelno_features kelno_platform kelno_book kelno_ladder kelno_formats
              Threads::Threads)
