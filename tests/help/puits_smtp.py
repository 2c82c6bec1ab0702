#!/usr/bin/env python3
"""A small SMTP sink for the e-mail tests, on 127.0.0.1: STARTTLS (unless --sans-tls), then AUTH
PLAIN or LOGIN with one account, then one message at a time written to --sortie (one file per
message, numbered). The port it listens on is printed on the first line of its output.
What the client sent before TLS is written to --journal, so that a test sees that no password
travelled in clear."""
import argparse, asyncio, base64, ssl, sys

def main():
    p = argparse.ArgumentParser()
    p.add_argument('--certificat'); p.add_argument('--cle')
    p.add_argument('--utilisateur', required=True); p.add_argument('--mot-de-passe', required=True)
    p.add_argument('--sortie', required=True); p.add_argument('--journal', required=True)
    p.add_argument('--sans-tls', action='store_true')
    a = p.parse_args()
    contexte = None
    if not a.sans_tls:
        contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        contexte.load_cert_chain(a.certificat, a.cle)
    compteur = [0]

    async def client(lecteur, ecrivain):
        tls = False
        authentifie = False
        async def dire(ligne):
            ecrivain.write(ligne.encode() + b'\r\n'); await ecrivain.drain()
        async def lire():
            ligne = await lecteur.readline()
            if not tls:
                with open(a.journal, 'ab') as j: j.write(ligne)
            return ligne.decode('utf-8', 'replace').rstrip('\r\n')
        await dire('220 localhost ESMTP sink')
        while True:
            ligne = await lire()
            if not ligne and lecteur.at_eof(): break
            verbe = ligne[:4].upper()
            if verbe in ('EHLO', 'HELO'):
                if contexte and not tls:
                    await dire('250-localhost'); await dire('250 STARTTLS')
                else:
                    await dire('250-localhost'); await dire('250 AUTH PLAIN LOGIN')
            elif verbe == 'STAR' and contexte and not tls:
                await dire('220 ready')
                await ecrivain.start_tls(contexte)
                tls = True
            elif verbe == 'AUTH':
                parties = ligne.split()
                if not tls and contexte is not None:
                    await dire('530 TLS first'); continue
                if parties[1].upper() == 'PLAIN':
                    if len(parties) > 2: donnee = parties[2]
                    else:
                        await dire('334 '); donnee = await lire()
                    champs = base64.b64decode(donnee).split(b'\0')
                    u, m = champs[-2].decode(), champs[-1].decode()
                else:
                    if len(parties) > 2: u = base64.b64decode(parties[2]).decode()
                    else:
                        await dire('334 VXNlcm5hbWU6'); u = base64.b64decode(await lire()).decode()
                    await dire('334 UGFzc3dvcmQ6'); m = base64.b64decode(await lire()).decode()
                if u == a.utilisateur and m == a.mot_de_passe:
                    authentifie = True; await dire('235 ok')
                else:
                    await dire('535 authentication failed')
            elif verbe == 'MAIL':
                await dire('250 ok' if authentifie else '530 authentication required')
            elif verbe == 'RCPT':
                await dire('250 ok')
            elif verbe == 'DATA':
                await dire('354 go')
                lignes = []
                while True:
                    l = await lecteur.readline()
                    if l in (b'.\r\n', b'.\n', b''): break
                    if l.startswith(b'..'): l = l[1:]
                    lignes.append(l)
                compteur[0] += 1
                with open('%s.%d' % (a.sortie, compteur[0]), 'wb') as f: f.write(b''.join(lignes))
                await dire('250 queued')
            elif verbe == 'QUIT':
                await dire('221 bye'); break
            elif verbe == 'RSET' or verbe == 'NOOP':
                await dire('250 ok')
            else:
                await dire('502 unknown')
        ecrivain.close()

    async def demarrer():
        serveur = await asyncio.start_server(client, '127.0.0.1', 0)
        print(serveur.sockets[0].getsockname()[1], flush=True)
        async with serveur: await serveur.serve_forever()

    asyncio.run(demarrer())

if __name__ == '__main__':
    main()
