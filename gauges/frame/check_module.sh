#!/usr/bin/env bash
# Checks a built gauge module: PE32 i386, exports exactly Linkage and ImportTable,
# imports nothing, enters at our own entry routine, and has no
# constructors, TLS callbacks or C run-time start-up to run.
# Usage: check_module.sh OBJDUMP MODULE.gau
set -euo pipefail
objdump=$1
module=$2
nm=${objdump%objdump}nm
fail() { echo "check_module: $module: $*" >&2; exit 1; }

headers=$("$objdump" -p "$module")
grep -q 'file format pei-i386' <<<"$headers" || fail "not a PE32 i386 image"
grep -qP '^\tDLL$' <<<"$headers" || fail "not a DLL"

exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$headers" | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
[ "$exports" = "ImportTable Linkage " ] || fail "exports are '$exports', want exactly ImportTable and Linkage"

imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$headers" | tr '\n' ' ')
[ -z "$imports" ] || fail "imports '$imports', wants no DLL at all"

tls_size=$(awk '/Thread Storage Directory/ {print $4}' <<<"$headers")
[ "$((16#${tls_size:-0}))" -eq 0 ] || fail "has a TLS directory"

# Resources: bitmaps (type 2) and a version resource (type 16), all in language 1033.
resources=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$headers")
grep -qE '^010   Entry: ID: 0x000002,' <<<"$resources" || fail "has no bitmap resources"
grep -qE '^0[0-9a-f]{2}   Entry: ID: 0x000010,' <<<"$resources" || fail "has no version resource"
languages=$(sed -n 's/^.*Language Table.*$//; s/^ *[0-9a-f]*       Entry: ID: \(0x[0-9a-f]*\),.*/\1/p' <<<"$resources" | sort -u | tr '\n' ' ')
[ "$languages" = "0x000409 " ] || fail "resource languages are '$languages', want 0x000409 alone"
symbols=$("$nm" "$module" 2>/dev/null || true)
if [ -z "$symbols" ]; then
  # A stripped module (as shipped): what the symbols tell was checked on the build's copy.
  echo "check_module: $module ok (stripped)"
  exit 0
fi
entry=$(sed -n 's/^AddressOfEntryPoint\s*//p' <<<"$headers")
base=$(sed -n 's/^ImageBase\s*//p' <<<"$headers")
own=$(sed -n 's/^\([0-9a-f]*\) T _GaugeDllEntry@12$/\1/p' <<<"$symbols")
[ -n "$own" ] || fail "no _GaugeDllEntry@12 symbol"
[ $((16#$own)) -eq $((16#$base + 16#$entry)) ] || fail "entry point is not _GaugeDllEntry@12"

# The linker brackets the constructor list with one word each side: 8 bytes means empty.
ctors=$(sed -n 's/^\([0-9a-f]*\) . ___CTOR_LIST__$/\1/p' <<<"$symbols")
dtors=$(sed -n 's/^\([0-9a-f]*\) . ___DTOR_LIST__$/\1/p' <<<"$symbols")
if [ -n "$ctors" ] && [ -n "$dtors" ]; then
  [ $((16#$dtors - 16#$ctors)) -eq 8 ] || fail "has constructors to run"
fi
! grep -qE ' (___tls_used|_mingw_initltsdrot_force|___main|__CRT_INIT@12|_DllMainCRTStartup@12)$' <<<"$symbols" ||
  fail "carries C run-time start-up"
echo "check_module: $module ok"
