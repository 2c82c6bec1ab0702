#!/usr/bin/env python3
"""Chose once the (town, date) pairs of decalages_villes.tsv, the table over which the tests
compare the program's automatic UT offset with the IANA data: the towns and periods where the
atlas and summer-time data went wrong (Russian subjects, eastern Indonesia, Crimea, the Mexican
border towns, Dawson Creek and Chetwynd, Puerto Rico, Mexican and Brazilian states), well-known
towns of many countries at dates of their history, and towns drawn at random (fixed seed) from
the atlas source, most from the countries astrologers use most, at dates from 1850 to 2030.
A date is noon of a day at least three days from any change of the town's zone or its number's;
the dates of the program's own historic rules (Switzerland before 1894, France 1940-1942) and
uninhabited periods are left out. The offsets themselves are not here: the build computes them
from the system's time-zone data.

    python3 choisir_decalages.py ../../../datagen/geo/villes.tsv ../../../datagen/pays/Pays.tsv \
        > decalages_villes.tsv
"""
import datetime as dt
import random
import sys
import zoneinfo

villes_tsv, pays_tsv = sys.argv[1], sys.argv[2]
liens = {}
for l in open('/usr/share/zoneinfo/tzdata.zi'):
    if l.startswith('L '):
        _, a, b = l.split()
        liens[b] = a
zones_pays = {}
for l in open('/usr/share/zoneinfo/zone.tab'):
    if l.startswith('#'):
        continue
    c = l.rstrip('\n').split('\t')
    zones_pays.setdefault(c[0], set()).add(c[2])


def canonique(z):
    for _ in range(8):
        z = liens.get(z, z)
    return z


zone_numero = {}
for l in list(open(pays_tsv, encoding='utf-8'))[1:]:
    c = l.rstrip('\n').split('\t')
    zone_numero[int(c[0])] = c[3]
villes = []
for l in list(open(villes_tsv, encoding='utf-8'))[1:]:
    c = l.rstrip('\n').split('\t')
    n = int(c[0])
    zone = c[9]
    if canonique(zone) != canonique(zone_numero[n]) and zone not in zones_pays.get(c[3], ()) \
            and canonique(zone) not in zones_pays.get(c[3], ()):
        zone = zone_numero[n]   # across a border: the number's zone
    villes.append({'n': n, 'nom': c[1], 'iso': c[3], 'lat': c[5], 'lon': c[6], 'pop': int(c[7]), 'zone': zone})


def sure(v, jour):
    """Noon of that day is three days or more from any change of the town's or number's zone."""
    if v['n'] in (9048, 9049):
        return False
    if v['n'] == 9172 and jour < dt.date(1894, 6, 2):
        return False
    if v['n'] == 9076 and dt.date(1940, 5, 1) <= jour <= dt.date(1942, 3, 20):
        return False
    for z in {v['zone'], zone_numero[v['n']]}:
        tz = zoneinfo.ZoneInfo(z)
        decalages = set()
        for d in range(-3, 4):
            t = dt.datetime.combine(jour + dt.timedelta(days=d), dt.time(12), tz)
            if t.tzname() == '-00':
                return False
            decalages.add(t.utcoffset())
        if len(decalages) > 1:
            return False
    return True


def trouver(iso, nom, n=None):
    c = [v for v in villes if v['iso'] == iso and v['nom'] == nom and (n is None or v['n'] == n)]
    c.sort(key=lambda v: -v['pop'])
    return c[0] if c else None


lignes = []
def ajouter(v, jour):
    if v and sure(v, jour):
        lignes.append((v, jour))


