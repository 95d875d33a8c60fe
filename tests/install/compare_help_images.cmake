# Draws the sketches again with the help_images tool and compares them, byte
# for byte, with the pictures of the help page. A difference means that a
# sketch changed without its picture: run scripts/screenshots.sh and commit
# help/images. A sketch that the help page does not show yet (a tab that
# has just got its drawings) is only noted.
#   -DTOOL=<help_images> -DOUT=<scratch folder> -DIMAGES=<help/images>
#   [-DEMULATOR=<runner of a cross-built tool, such as Wine>]

cmake_minimum_required(VERSION 3.21)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${EMULATOR} ${TOOL} ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help_images failed (${rc}):\n${out}\n${err}")
endif()

set(failures "")
set(notes "")
file(GLOB drawn RELATIVE ${OUT} ${OUT}/*.png)
file(GLOB committed RELATIVE ${IMAGES} ${IMAGES}/*.png)
list(REMOVE_ITEM committed honegumi-48.png)  # the program's icon, copied from packaging/icons
foreach(f IN LISTS drawn)
  if(NOT f IN_LIST committed)
    string(APPEND notes " ${f}")
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${f} ${IMAGES}/${f} RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      string(APPEND failures "differs from what the window draws: ${f}\n")
    endif()
  endif()
endforeach()
foreach(f IN LISTS committed)
  if(NOT f IN_LIST drawn)
    string(APPEND failures "no longer drawn by the window: ${f}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "help/images is out of date (run scripts/screenshots.sh):\n${failures}")
endif()
if(notes)
  message(STATUS "drawn but not yet in help/images (run scripts/screenshots.sh):${notes}")
endif()
list(LENGTH committed n)
message(STATUS "all ${n} help pictures match the window's drawing")
