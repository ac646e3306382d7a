# Writes the service worker from its template: the page's files with the SHA-256 of each, the
# page itself under its address "./", and a cache name made from their contents, so that a new
# build replaces the old cache.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES="index.html;b" [-DPROGRAM=dir] -P make_service_worker.cmake
# With PROGRAM, the worker is that of the page with another build of its program: calc.js and
# calc.wasm from that folder, and the worker written there.
if(NOT PROGRAM)
  set(PROGRAM ${SITE})
endif()
set(contents "")
set(entries "")
foreach(file IN LISTS FILES)
  if(file MATCHES "^calc\\.")
    file(SHA256 ${PROGRAM}/${file} hash)
  else()
    file(SHA256 ${SITE}/${file} hash)
  endif()
  string(APPEND contents ${hash})
  if(file STREQUAL "index.html")
    set(file "")
  endif()
  list(APPEND entries "'./${file}': '${hash}'")
endforeach()
string(SHA256 CALC_WEB_FILES_HASH "${contents}")
string(SUBSTRING ${CALC_WEB_FILES_HASH} 0 16 CALC_WEB_FILES_HASH)
list(JOIN entries ", " CALC_WEB_FILES)
configure_file(${TEMPLATE} ${PROGRAM}/sw.js @ONLY)
