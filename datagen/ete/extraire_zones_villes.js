#!/usr/bin/env node
// Makes villes_zones.tsv, the committed source of the zone file Zones.dat: the towns of
// ../geo/villes.tsv whose IANA zone (npm package tz-lookup, the zone of a point) is not written
// the same as the zone that ../pays/Pays.tsv gives their country or region number.
// Run by hand after `npm install tz-lookup@6.1.25` in some folder:
//   NODE_PATH=<that folder>/node_modules node extraire_zones_villes.js \
//       ../pays/Pays.tsv ../geo/villes.tsv > villes_zones.tsv
// Zones that are other names of one zone (links) and towns that the look-up put across a border
// are sorted out at build time by gen_zones, which reads the system's time-zone data.
'use strict';
const fs = require('fs');
const tzlookup = require('tz-lookup');

const lignes = f => fs.readFileSync(f, 'utf8').split('\n').slice(1).filter(l => l.trim());
const zoneDe = new Map();
for (const l of lignes(process.argv[2])) {
  const [numero, , , zone] = l.split('\t');
  zoneDe.set(numero, zone);
}
const sortie = ['numero\tnom\tlat\tlon\tzone'];
for (const l of lignes(process.argv[3])) {
  const [numero, nom, , , , lat, lon] = l.split('\t');
  const zone = tzlookup(Number(lat), Number(lon));
  if (zone !== zoneDe.get(numero)) sortie.push([numero, nom, lat, lon, zone].join('\t'));
}
process.stderr.write(`${sortie.length - 1} towns\n`);
process.stdout.write(sortie.join('\n') + '\n');
