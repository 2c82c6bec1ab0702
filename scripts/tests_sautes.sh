#!/usr/bin/env bash
# Lists the tests a CTest run skipped, each with the reason its GoogleTest case gave, from the
# JUnit report of that run (ctest --output-junit FILE). Prints nothing else and never fails the
# run: a report that is missing or cannot be read is only mentioned.
# Usage: bash scripts/tests_sautes.sh build/Testing/ctest-junit.xml
set -u
rapport=${1:-build/Testing/ctest-junit.xml}
if [ ! -r "$rapport" ]; then
  echo "Skipped tests: no test report at $rapport"
  exit 0
fi
python3 - "$rapport" <<'EOF' || echo "Skipped tests: the report $rapport could not be read"
import sys
import xml.etree.ElementTree as ET

cas = []
for t in ET.parse(sys.argv[1]).getroot().iter("testcase"):
    if t.get("status") != "skipped" and t.find("skipped") is None:
        continue
    sortie = t.findtext("system-out") or ""
    # GoogleTest writes "file:line: Skipped" and then the reason, up to "[  SKIPPED ]".
    raison, dedans = [], False
    for ligne in sortie.splitlines():
        if ligne.rstrip().endswith(": Skipped"):
            dedans = True
            continue
        if dedans:
            if ligne.startswith("[  SKIPPED ]"):
                break
            if ligne.strip():
                raison.append(ligne.strip())
    saute = t.find("skipped")
    defaut = saute.get("message") if saute is not None and saute.get("message") else "no reason given"
    cas.append((t.get("name") or "?", " ".join(raison) or f"({defaut})"))

print()
if not cas:
    print("Skipped tests: none")
else:
    print(f"Skipped tests: {len(cas)}")
    for nom, raison in sorted(cas):
        print(f"  {nom}: {raison}")
EOF
exit 0
