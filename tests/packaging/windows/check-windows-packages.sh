#!/usr/bin/env bash
# The Windows packages under Wine, one step per CTest test, in a Wine prefix of their own under WORK_DIR:
#   packages   builds the zip and the installer with cpack; the installer has the program's icon; and
#              installers of the same files named one version older and one newer, for the upgrades
#   prefix     makes a fresh prefix (one wineboot for all the steps)
#   zip        the zip holds exactly its files, and its programs run from the unpacked folder; their
#              resources: version, manifest, and the calculator's icon
#   install    a silent per-user install: the files, the shortcut, the uninstall entry, and nothing else
#              (the version in the file names, the one of the git history, is also that of the program's
#              and the installer's resources and of the entry)
#   window     the installed program starts and shows its window
#   upgrade    a second install over the first stays in place and leaves one uninstall entry
#   upgrade_running    a newer installer, while the calculator runs, changes nothing and says so (exit
#              code 3); once the calculator is closed it upgrades
#   downgrade  an older installer is refused (exit code 5), unless /AllowDowngrade asks for it
#   uninstall_running  the entry's uninstall, and Uninstall.exe /S run by hand, while the calculator runs,
#              change nothing and say so (exit code 3), and leave nothing in %TEMP% nor for the next restart
#   running_pages      the installer started interactively while the calculator runs asks to close it:
#              Cancel ends it with exit code 3, Retry once the calculator is closed goes on to its pages
#   locked_file        a reinstall that cannot write one of its files stops and says so (exit code 2)
#   other_mode an install for all users over the per-user one is refused (exit code 6)
#   other_folder       a reinstall into another folder (/D=) removes the copy in the first
#   second_installer   an installer started while another one runs changes nothing (exit code 4)
#   uninstall_during_setup an uninstall started while an installer shows its pages changes nothing (exit
#              code 4)
#   uninstall  Uninstall.exe /S run by hand removes the files, the shortcut and the entry; it returns when
#              it is done, and leaves nothing in %TEMP% nor for the next restart
#   all_users  an administrator's install, for all users, and its uninstall through the entry's command
#   languages  the installer offers English and Persian, and chooses the one of Windows for its pages
# Usage: check-windows-packages.sh STEP BUILD_DIR WORK_DIR PACKAGE_PROBE SOURCE_DIR
set -euo pipefail
step=$1 build=$2 work=$3 probe=$4 source=$5
version=$("$(dirname "${BASH_SOURCE[0]}")/../expected-version.sh" "$source")
packages=$work/packages
name=qorvandel-calc-$version-win64
# The versions of the commits just before and after this one, for installers of the same files named so.
IFS=. read -r major minor patch commits <<<"$version"
older=$major.$minor.$patch.$((commits - 1))
newer=$major.$minor.$patch.$((commits + 1))
# The installer of VERSION; the other versions' are made in folders of their own, for cpack clears its
# working folder.
setup() {
  if [[ $1 == "$version" ]]; then echo "$packages/$name-setup.exe"; else echo "$packages/$1/qorvandel-calc-$1-win64-setup.exe"; fi
}
app="Qorvandel Calculator"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\org.example.qorvandel.calc'

export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko prompts, and no menu entries made in the user's own desktop for the shortcut.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

