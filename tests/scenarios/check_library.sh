#!/bin/bash
# check_library.sh OBJDUMP DLL: the DLL imports only libraries that Windows always loads from its
# own folder (a file of another name planted beside the host would run), and exports exactly its
# entry points, undecorated.
set -euo pipefail

system_libraries='advapi32|comdlg32|gdi32|kernel32|msvcrt|ole32|oleaut32|shell32|user32'
entry_points=(
    DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer ImeConfigure
    ImeConversionList ImeDestroy ImeEscape ImeGetImeMenuItems ImeInquire ImeProcessKey ImeSelect
    ImeSetActiveContext ImeSetCompositionString ImeToAsciiEx NotifyIME
)

headers=$("$1" -p "$2")
if sed -n 's/^\s*DLL Name: //p' <<<"$headers" | grep -Evix "($system_libraries)\.dll"; then
    echo "the libraries above may be looked for beside the host: load them with loadSystemLibrary"
    exit 1
fi
sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' <<<"$headers" |
    diff <(printf '%s\n' "${entry_points[@]}") -
