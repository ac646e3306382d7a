# The version of every build, from the git history, as four numbers RELEASE.COMMITS:
#   RELEASE  the newest tag vX.Y.Z in the history of the commit built; 1.0.0, the first release, when
#            there is none (a clone without its tags: `git fetch --tags` gets them)
#   COMMITS  how many commits that history holds, the commit itself included (git rev-list --count HEAD)
# A commit's history holds more commits than any of its ancestors', so a later commit always has a higher
# version, whether or not a release was tagged in between; a release is made by tagging its commit. Each
# number must stay below 65536, for the Windows version resource.
# Without git or its history (a source archive), -DCALC_VERSION=X.Y.Z.N gives the version; else it is
# RELEASE.0, with a warning. Included before project(), which takes the result as its VERSION.
set(CALC_VERSION "" CACHE STRING "The version, four numbers; empty: read off the git history")
set(calc_first_release 1.0.0)

function(calc_version_from_git out)
  find_program(CALC_GIT git)
  if(NOT CALC_GIT)
    return()
  endif()
  set(git ${CALC_GIT} -C ${CMAKE_CURRENT_SOURCE_DIR})
  execute_process(COMMAND ${git} rev-list --count HEAD OUTPUT_VARIABLE commits RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    return()
  endif()
  execute_process(COMMAND ${git} describe --tags --abbrev=0 --match "v[0-9]*.[0-9]*.[0-9]*" HEAD
                  OUTPUT_VARIABLE tag RESULT_VARIABLE no_tag OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(no_tag OR NOT tag MATCHES "^v([0-9]+\\.[0-9]+\\.[0-9]+)$")
    set(release ${calc_first_release})
  else()
    set(release ${CMAKE_MATCH_1})
  endif()
  set(${out} ${release}.${commits} PARENT_SCOPE)
  # The date of the commit, for the changelog and the AppStream release.
  execute_process(COMMAND ${git} log -1 --format=%ct OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CALC_VERSION_EPOCH ${epoch} PARENT_SCOPE)
  # A new commit, a checkout or a tag makes the next build configure again, with the new version.
  execute_process(COMMAND ${git} rev-parse --absolute-git-dir --git-common-dir OUTPUT_VARIABLE dirs
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REPLACE "\n" ";" dirs "${dirs}")
  list(GET dirs 0 git_dir)
  list(GET dirs 1 common_dir)
  cmake_path(ABSOLUTE_PATH common_dir BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(file ${git_dir}/HEAD ${git_dir}/logs/HEAD ${common_dir}/packed-refs ${common_dir}/refs/tags)
    if(EXISTS ${file})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    endif()
  endforeach()
endfunction()

if(CALC_VERSION)
  set(calc_version ${CALC_VERSION})
else()
  calc_version_from_git(calc_version)
  if(NOT calc_version)
    set(calc_version ${calc_first_release}.0)
    message(WARNING "No git history to read the version off: ${calc_version}; -DCALC_VERSION=X.Y.Z.N gives one")
  endif()
endif()
if(NOT calc_version MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
  message(FATAL_ERROR "The version '${calc_version}' is not four numbers")
endif()
# The release's date, in the two forms the Debian changelog and AppStream take: the commit's, else today.
# string(TIMESTAMP) gives the time SOURCE_DATE_EPOCH holds, when it is set.
set(calc_epoch_before "$ENV{SOURCE_DATE_EPOCH}")
if(CALC_VERSION_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} ${CALC_VERSION_EPOCH})
endif()
string(TIMESTAMP CALC_VERSION_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP CALC_VERSION_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${calc_epoch_before}")
