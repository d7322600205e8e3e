# Writes the page's script from the files it is kept in, joined in the order
# given with a blank line between two of them: one classic script, as file://
# and the page's Content-Security-Policy allow it, so the browser never sees
# the files apart. The first file opens the function whose scope they share,
# and the last closes it.
#
#   cmake -DOUTPUT=<page.js> "-DFILES=<file>;<file>;..." -P write_script.cmake
cmake_minimum_required(VERSION 3.25)

foreach(input OUTPUT FILES)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "write_script.cmake needs -D${input}=...")
  endif()
endforeach()

set(script "")
set(between "")
foreach(file IN LISTS FILES)
  file(READ "${file}" text)
  string(APPEND script "${between}${text}")
  set(between "\n")
endforeach()
file(WRITE "${OUTPUT}" "${script}")