fail() {
  echo "FAIL: $*"
  exit 1
}
# Wine writes CRLF; the checks compare plain lines.
win() { wine "$@" | tr -d '\r'; }
# Waits until every program of the prefix has ended.
settle() { wineserver -w; }
# Runs a Windows program, and prints its exit status alone.
exit_status() {
  local status=0
  wine "$@" >/dev/null || status=$?
  echo "$status"
}
# A path on drive C as a path of this system, in the prefix's drive_c. Worked out here rather
# than by winepath, which once answered nothing on a loaded machine; Wine makes its folders
# with the names its variables give them.
unix_path() {
  local path=$1
  [[ $path == [Cc]:\\* ]] || fail "not a path on drive C: '$path'"
  path=${path:3}
  echo "$WINEPREFIX/drive_c/${path//\\//}"
}
# The current user's folder of programs and Start menu, as Windows names them.
local_programs() { echo "$(win cmd /c echo %LOCALAPPDATA%)\\Programs"; }
start_menu() { echo "$(win cmd /c echo %APPDATA%)\\Microsoft\\Windows\\Start Menu\\Programs"; }
# One value of the uninstall entry under ROOT (HKCU or HKLM); empty when there is none.
entry_value() {
  { win reg query "$1\\$key" /v "$2" 2>/dev/null || true; } | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# The uninstall entries under ROOT whose display name is the calculator's.
entries_named() {
  { win reg query "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" /s 2>/dev/null || true; } |
    grep -c "^ *DisplayName *REG_SZ *$app\$" || true
}
# Every file and folder of the prefix's drive, but the temporary ones, to tell what an install wrote.
drive_contents() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows/temp -prune -o -path "./users/*/Temp" -prune -o -print | LC_ALL=C sort)
}
# And the temporary ones alone: %TEMP% and Windows' own.
temp_contents() {
  (cd "$WINEPREFIX/drive_c" && find ./windows/temp ./users/*/Temp | LC_ALL=C sort)
}
# What was added to the drive since the install began, but the folders that FOLDER lies in (such as
# %LOCALAPPDATA%\Programs, which Windows keeps for every user's programs); and what was removed.
added_since_install() {
  local folder=./${1#"$WINEPREFIX/drive_c/"} path
  drive_contents | LC_ALL=C comm -13 "$work/drive-before" - | while read -r path; do
    [[ $folder == "$path"/* ]] || echo "$path"
  done
}
removed_since_install() { drive_contents | LC_ALL=C comm -23 "$work/drive-before" -; }
# The software keys of the prefix's registry, for the machine and the user, with their values; but the
# calculator's uninstall entry, keys without values (Wine leaves them out once they have subkeys), the
# times of change and the date Wine stamps at each start. The system keys are Wine's, rewritten by its
# drivers; but the files left for Windows to delete at the next restart are listed.
registry_contents() {
  wineserver -w # the registry files are written when the server ends
  # The .reg files double each backslash of a key's name.
  entry="[${key//\\/\\\\}]" awk -v RS= '
    {
      sub(/\] [0-9]+\n/, "]\n")
      gsub(/\n#time=[0-9a-f]+/, "")
      gsub(/\n"DriverDateData"=[^\n]*/, "")
      if ($1 ~ /^\[Software\\/ && $1 != ENVIRON["entry"] && index($0, "\n") > 0) print $0 "\n"
      if (match($0, /\n"PendingFileRenameOperations"=[^\n]*/)) print substr($0, RSTART + 1, RLENGTH - 1)
    }' "$WINEPREFIX"/*.reg
}

# Runs the probe with ARGS under Wine on an Xvfb display of this step's own, with the environment's
# settings of ENV (NAME=VALUE ..., may be none), and prints what it reports.
probe_on_display() {
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c 'env "$@" | tr -d "\r"; wineserver -w' probe "$@"
}
# Starts the calculator at PATH (a Windows path) and checks that its window, Form1, appears and that the
# program ends when the window is closed.
shows_its_window() {
  local report
  report=$(probe_on_display wine "$probe" window "$1")
  echo "$report"
  [[ $report == *$'class: Form1\n'*$'exit: 0' ]] || fail "no window of the calculator's, or it did not end"
}
# The installer's language dialog and first page for a Windows whose language is that of LOCALE: the
# languages it offers and the one it chooses, then the page's title, as the probe reports them.
installer_pages() {
  probe_on_display LC_ALL="$1" wine "$probe" pages "$packages/$name-setup.exe" | sed 's/ *$//'
}

