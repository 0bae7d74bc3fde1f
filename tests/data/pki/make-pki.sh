#!/bin/sh
# Remakes the test certificates in this folder: sh tests/data/pki/make-pki.sh
# The tests read the committed files and never run this. Everything is valid for 100 years
# except expired.pem and expired-client.pem, whose dates are fixed in the past.
set -eu
cd "$(dirname "$0")"
DAYS=36500
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

rsa() { openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$1" 2>/dev/null; }

# ca NAME CN: a self-signed CA
ca() {
    rsa "$1.key"
    openssl req -x509 -new -key "$1.key" -sha256 -days $DAYS -subj "/CN=$2" \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
        -out "$1.pem"
}

# leaf NAME CA CN USAGE [SAN]: a certificate signed by CA
leaf() {
    [ -f "$1.key" ] || rsa "$1.key"
    openssl req -new -key "$1.key" -subj "/CN=$3" -out "$TMP/$1.csr"
    {
        echo "basicConstraints=CA:FALSE"
        echo "extendedKeyUsage=$4"
        [ -n "${5:-}" ] && echo "subjectAltName=$5"
    } >"$TMP/$1.ext"
    openssl x509 -req -in "$TMP/$1.csr" -CA "$2.pem" -CAkey "$2.key" -CAcreateserial \
        -CAserial "$TMP/$2.srl" -days $DAYS -sha256 -extfile "$TMP/$1.ext" -out "$1.pem" 2>/dev/null
}

ca ca "Quorin Test CA"
ca oldca "Quorin Test Previous CA"
ca otherca "Unrelated Test CA"

leaf client ca "quorin client" clientAuth
leaf oldclient oldca "quorin previous client" clientAuth
leaf otherclient otherca "unrelated client" clientAuth
# A name that matches no address: the host-name mismatch the rule accepts.
leaf device ca "device.invalid" serverAuth
leaf device-san ca "device-san.invalid" serverAuth "IP:127.0.0.1,IP:::1"
leaf olddevice oldca "device.invalid" serverAuth
leaf otherdevice otherca "device.invalid" serverAuth

# The server certificate the tool installs on devices: self-signed.
rsa svrcert.key
openssl req -x509 -new -key svrcert.key -sha256 -days $DAYS -subj "/CN=device.invalid" \
    -out svrcert.pem
# Same name, other key.
rsa lookalike.key
openssl req -x509 -new -key lookalike.key -sha256 -days $DAYS -subj "/CN=device.invalid" \
    -out lookalike.pem

# Expired: signed by the CA with fixed dates in 2001.
rsa expired.key
openssl req -new -key expired.key -subj "/CN=device.invalid" -out "$TMP/expired.csr"
mkdir -p "$TMP/db"
: >"$TMP/db/index.txt"
echo 1000 >"$TMP/db/serial"
cat >"$TMP/ca.cnf" <<CNF
[ca]
default_ca = test
[test]
database = $TMP/db/index.txt
serial = $TMP/db/serial
new_certs_dir = $TMP/db
default_md = sha256
policy = any
unique_subject = no
[any]
commonName = supplied
[ext]
basicConstraints = CA:FALSE
extendedKeyUsage = serverAuth
CNF
openssl ca -batch -config "$TMP/ca.cnf" -cert ca.pem -keyfile ca.key -in "$TMP/expired.csr" \
    -startdate 20010101000000Z -enddate 20020101000000Z -extensions ext -notext \
    -out expired.pem 2>/dev/null

# An expired client certificate of the CA, which a device refuses.
rsa expired-client.key
openssl req -new -key expired-client.key -subj "/CN=expired client" -out "$TMP/expired-client.csr"
cat >>"$TMP/ca.cnf" <<CNF
[clientext]
basicConstraints = CA:FALSE
extendedKeyUsage = clientAuth
CNF
openssl ca -batch -config "$TMP/ca.cnf" -cert ca.pem -keyfile ca.key \
    -in "$TMP/expired-client.csr" -startdate 20010101000000Z -enddate 20020101000000Z \
    -extensions clientext -notext -out expired-client.pem 2>/dev/null

# A client certificate with an EC key, which the tool does not take.
openssl genpkey -algorithm EC -pkeyopt ec_paramgen_curve:P-256 -out ec-client.key
leaf ec-client ca "quorin ec client" clientAuth

printf 'This is not a PEM file.\n' >notpem.pem
