# Writes the man page of mertsalin-prices from its --help, so that the page
# follows every change of the help text:
#   cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DOUTPUT=... -P man_page.cmake
# help2man turns the usage line into SYNOPSIS and the text into DESCRIPTION; the
# option list becomes OPTIONS from its first entry on, the output columns a
# section of their own, and the include file adds NAME, EXIT STATUS, EXAMPLES
# and SEE ALSO.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
          ${HELP2MAN} --no-info --locale=C.UTF-8 --include=${INCLUDE} --output=${OUTPUT}.new ${PROGRAM}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${status}")
endif()
file(READ ${OUTPUT}.new page)
string(FIND "${page}" "\n.TP\n" first_option)
string(FIND "${page}" "\n.SH OPTIONS\n" options_heading)
if(first_option EQUAL -1 AND options_heading EQUAL -1)
  message(FATAL_ERROR "no option entry in the --help of ${PROGRAM}")
endif()
if(options_heading EQUAL -1)
  string(SUBSTRING "${page}" 0 ${first_option} head)
  string(SUBSTRING "${page}" ${first_option} -1 tail)
  set(page "${head}\n.SH OPTIONS${tail}")
endif()
# A heading of --help (a line that ends in a colon, over indented lines, such as
# "Output columns:") comes out of help2man as a subsection of the text before
# it; on the page it is a section of its own, titled in capitals like the rest.
string(REGEX MATCHALL "\n\\.SS \"[^\"\n]+:\"\n" headings "${page}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^\n\\.SS \"([^\"\n]+):\"\n$" "\\1" title "${heading}")
  string(TOUPPER "${title}" title)
  string(REPLACE "${heading}" "\n.SH \"${title}\"\n" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
file(REMOVE ${OUTPUT}.new)
