#!/usr/bin/env bash
# Lists the tests a run skipped, each with the reason its GoogleTest case gave, from the GoogleTest
# reports the test processes wrote (one XML file per suite, in Testing/gtest/ of the build folder).
# Prints nothing else and never fails the run: reports that are missing or cannot be read are only
# mentioned.
# Usage: bash scripts/tests_sautes.sh build/Testing/gtest
set -u
dossier=${1:-build/Testing/gtest}
if [ ! -d "$dossier" ]; then
  echo "Skipped tests: no test reports in $dossier"
  exit 0
fi
python3 - "$dossier" <<'PY' || echo "Skipped tests: the reports in $dossier could not be read"
import glob, os, sys
import xml.etree.ElementTree as ET

cas, illisibles = [], 0
for chemin in sorted(glob.glob(os.path.join(sys.argv[1], "*.xml"))):
    try:
        racine = ET.parse(chemin).getroot()
    except ET.ParseError:
        illisibles += 1
        continue
    for t in racine.iter("testcase"):
        saute = t.find("skipped")
        if saute is None and t.get("result") != "skipped":
            continue
        # GoogleTest writes "file:line" then the reason given to GTEST_SKIP().
        message = (saute.get("message") if saute is not None else "") or ""
        lignes = [l.strip() for l in message.splitlines() if l.strip()]
        if lignes and ":" in lignes[0] and lignes[0].rsplit(":", 1)[-1].isdigit():
            lignes = lignes[1:]
        cas.append((f'{t.get("classname", "?")}.{t.get("name", "?")}', " ".join(lignes) or "(no reason given)"))

print()
if illisibles:
    print(f"Test reports that could not be read: {illisibles}")
if not cas:
    print("Skipped tests: none")
else:
    print(f"Skipped tests: {len(cas)}")
    for nom, raison in sorted(cas):
        print(f"  {nom}: {raison}")
PY
exit 0