choisies = [
    ('RU', 'Surgut', ['2025-01-15', '1990-07-15', '1925-01-15']),
    ('RU', 'Vladivostok', ['1884-06-15', '1950-01-15', '2012-07-15']),
    ('RU', 'Yakutsk', ['1953-01-15', '2012-07-15']),
    ('RU', 'Moscow', ['1900-01-15', '1935-07-15', '2013-01-15']),
    ('RU', 'Kaliningrad', ['1960-07-15', '2012-01-15']),
    ('RU', 'Samara', ['1995-07-15', '2011-01-15']),
    ('RU', 'Omsk', ['1917-07-15', '2017-01-15']),
    ('RU', 'Novosibirsk', ['2017-01-15']),
    ('RU', 'Magadan', ['2015-07-15']),
    ('RU', 'Yekaterinburg', ['1910-07-15', '1981-07-15']),
    ('RU', 'Chelyabinsk', ['1928-01-15']),
    ('RU', 'Irkutsk', ['1880-01-15', '1990-01-15']),
    ('RU', 'Barnaul', ['2015-01-15']),
    ('RU', 'Volgograd', ['2019-01-15']),
    ('UA', 'Simferopol', ['1990-01-15', '1995-01-15', '1995-07-15', '2016-01-15', '2020-01-15', '2020-07-15']),
    ('UA', 'Sevastopol', ['2016-01-15', '1996-07-15']),
    ('UA', 'Kerch', ['2024-01-15']),
    ('UA', 'Yalta', ['1997-01-15']),
    ('UA', 'Kyiv', ['2020-01-15', '1925-07-15']),
    ('UA', 'Lviv', ['1935-07-15']),
    ('MX', 'Reynosa', ['2023-01-15', '2023-07-15']),
    ('MX', 'Heroica Matamoros', ['2024-07-15']),
    ('MX', 'Nuevo Laredo', ['2022-07-15', '2025-07-15']),
    ('MX', 'Mexico City', ['1925-01-15', '2010-07-15', '2023-07-15']),
    ('MX', 'Guadalajara', ['1990-07-15', '2001-07-15']),
    ('MX', 'Tijuana', ['2021-07-15']),
    ('MX', 'Cancún', ['2016-01-15']),
    ('MX', 'Hermosillo', ['1999-07-15']),
    ('MX', 'Chihuahua', ['2023-01-15']),
    ('MX', 'Ojinaga', ['2023-07-15']),
    ('MX', 'Monterrey', ['1988-07-15']),
    ('CA', 'Dawson Creek', ['1970-01-15', '2020-01-15', '2020-07-15']),
    ('CA', 'Chetwynd', ['2019-01-15', '2019-07-15']),
    ('CA', 'Fort Nelson', ['2016-01-15', '2014-01-15']),
    ('CA', 'Creston', ['1990-07-15']),
    ('CA', 'Vancouver', ['2020-07-15']),
    ('CA', 'Edmonton', ['1950-07-15']),
    ('CA', 'Toronto', ['1900-01-15']),
    ('CA', 'Regina', ['1950-07-15']),
    ('CA', 'Winnipeg', ['1975-07-15']),
    ('PR', 'San Juan', ['1890-01-15', '1944-07-15', '1950-07-15', '1990-07-15', '2025-07-15']),
    ('PR', 'Ponce', ['2010-07-15']),
    ('PR', 'Mayagüez', ['1987-07-15']),
    ('ID', 'Jayapura', ['1920-01-15', '1950-07-15', '2000-01-15']),
    ('ID', 'Ambon', ['1930-01-15', '2000-07-15']),
    ('ID', 'Ternate', ['2010-07-15']),
    ('ID', 'Sorong', ['1980-01-15']),
    ('ID', 'Jakarta', ['1930-01-15', '1970-01-15']),
    ('ID', 'Makassar', ['1920-01-15']),
    ('ID', 'Pontianak', ['1975-01-15']),
    ('BR', 'São Paulo', ['1990-01-15', '2025-01-15', '1912-01-15']),
    ('BR', 'Rio de Janeiro', ['1965-01-15']),
    ('BR', 'Manaus', ['1990-01-15']),
    ('BR', 'Brasília', ['2010-01-15']),
    ('BR', 'Recife', ['2000-01-15']),
    ('BR', 'Porto Alegre', ['2018-01-15']),
    ('AR', 'Buenos Aires', ['2000-01-15', '1920-01-15']),
    ('AR', 'Córdoba', ['1991-01-15']),
    ('AR', 'Mendoza', ['1990-07-15']),
    ('AR', 'San Luis', ['2009-01-15']),
    ('US', 'Indianapolis', ['1990-07-15', '2010-07-15']),
    ('US', 'Phoenix', ['2020-07-15']),
    ('US', 'Honolulu', ['1950-01-15']),
    ('US', 'Chicago', ['1880-01-15', '1970-07-15']),
    ('US', 'New York City', ['1900-07-15', '2024-07-15']),
    ('US', 'Los Angeles', ['1960-07-15']),
    ('US', 'Detroit', ['1970-07-15']),
    ('US', 'Juneau', ['1985-07-15']),
    ('DE', 'Berlin', ['1945-07-15', '1890-07-15']),
    ('FR', 'Paris', ['1920-07-15', '1975-01-15']),
    ('FR', 'Nice', ['1885-07-15']),
    ('GB', 'London', ['1970-01-15', '1941-07-15']),
    ('IT', 'Rome', ['1967-07-15']),
    ('ES', 'Madrid', ['1938-07-15']),
    ('CH', 'Zürich', ['1950-07-15']),
    ('NL', 'Amsterdam', ['1930-07-15']),
    ('BE', 'Brussels', ['1925-07-15']),
    ('AU', 'Broken Hill', ['1990-01-15']),
    ('AU', 'Sydney', ['2000-01-15']),
    ('AU', 'Perth', ['2008-01-15']),
    ('AU', 'Adelaide', ['1899-01-15']),
    ('AU', 'Eucla', ['2020-01-15']),
    ('NZ', 'Auckland', ['1930-01-15']),
    ('IN', 'Mumbai', ['1940-01-15']),
    ('CN', 'Shanghai', ['1988-07-15']),
    ('CN', 'Ürümqi', ['1985-07-15']),
    ('JP', 'Tokyo', ['1950-07-15']),
    ('KZ', 'Almaty', ['2025-01-15']),
    ('KZ', 'Oral', ['1995-07-15']),
    ('TR', 'Istanbul', ['2018-01-15']),
    ('EG', 'Cairo', ['2024-07-15']),
    ('ZA', 'Johannesburg', ['1943-07-15']),
]
for iso, nom, dates in choisies:
    v = trouver(iso, nom)
    if not v:
        sys.stderr.write('not found: %s %s\n' % (iso, nom))
        continue
    for d in dates:
        ajouter(v, dt.date.fromisoformat(d))

hasard = random.Random(15)
frequents = {'FR', 'DE', 'IT', 'ES', 'GB', 'US', 'CA', 'BR', 'MX', 'AR', 'RU', 'AU', 'CH', 'BE', 'NL', 'PT', 'AT'}
parmi_frequents = [v for v in villes if v['iso'] in frequents]
autres = [v for v in villes if v['iso'] not in frequents]
debut, fin = dt.date(1850, 1, 1).toordinal(), dt.date(2030, 12, 31).toordinal()
tirees = 0
while tirees < 260:
    v = hasard.choice(parmi_frequents if hasard.random() < 0.6 else autres)
    jour = dt.date.fromordinal(hasard.randint(debut, fin))
    avant = len(lignes)
    ajouter(v, jour)
    tirees += len(lignes) - avant

print('numero\tnom\tlat\tlon\tzone\tdate')
for v, jour in lignes:
    print('%d\t%s\t%s\t%s\t%s\t%s' % (v['n'], v['nom'], v['lat'], v['lon'], v['zone'], jour.isoformat()))
sys.stderr.write('%d pairs\n' % len(lignes))
