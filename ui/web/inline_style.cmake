# Writes the page with its stylesheet inline in place of the link to it, so that the first paint
# waits for no other file (Firefox fetches a linked stylesheet beside the font that the page
# preloads, and paints only when it has come).
#   cmake -DPAGE=index.html -DSTYLE=style.css -DOUTPUT=dir/index.html -P inline_style.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
set(link "<link rel=\"stylesheet\" href=\"style.css\">")
string(FIND "${page}" "${link}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${link}")
endif()
string(REPLACE "${link}" "<style>\n${style}</style>" page "${page}")
file(WRITE ${OUTPUT} "${page}")