# The version resource of FILE gives the version of the git history, and LICENSE's holder and copyright.
has_the_version() {
  diff -u <(printf '%s\n' "file version: $version" "product version: $version" "company: Qorvandel" \
    "copyright: Copyright (c) 2026 Qorvandel") <(win "$probe" version "$1") || fail "$1 has another version resource"
}

# Snapshots of the prefix's drive and registry before an install, for the checks that it changed nothing else.
remember_the_prefix() {
  drive_contents >"$work/drive-before"
  registry_contents >"$work/registry-before"
}
# After an uninstall: no file in FOLDER, nothing else left on the drive or in the registry.
prefix_as_before() {
  [[ ! -e $1 ]] || fail "the folder is still there"
  [[ -z $(added_since_install "$1")$(removed_since_install) ]] || fail "the drive is not as before the install"
  diff -u "$work/registry-before" <(registry_contents) || fail "the registry is not as before the install"
}
# The uninstall entry's quiet uninstall command under ROOT, one word a line: the program, then its arguments.
quiet_uninstall_command() {
  local command arguments
  command=$(entry_value "$1" QuietUninstallString)
  [[ $command =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "no quiet uninstall command: '$command'"
  read -ra arguments <<<"${BASH_REMATCH[2]}"
  printf '%s\n' "${BASH_REMATCH[1]}" "${arguments[@]}"
}
# Uninstalls the copy whose entry is under ROOT with the command COMMAND ARGS. The command returns once
# the uninstall is done, with its success, and leaves nothing in %TEMP%, nor in the registry for the next
# restart to delete (the registry is compared by prefix_as_before).
uninstall_with() {
  local root=$1 status
  shift
  temp_contents >"$work/temp-before"
  status=$(exit_status "$@")
  [[ $status == 0 ]] || fail "the uninstall's exit code is $status"
  # Before anything else ends: what a script that waits for the command sees next.
  [[ -z $(entry_value "$root" DisplayName) ]] || fail "the command returned before the uninstall was done"
  [[ ! -e $(unix_path "${1%\\*}\\qorvandel-calc.exe") ]] || fail "the command returned before the program was removed"
  settle
  diff -u "$work/temp-before" <(temp_contents) || fail "the uninstall left files in %TEMP%"
}
# Uninstalls as Apps & features does, with the command line of the uninstall entry under ROOT.
uninstall_through_entry() {
  local command
  mapfile -t command < <(quiet_uninstall_command "$1")
  uninstall_with "$1" "${command[@]}"
}
# Checks that the calculator installed per user is still the one of VERSION, all of it, in FOLDER
# (Windows path) and that no file of its folder was written since MARKER was.
still_installed() {
  local dir
  dir=$(unix_path "$2")
  check_installed "$dir" "$1"
  [[ $(entry_value HKCU DisplayVersion) == "$1" ]] || fail "the entry's version is '$(entry_value HKCU DisplayVersion)', not $1"
  [[ $(entry_value HKCU InstallLocation) == "$2" ]] || fail "the entry points elsewhere"
  [[ -f $(unix_path "$(start_menu)\\$app.lnk") ]] || fail "the shortcut is gone"
  [[ -z $(find "$dir" -cnewer "$3") ]] || fail "files of the installed calculator were written"
}
# Runs the command ARGS while the installed calculator runs, and prints the command's exit status.
while_the_calculator_runs() {
  local report
  report=$(probe_on_display wine "$probe" while-running "$(local_programs)\\$app\\qorvandel-calc.exe" "$@")
  [[ $report == *$'\nprogram exit: 0' ]] || fail "the calculator did not run, or did not end: $report"
  sed -n 's/^exit: //p' <<<"$report"
}

# The installed folder DIR holds the uninstaller, Uninstall.exe and the Uninstall-core.exe it runs, and
# exactly the files the installer of VERSION (this one unless given) was made of.
check_installed() {
  local dir=$1 staged
  staged=$(dirname "$(setup "${2:-$version}")")/_CPack_Packages/win64/NSIS/$(basename "$(setup "${2:-$version}")" .exe)
  [[ -d $dir ]] || fail "no folder $dir"
  [[ -f $dir/Uninstall.exe && -f $dir/Uninstall-core.exe ]] || fail "no uninstaller in $dir"
  diff -r -x Uninstall.exe -x Uninstall-core.exe "$staged" "$dir" || fail "the installed files differ"
}

case $step in
packages)
  rm -rf "$packages"
  cpack -G "ZIP;NSIS" -B "$packages" --config "$build/CPackConfig.cmake"
  for file in "$name.zip" "$name-setup.exe"; do
    [[ -f $packages/$file ]] || fail "cpack made no $file, of the version of the git history (configure again?): $(ls "$packages")"
  done
  # The same files, named one version older and one newer.
  for other in "$older" "$newer"; do
    cpack -G NSIS -B "$packages/$other" --config "$build/CPackConfig.cmake" -D CPACK_PACKAGE_VERSION="$other" \
      -D CPACK_PACKAGE_FILE_NAME="qorvandel-calc-$other-win64"
    [[ -f $(setup "$other") ]] || fail "cpack made no installer of $other"
  done
  file "$packages/$name-setup.exe" | grep -q 'PE32+ executable (GUI) x86-64' || fail "the installer is not a 64-bit Windows program"
  # The installer's icon is the program's: the same images, read back from each one's resources.
  unzip -o -q "$packages/$name.zip" qorvandel-calc.exe -d "$packages/program"
  cmp <(wrestool -x -t 14 "$packages/$name-setup.exe") <(wrestool -x -t 14 "$packages/program/qorvandel-calc.exe") ||
    fail "the installer's icon is not the program's"
  ;;
prefix)
  rm -rf "$WINEPREFIX"
  wine wineboot --init >/dev/null 2>&1
  settle
  ;;
