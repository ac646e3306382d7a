# Writes the service worker from its template: the list of the page's files and a cache
# name made from their contents, so that a new build replaces the old cache.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES="a;b" -P make_service_worker.cmake
set(contents "")
set(quoted "")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND contents ${hash})
  list(APPEND quoted "'./${file}'")
endforeach()
string(SHA256 CALC_WEB_FILES_HASH "${contents}")
string(SUBSTRING ${CALC_WEB_FILES_HASH} 0 16 CALC_WEB_FILES_HASH)
list(JOIN quoted ", " CALC_WEB_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
