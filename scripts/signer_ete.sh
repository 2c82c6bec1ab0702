#!/usr/bin/env bash
# Release process: signs a set of summer-time data files before it is put on the server.
#   scripts/signer_ete.sh <folder of the set> <Ed25519 private key, PEM>
# Writes in that folder Manifeste.txt (a line "# version <number> <date>", then the SHA-256 of
# every file of the set, in the form of sha256sum) and Manifeste.sig (the Ed25519 signature of
# Manifeste.txt). The number is $VERSION, by default the time of signing (YYYYMMDDhhmmss, UTC),
# so that each release's number is above the one before; the date is the day of signing. The
# program accepts a downloaded set only when the signature holds under the public key it carries
# (atlas/ManifesteSigne.cpp), every file matches its line, and the number is not below the one of
# the installed set. The private key never enters the
# repository; its public half is printed with:
#   openssl pkey -in key.pem -pubout -outform DER | tail -c 32 | xxd -i
set -euo pipefail
dossier=${1:?folder of the set}
cle=${2:?private key}
cd "$dossier"
fichiers=()
for f in Ete11.idx Ete11.dat EteN11.idx EteN11*.dat; do
  [ -f "$f" ] && fichiers+=("$f")
done
[ ${#fichiers[@]} -gt 0 ] || { echo "no summer-time file in $dossier" >&2; exit 1; }
version=${VERSION:-$(date -u +%Y%m%d%H%M%S)}
{
  echo "# version $version $(date -u +%F)"
  sha256sum -- "${fichiers[@]}"
} > Manifeste.txt
openssl pkeyutl -sign -inkey "$cle" -rawin -in Manifeste.txt -out Manifeste.sig
echo "signed ${#fichiers[@]} files"
