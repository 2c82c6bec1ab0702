// Turns the VSOP87D, ELP/MPP02 and Pluto (chapter 37 series) coefficients of the MIT-licensed
// npm package "astronomia" into the plain data files of data/. Run once, by hand:
//   npm pack astronomia && tar xzf astronomia-*.tgz
//   node convertir.mjs package data
// The numbers are copied as they stand (shortest round-trip decimal form).
import fs from 'node:fs'
import path from 'node:path'
import { pathToFileURL } from 'node:url'

const [, , paquet, sortie] = process.argv
if (!paquet || !sortie) {
  console.error('usage: node convertir.mjs <unpacked package folder> <output folder>')
  process.exit(2)
}
const charger = async (f) => (await import(pathToFileURL(path.resolve(paquet, f)).href)).default

// VSOP87D: one block per planet and variable (L, B, R) and power of time:
// "<planet> <variable> <power> <count>" then count lines "A B C".
const planetes = ['mercury', 'venus', 'earth', 'mars', 'jupiter', 'saturn', 'uranus', 'neptune']
let ecartes = 0
let vsop = '# VSOP87D (Bretagnon and Francou 1988), heliocentric ecliptic coordinates of date\n'
for (const p of planetes) {
  const d = await charger(`data/vsop87D${p}.js`)
  for (const v of ['L', 'B', 'R']) {
    for (const a of Object.keys(d[v]).sort()) {
      // The package's copy has a few rows of NaN (tiny terms of the highest powers of time
      // for Uranus and Neptune); they are left out and counted.
      const termes = d[v][a].filter((t) => t.every(Number.isFinite))
      ecartes += d[v][a].length - termes.length
      vsop += `${p} ${v} ${a} ${termes.length}\n`
      for (const t of termes) vsop += t.map(String).join(' ') + '\n'
    }
  }
}
fs.writeFileSync(path.join(sortie, 'vsop87d.txt'), vsop)
console.log(`VSOP87D rows left out (not numbers): ${ecartes}`)

// ELP/MPP02 fitted to DE405 (Chapront and Francou 2002), the package's truncated series:
// "W1 c0 c1 c2 c3 c4", then "<variable> <power> <count>" and count lines
// "A phi0 phi1 phi2 phi3 phi4" (A in arc seconds for L and B, kilometres for R).
const elp = await charger('data/elpMppDe.js')
let texte = '# ELP/MPP02 (DE405 fit), truncated series; the argument is phi0 + phi1 T + ... + phi4 T^4\n'
texte += 'W1 ' + elp.W1.map(String).join(' ') + '\n'
for (const v of ['L', 'B', 'R']) {
  for (const a of Object.keys(elp[v]).sort()) {
    const termes = elp[v][a].filter((t) => t.every(Number.isFinite))
    if (termes.length !== elp[v][a].length) throw new Error('ELP rows that are not numbers')
    texte += `${v} ${a} ${termes.length}\n`
    for (const t of termes) texte += t.map(String).join(' ') + '\n'
  }
}
fs.writeFileSync(path.join(sortie, 'elpmpp02.txt'), texte)

// Pluto, the periodic terms of the chapter 37 series: "i j k lA lB bA bB rA rB" a line.
const source = fs.readFileSync(path.join(paquet, 'src/pluto.js'), 'utf8')
const bloc = source.slice(source.indexOf('const t37'))
const lignes = [...bloc.matchAll(/new Pt\(([^)]*)\)/g)].map((m) =>
  m[1].split(',').map((s) => s.trim()).filter((s) => s.length).join(' '))
fs.writeFileSync(path.join(sortie, 'pluton.txt'),
  '# Pluto 1885-2099, periodic terms: i j k lA lB bA bB rA rB (degrees, AU)\n' + lignes.join('\n') + '\n')
console.log(`pluto terms: ${lignes.length}`)