zip)
  diff -u <(printf '%s\n' LICENSE.txt README.txt calc-replay.exe qorvandel-calc.exe) <(unzip -Z1 "$packages/$name.zip" | sort) ||
    fail "the zip holds other files"
  rm -rf "$work/zip"
  unzip -q "$packages/$name.zip" -d "$work/zip"
  grep -q "Qorvandel Calculator $version for Windows"$'\r' "$work/zip/README.txt" || fail "README.txt names no version or has no CRLF"
  result=$(printf '%s\n' 2 + 3 = | win "$work/zip/calc-replay.exe" | tail -n 1)
  [[ $result == '{"key": "=", "display": "5",'* ]] || fail "calc-replay.exe from the zip gave: $result"
  for program in qorvandel-calc calc-replay; do
    has_the_version "$work/zip/$program.exe"
    # Each declares itself written for Windows 7, 8, 8.1 and 10 or 11, the GUIDs of Microsoft's list.
    diff -u <(printf '%s\n' 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
      1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a) \
      <(wrestool -x --raw -t 24 "$work/zip/$program.exe" | grep -o '<supportedOS Id="{[^}]*}"' | grep -o '[-0-9a-f]\{36\}') ||
      fail "$program.exe's manifest names other versions of Windows"
    wrestool -x --raw -t 24 "$work/zip/$program.exe" | grep -q "<assemblyIdentity [^>]* version=\"$version\"" ||
      fail "$program.exe's manifest has another version"
  done
  # The calculator's icon: the small icon at 100%, 125%, 150%, 200% and 250% (16 to 40 px), the 16-pixel
  # one in 256 colours, and Explorer's larger sizes, in colour with alpha.
  wrestool -x -t 14 "$work/zip/qorvandel-calc.exe" >"$work/icon.ico"
  diff -u <(echo 16 8; printf '%s 32\n' 20 24 32 40 48 64 128 256) \
    <(icotool -l "$work/icon.ico" | sed 's/.*--width=\([0-9]*\) .*--bit-depth=\([0-9]*\) .*/\1 \2/') ||
    fail "the calculator's icon has other images"
  shows_its_window "$(win winepath -w "$work/zip/qorvandel-calc.exe")"
  ;;
