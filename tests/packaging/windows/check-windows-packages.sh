#!/usr/bin/env bash
# The Windows packages under Wine, one step per CTest test, in a Wine prefix of their own under WORK_DIR:
#   packages   builds the zip and the installer with cpack; the installer has the program's icon
#   prefix     makes a fresh prefix (one wineboot for all the steps)
#   zip        the zip holds exactly its files, and its programs run from the unpacked folder
#   install    a silent per-user install: the files, the shortcut, the uninstall entry, and nothing else
#              (the version in the file names is also that of the program's and the installer's resources)
#   window     the installed program starts and shows its window
#   upgrade    a second install over the first stays in place and leaves one uninstall entry
#   uninstall  the uninstall entry's silent uninstall removes the files, the shortcut and the entry
#   all_users  the same for an administrator's install, for all users, and its uninstall
#   languages  the installer offers English and Persian, and chooses the one of Windows for its pages
# Usage: check-windows-packages.sh STEP BUILD_DIR WORK_DIR PACKAGE_PROBE VERSION
set -euo pipefail
step=$1 build=$2 work=$3 probe=$4 version=$5
packages=$work/packages
name=qorvandel-calc-$version-win64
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
# Waits until every program of the prefix has ended (the uninstaller runs on from a copy of itself).
settle() { wineserver -w; }
# A Windows path as a path of this system, through drive_c (winepath names the drive's link).
unix_path() {
  local path
  path=$(winepath -u "$1" 2>/dev/null | tr -d '\r')
  echo "${path/#"$WINEPREFIX/dosdevices/c:"/$WINEPREFIX/drive_c}"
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
# times of change, the date Wine stamps at each start, and the uninstaller's temporary copy of itself,
# which it leaves for Windows to delete at restart. The system keys are Wine's, rewritten by its drivers.
registry_contents() {
  wineserver -w # the registry files are written when the server ends
  # The .reg files double each backslash of a key's name.
  entry="[${key//\\/\\\\}]" awk -v RS= '
    {
      sub(/\] [0-9]+\n/, "]\n")
      gsub(/\n#time=[0-9a-f]+/, "")
      gsub(/\n"(DriverDateData|PendingFileRenameOperations)"=[^\n]*/, "")
      if ($1 ~ /^\[Software\\/ && $1 != ENVIRON["entry"] && index($0, "\n") > 0) print $0 "\n"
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

# The version resource of FILE gives the project's version.
has_the_version() {
  diff -u <(printf '%s\n' "file version: $version.0" "product version: $version") <(win "$probe" version "$1") ||
    fail "$1 has another version"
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
# Uninstalls as Apps & features does, with the command line of the uninstall entry under ROOT.
uninstall_through_entry() {
  local command arguments
  command=$(entry_value "$1" QuietUninstallString)
  [[ $command =~ ^\"([^\"]+)\"\ (.*)$ ]] || fail "no quiet uninstall command: '$command'"
  read -ra arguments <<<"${BASH_REMATCH[2]}"
  win "${BASH_REMATCH[1]}" "${arguments[@]}"
  settle
  [[ -z $(entry_value "$1" DisplayName) ]] || fail "the uninstall entry is still there"
}

# The installed folder holds the uninstaller and exactly the files the installer was made of.
check_installed() {
  local dir=$1
  [[ -d $dir ]] || fail "no folder $dir"
  [[ -f $dir/Uninstall.exe ]] || fail "no uninstaller in $dir"
  diff -r -x Uninstall.exe "$packages/_CPack_Packages/win64/NSIS/$name-setup" "$dir" || fail "the installed files differ"
}

case $step in
packages)
  rm -rf "$packages"
  cpack -G "ZIP;NSIS" -B "$packages" --config "$build/CPackConfig.cmake"
  for file in "$name.zip" "$name-setup.exe"; do
    [[ -f $packages/$file ]] || fail "cpack made no $file"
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
  has_the_version "$work/zip/qorvandel-calc.exe"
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

  shortcut="$(start_menu)\\$app.lnk"
  [[ -f $(unix_path "$shortcut") ]] || fail "no shortcut $shortcut"
  diff -u <(printf '%s\n' "target: $dir_win\\qorvandel-calc.exe" "icon: $dir_win\\qorvandel-calc.exe,0") \
    <(win "$probe" shortcut "$shortcut") || fail "the shortcut points elsewhere"

  declare -A expected=(
    [DisplayName]=$app
    [DisplayVersion]=$version
    [Publisher]=Qorvandel
    [DisplayIcon]="$dir_win\\qorvandel-calc.exe,0"
    [InstallLocation]=$dir_win
    [UninstallString]="\"$dir_win\\Uninstall.exe\" /CurrentUser"
    [QuietUninstallString]="\"$dir_win\\Uninstall.exe\" /CurrentUser /S"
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
uninstall)
  uninstall_through_entry HKCU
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
