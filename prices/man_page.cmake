# Writes the man page of mertsalin-prices from its --help, so that the page
# follows every change of the help text:
#   cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DOUTPUT=... -P man_page.cmake
# help2man turns the usage line into SYNOPSIS and the text into DESCRIPTION; the
# option list becomes OPTIONS from its first entry on, the output columns a
# section of their own, and the include file adds NAME, EXIT STATUS, EXAMPLES
# and SEE ALSO.
#
# The Russian page is written the same way from the Russian --help, with
# -DLOCALE=ru_RU.UTF-8 -DOPTIONS_TITLE=ПАРАМЕТРЫ and the Russian include file;
# help2man translates its own headings and reads the Russian usage line only
# where that locale is generated (tools/setup does it), so the page must come
# out with its SYNOPSIS heading, -DSYNOPSIS_TITLE=ОБЗОР.
if(NOT LOCALE)
  set(LOCALE C.UTF-8)
endif()
if(NOT OPTIONS_TITLE)
  set(OPTIONS_TITLE OPTIONS)
endif()
if(NOT SYNOPSIS_TITLE)
  set(SYNOPSIS_TITLE SYNOPSIS)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=${LOCALE}
          ${HELP2MAN} --no-info --locale=${LOCALE} --include=${INCLUDE} --output=${OUTPUT}.new ${PROGRAM}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM}: ${status}")
endif()
set(russian_small а б в г д е ё ж з и й к л м н о п р с т у ф х ц ч ш щ ъ ы ь э ю я)
set(russian_capitals А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я)
file(READ ${OUTPUT}.new page)
string(FIND "${page}" "\n.SH ${SYNOPSIS_TITLE}\n" synopsis_heading)
if(synopsis_heading EQUAL -1)
  message(FATAL_ERROR "help2man wrote no ${SYNOPSIS_TITLE} for ${PROGRAM} under ${LOCALE}: "
                      "is the locale generated? tools/setup generates it")
endif()
string(FIND "${page}" "\n.TP\n" first_option)
string(FIND "${page}" "\n.SH ${OPTIONS_TITLE}\n" options_heading)
if(first_option EQUAL -1 AND options_heading EQUAL -1)
  message(FATAL_ERROR "no option entry in the --help of ${PROGRAM}")
endif()
if(options_heading EQUAL -1)
  string(SUBSTRING "${page}" 0 ${first_option} head)
  string(SUBSTRING "${page}" ${first_option} -1 tail)
  set(page "${head}\n.SH ${OPTIONS_TITLE}${tail}")
endif()
# A heading of --help (a line that ends in a colon, over indented lines, such as
# "Output columns:") comes out of help2man as a subsection of the text before
# it; on the page it is a section of its own, titled in capitals like the rest.
string(REGEX MATCHALL "\n\\.SS \"[^\"\n]+:\"\n" headings "${page}")
foreach(heading IN LISTS headings)
  string(REGEX REPLACE "^\n\\.SS \"([^\"\n]+):\"\n$" "\\1" title "${heading}")
  string(TOUPPER "${title}" title)
  # TOUPPER knows only ASCII: the Russian letters by hand.
  foreach(small capital IN ZIP_LISTS russian_small russian_capitals)
    string(REPLACE "${small}" "${capital}" title "${title}")
  endforeach()
  string(REPLACE "${heading}" "\n.SH \"${title}\"\n" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
file(REMOVE ${OUTPUT}.new)