install)
  remember_the_prefix
  has_the_version "$packages/$name-setup.exe"
  # Wine runs programs as an administrator, for whom the installer picks all users; the per-user
  # install is the one asked for here.
  win "$packages/$name-setup.exe" /S /CurrentUser
  settle
  dir_win="$(local_programs)\\$app"
  dir=$(unix_path "$dir_win")
  check_installed "$dir"
  has_the_version "$dir/Uninstall.exe"

  shortcut="$(start_menu)\\$app.lnk"
  [[ -f $(unix_path "$shortcut") ]] || fail "no shortcut $shortcut"
  diff -u <(printf '%s\n' "target: $dir_win\\qorvandel-calc.exe" "icon: $dir_win\\qorvandel-calc.exe,0" \
    "description: Calculate with a standard or a scientific keypad") \
    <(win "$probe" shortcut "$shortcut") || fail "the shortcut points elsewhere"

  declare -A expected=(
    [DisplayName]=$app
    [DisplayVersion]=$version
    [Publisher]=Qorvandel
    [DisplayIcon]="$dir_win\\qorvandel-calc.exe,0"
    [InstallLocation]=$dir_win
    [UninstallString]="\"$dir_win\\Uninstall.exe\" /CurrentUser"
    [QuietUninstallString]="\"$dir_win\\Uninstall.exe\" /CurrentUser /S"
    [URLInfoAbout]=https://www.example.org/
    [HelpLink]=https://www.example.org/
    # English, kept by a silent install too, so that a silent uninstall asks for no language.
    [InstallerLanguage]=1033
  )
  for value in "${!expected[@]}"; do
    actual=$(entry_value HKCU "$value")
    [[ $actual == "${expected[$value]}" ]] || fail "$value is '$actual', not '${expected[$value]}'"
  done
  # The size in KiB, as Apps & features shows it: the files' own, rounded.
  size=$(($(entry_value HKCU EstimatedSize)))
  files_size=$(du -k --apparent-size -s "$dir" | cut -f1)
  ((size > 0 && size >= files_size - 8 && size <= files_size + 8)) || fail "EstimatedSize $size KiB, the files $files_size KiB"
  [[ -z $(entry_value HKLM DisplayName) ]] || fail "a per-user install wrote an all-users entry"

  # On the drive, the installer wrote its folder, its files and the shortcut, nothing else.
  relative() { echo "./${1#"$WINEPREFIX/drive_c/"}"; }
  diff -u <({
    relative "$dir"
    for file in "$dir"/*; do relative "$file"; done
    relative "$(unix_path "$shortcut")"
  } | LC_ALL=C sort) <(added_since_install "$dir" | tee "$work/drive-installed") || fail "the install wrote other files"
  [[ -z $(removed_since_install) ]] || fail "the install removed files"
  diff -u "$work/registry-before" <(registry_contents) || fail "the install wrote more to the registry"
  ;;
window)
  shows_its_window "$(local_programs)\\$app\\qorvandel-calc.exe"
  ;;
upgrade)
  # No mode on the command line: the installer keeps the earlier install's.
  win "$packages/$name-setup.exe" /S
  settle
  dir=$(unix_path "$(local_programs)\\$app")
  check_installed "$dir"
  diff -u "$work/drive-installed" <(added_since_install "$dir") || fail "the upgrade went elsewhere"
  [[ $(entries_named HKCU) == 1 && $(entries_named HKLM) == 0 ]] || fail "not one uninstall entry, per user"
  [[ $(entry_value HKCU DisplayVersion) == "$version" ]] || fail "the entry's version is not $version"
  ;;
upgrade_running)
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  status=$(while_the_calculator_runs "$(setup "$newer")" /S)
  [[ $status == 3 ]] || fail "the installer's exit code is '$status', not 3 (the calculator runs)"
  still_installed "$version" "$dir_win" "$work/marker"
  [[ $(exit_status "$(setup "$newer")" /S) == 0 ]] || fail "the upgrade failed with the calculator closed"
  settle
  [[ $(entry_value HKCU DisplayVersion) == "$newer" ]] || fail "the entry's version is not $newer"
  ;;
downgrade)
  # After upgrade_running: the newer version is installed.
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  status=$(exit_status "$(setup "$version")" /S)
  [[ $status == 5 ]] || fail "the installer's exit code is '$status', not 5 (a newer version is installed)"
  still_installed "$newer" "$dir_win" "$work/marker"
  [[ $(exit_status "$(setup "$version")" /S /AllowDowngrade) == 0 ]] || fail "the downgrade asked for failed"
  settle
  [[ $(entry_value HKCU DisplayVersion) == "$version" ]] || fail "the entry's version is not $version"
  ;;
uninstall_running)
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  mapfile -t command < <(quiet_uninstall_command HKCU)
  temp_contents >"$work/temp-before"
  for way in entry hand; do
    # By hand: no mode, as one types it in the folder.
    [[ $way == entry ]] || command=("$dir_win\\Uninstall.exe" /S)
    status=$(while_the_calculator_runs "${command[@]}")
    settle
    [[ $status == 3 ]] || fail "the uninstaller's exit code ($way) is '$status', not 3 (the calculator runs)"
    still_installed "$version" "$dir_win" "$work/marker"
    diff -u "$work/temp-before" <(temp_contents) || fail "the uninstaller ($way) left files in %TEMP%"
    diff -u "$work/registry-before" <(registry_contents) || fail "the uninstaller ($way) left files for the next restart"
  done
  ;;
running_pages)
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  box="box: $app is running. Close it, then try again."
  for answer in cancel retry; do
    declare -A expected=([cancel]="exit: 3" [retry]=$'page: '"$app Setup"$'\nexit: 0')
    diff -u <(printf '%s\n' "$box" "${expected[$answer]}") \
      <(probe_on_display wine "$probe" running-box "$(local_programs)\\$app\\qorvandel-calc.exe" "$packages/$name-setup.exe" "$answer") ||
      fail "the installer's answer to $answer, with the calculator running"
  done
  still_installed "$version" "$dir_win" "$work/marker"
  ;;
locked_file)
  dir_win="$(local_programs)\\$app"
  status=$(win "$probe" while-locked "$dir_win\\README.txt" "$packages/$name-setup.exe" /S | sed -n 's/^exit: //p')
  [[ $status == 2 ]] || fail "the installer's exit code is '$status', not 2 (a file could not be written)"
  # It stopped there, with no rollback: the files before README.txt were written again, the same.
  [[ $(entry_value HKCU DisplayVersion) == "$version" ]] || fail "the entry changed"
  [[ $(exit_status "$packages/$name-setup.exe" /S) == 0 ]] || fail "the reinstall failed with the file free"
  settle
  check_installed "$(unix_path "$dir_win")"
  ;;
other_mode)
  # Wine's user is an administrator, who may install for all users; the per-user copy stands in the way.
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  status=$(exit_status "$packages/$name-setup.exe" /S /AllUsers)
  settle
  [[ $status == 6 ]] || fail "the installer's exit code is '$status', not 6 (installed for the current user)"
  still_installed "$version" "$dir_win" "$work/marker"
  [[ $(entries_named HKLM) == 0 ]] || fail "a second uninstall entry, for all users"
  [[ ! -e $(unix_path "$(win cmd /c echo %ProgramFiles%)\\$app") ]] || fail "a second copy in Program Files"
  [[ ! -e $(unix_path "$(win cmd /c echo %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs\\$app.lnk") ]] ||
    fail "a second shortcut, for all users"
  ;;
other_folder)
  dir_win="$(local_programs)\\$app"
  # Without a blank: NSIS takes /D= only unquoted, as the last argument.
  elsewhere_win='C:\Calculator'
  [[ $(exit_status "$packages/$name-setup.exe" /S "/D=$elsewhere_win") == 0 ]] || fail "the install elsewhere failed"
  settle
  [[ ! -e $(unix_path "$dir_win") ]] || fail "the first folder is still there"
  check_installed "$(unix_path "$elsewhere_win")"
  [[ $(entry_value HKCU InstallLocation) == "$elsewhere_win" && $(entries_named HKCU) == 1 ]] || fail "not one entry, for the new folder"
  # And back, for the steps that follow: removed, then installed as at first.
  uninstall_through_entry HKCU
  [[ $(exit_status "$packages/$name-setup.exe" /S /CurrentUser) == 0 ]] || fail "the install back in the first folder failed"
  settle
  [[ ! -e $(unix_path "$elsewhere_win") ]] || fail "the other folder is still there"
  diff -u "$work/drive-installed" <(added_since_install "$(unix_path "$dir_win")") || fail "the install is not as it was"
  ;;
second_installer)
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  report=$(probe_on_display wine "$probe" while-running "$packages/$name-setup.exe" "$packages/$name-setup.exe" /S)
  [[ $report == $'exit: 4\n'* ]] || fail "the second installer's was not exit code 4: $report"
  still_installed "$version" "$dir_win" "$work/marker"
  ;;
uninstall_during_setup)
  dir_win="$(local_programs)\\$app"
  touch "$work/marker"
  report=$(probe_on_display wine "$probe" while-running "$packages/$name-setup.exe" "$dir_win\\Uninstall.exe" /S)
  [[ $report == $'exit: 4\n'* ]] || fail "the uninstaller's was not exit code 4: $report"
  still_installed "$version" "$dir_win" "$work/marker"
  ;;
uninstall)
  # As a script in the folder would, without the entry's mode.
  uninstall_with HKCU "$(local_programs)\\$app\\Uninstall.exe" /S
  [[ ! -e $(unix_path "$(start_menu)\\$app.lnk") ]] || fail "the shortcut is still there"
  prefix_as_before "$(unix_path "$(local_programs)\\$app")"
  ;;
all_users)
  # Wine's user is an administrator, as one who chose "Run as administrator": a plain install is for all users.
  remember_the_prefix
  win "$packages/$name-setup.exe" /S
  settle
  dir_win="$(win cmd /c echo %ProgramFiles%)\\$app"
  dir=$(unix_path "$dir_win")
  check_installed "$dir"
  shortcut=$(unix_path "$(win cmd /c echo %ProgramData%)\\Microsoft\\Windows\\Start Menu\\Programs\\$app.lnk")
  [[ -f $shortcut ]] || fail "no shortcut in the Start menu of all users"
  # The uninstaller of an all-users copy starts itself again with an administrator's rights when it has
  # not got them. Wine's user is always an administrator, so the tests cannot show that, nor that a
  # per-user copy's uninstaller asks for nothing (its manifest asks only for the user's own rights).
  [[ $(entry_value HKLM UninstallString) == "\"$dir_win\\Uninstall.exe\" /AllUsers" ]] || fail "no uninstall entry for all users"
  [[ -z $(entry_value HKCU DisplayName) ]] || fail "an all-users install wrote a per-user entry"
  uninstall_through_entry HKLM
  [[ ! -e $shortcut ]] || fail "the shortcut is still there"
  prefix_as_before "$dir"
  ;;
languages)
  diff -u <(printf '%s\n' "language, chosen: English" "language: فارسی" "page: $app Setup" "exit: 0") \
    <(installer_pages en_US.UTF-8) || fail "the installer's English pages"
  diff -u <(printf '%s\n' "language: English" "language, chosen: فارسی" "page: نصب $app" "exit: 0") \
    <(installer_pages fa_IR.UTF-8) || fail "the installer's Persian pages"
  ;;
*)
  echo "unknown step $step" >&2
  exit 2
  ;;
esac
