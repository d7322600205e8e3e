# Writes the page's service worker from its template: the files of one build
# of the page, each with the start of its SHA-256, and the build's version, a
# hash of all of them and of the worker's template. Any changed file gives a
# new version, and so a new cache that replaces the old one whole.
#
#   cmake -DPAGE_DIR=<page> -DFILE_LIST=<names> -DTEMPLATE=<sw.js.in> [-DOUTPUT=<sw.js>] -P write_worker.cmake
#
# FILE_LIST holds one name a line, relative to PAGE_DIR. Run by the build after
# every file of the page is in place; tests run it on a copy of a page.
cmake_minimum_required(VERSION 3.25)

foreach(input PAGE_DIR FILE_LIST TEMPLATE)
  if(NOT DEFINED ${input})
    message(FATAL_ERROR "write_worker.cmake needs -D${input}=...")
  endif()
endforeach()
if(NOT DEFINED OUTPUT)
  set(OUTPUT "${PAGE_DIR}/sw.js")
endif()

file(STRINGS "${FILE_LIST}" names)
list(SORT names)
list(REMOVE_DUPLICATES names)
set(entries "")
set(hashes "")
foreach(name IN LISTS names)
  # The names go into a script and into addresses unescaped.
  if(NOT name MATCHES "^[A-Za-z0-9_@.-]+(/[A-Za-z0-9_@.-]+)*$" OR name MATCHES "(^|/)\\.")
    message(FATAL_ERROR "write_worker.cmake: cannot serve a file named \"${name}\"")
  endif()
  file(SHA256 "${PAGE_DIR}/${name}" hash)
  string(SUBSTRING "${hash}" 0 16 short)
  list(APPEND entries "  \"${name}\": \"${short}\"")
  string(APPEND hashes "${name} ${hash}\n")
endforeach()
if(NOT entries)
  message(FATAL_ERROR "write_worker.cmake: no files in ${FILE_LIST}")
endif()
file(SHA256 "${TEMPLATE}" hash)
string(APPEND hashes "sw.js ${hash}\n")

string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 MERTSALIN_PAGE_VERSION)
list(JOIN entries ",\n" MERTSALIN_PAGE_FILES)
string(PREPEND MERTSALIN_PAGE_FILES "{\n")
string(APPEND MERTSALIN_PAGE_FILES "\n}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
# configure_file leaves an unchanged file as it was; the build must see it
# written all the same.
file(TOUCH_NOCREATE "${OUTPUT}")
