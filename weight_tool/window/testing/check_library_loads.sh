#!/usr/bin/env bash
# Checks that paxtrim.exe's own code loads DLLs through system_library.cpp alone, which takes them
# from the system folder: any other LoadLibrary call would search the program's folder first.
#   check_library_loads.sh NM LIBRARY_OR_OBJECT...
set -euo pipefail
nm=$1
shift
calls=$("$nm" -A "$@" | grep -E ' U (__imp_)?_(LoadLibrary|LoadPackagedLibrary)' | grep -v '[:/]system_library\.cpp\.obj:' || true)
if [ -n "$calls" ]; then
  echo "check_library_loads: DLLs loaded outside system_library.cpp:" >&2
  echo "$calls" >&2
  exit 1
fi
echo "check_library_loads: only system_library.cpp loads DLLs"
