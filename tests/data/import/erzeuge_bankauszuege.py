#!/usr/bin/env python3
"""Writes the corpus of bank statements (invented rows) in the layouts of five kinds of German
bank exports, each with its expected bookings (<file>.erwartet): "B;line;YYYYMMDD;amount;text"
for a booked row, "R;line" for a row the import refuses, "K;line" for a header or footer line
that must become an error record. Run it from this folder; the output is deterministic."""
import random

rnd = random.Random(46)

PAYEES = ["Bäckerei Müller", "Stadtwerke Süd", "Großmarkt Köhler", "Apotheke am Schloß", "Jörg Weiß",
          "Zahnärztin Dr. Öztürk", "Bücherstube Lüneburg", "Gärtnerei Fröhlich", "Mieterverein Nürnberg",
          "Tankstelle Übersee", "Café Kränzle", "Fußballverein 1899 e.V."]
PURPOSES = [
    "Brötchen; Kaffee",
    "Abschlag März; Vertrag 4711",
    'Rechnung "Müller & Söhne" Nr. 12',
    "Miete März; Whg. 3 OG",
    "Erstattung Überzahlung",
    'Beitrag "Förderkreis"; Jahr 2026',
    "SEPA-Lastschrift; Mandat M-0815; Gläubiger DE98ZZZ09999999999",
    "Gehalt März 2026",
    "Rückzahlung Kaution; Schlüssel übergeben",
    "Einkauf Lebensmittel; Ä-Ö-Ü-Test",
    "Überweisung an Jörg; \"Geburtstag\"",
    "Kartenzahlung 14:32 Uhr",
]

def buchungen(n, monat=2, jahr=2024):
    rows = []
    for i in range(n):
        tag = 1 + (i * 28) // n
        cents = rnd.choice([350, 8500, 123456, 1999, 250000, 4, 99999, 4500, 120000, 7250])
        credit = rnd.random() < 0.3
        betrag = cents if credit else -cents
        rows.append({"datum": (jahr, monat, tag), "betrag": betrag,
                     "payee": rnd.choice(PAYEES), "text": rnd.choice(PURPOSES)})
    return rows

def de_betrag(cents, tausender=True, vorzeichen=True):
    neg = cents < 0
    c = abs(cents)
    ganz, rest = divmod(c, 100)
    g = f"{ganz:,}".replace(",", ".") if tausender else str(ganz)
    t = f"{g},{rest:02d}"
    return ("-" if neg and vorzeichen else "") + t

def datum(d, kurz=False):
    j, m, t = d
    return f"{t:02d}.{m:02d}.{j % 100:02d}" if kurz else f"{t:02d}.{m:02d}.{j}"

def q(text):
    return '"' + text.replace('"', '""') + '"'

def erwartet(b, zeile):
    j, m, t = b["datum"]
    return f"B;{zeile};{j}{m:02d}{t:02d};{b['betrag'] / 100:.2f};{b['text']}"

def schreibe(name, zeilen, erw, kodierung, ende="\r\n", bom=False):
    data = ende.join(zeilen) + ende
    raw = data.encode(kodierung)
    if bom:
        raw = b"\xef\xbb\xbf" + raw
    with open(name, "wb") as f:
        f.write(raw)
    with open(name + ".erwartet", "w", encoding="utf-8") as f:
        f.write("\n".join(erw) + "\n")

# A savings bank's CSV-CAMT: every field quoted, two-digit years, Windows-1252.
def sparbank():
    kopf = ["Auftragskonto", "Buchungstag", "Valutadatum", "Buchungstext", "Verwendungszweck", "Glaeubiger ID",
            "Mandatsreferenz", "Kundenreferenz (End-to-End)", "Sammlerreferenz", "Lastschrift Ursprungsbetrag",
            "Auslagenersatz Ruecklastschrift", "Beguenstigter/Zahlungspflichtiger", "Kontonummer/IBAN",
            "BIC (SWIFT-Code)", "Betrag", "Waehrung", "Info"]
    zeilen = [";".join(q(k) for k in kopf)]
    erw = ["K;1"]
    for b in buchungen(30):
        art = "GUTSCHR. UEBERW." if b["betrag"] > 0 else "FOLGELASTSCHRIFT"
        f = ["DE12500105170648489890", datum(b["datum"], True), datum(b["datum"], True), art, b["text"],
             "DE98ZZZ09999999999", "M-0815", "NOTPROVIDED", "", "", "", b["payee"], "DE02120300000000202051",
             "BYLADEM1001", de_betrag(b["betrag"], tausender=False), "EUR", "Umsatz gebucht"]
        zeilen.append(";".join(q(x) for x in f))
        erw.append(erwartet(b, len(zeilen)))
    schreibe("sparbank_camt.csv", zeilen, erw, "cp1252")

# A direct bank's giro export: UTF-8 without byte order mark, header lines above the columns.
def direktbank():
    zeilen = ['"Girokonto";"DE02120300000000202051"', '""',
              '"Kontostand vom 29.02.2024:";"12.345,67 €"', '""',
              ";".join(q(k) for k in ["Buchungsdatum", "Wertstellung", "Status", "Zahlungspflichtige*r",
                                       "Zahlungsempfänger*in", "Verwendungszweck", "Umsatztyp", "IBAN",
                                       "Betrag (€)", "Gläubiger-ID", "Mandatsreferenz", "Kundenreferenz"])]
    erw = ["K;1", "K;2", "K;3", "K;4", "K;5"]
    for b in buchungen(30):
        eingang = b["betrag"] > 0
        f = [datum(b["datum"], True), datum(b["datum"], True), "Gebucht",
             b["payee"] if eingang else "Erika Mustermann", "Erika Mustermann" if eingang else b["payee"],
             b["text"], "Eingang" if eingang else "Ausgang", "DE89370400440532013000", de_betrag(b["betrag"]),
             "", "", ""]
        zeilen.append(";".join(q(x) for x in f))
        erw.append(erwartet(b, len(zeilen)))
    schreibe("direktbank_giro.csv", zeilen, erw, "utf-8")

# A large private bank: header and footer lines, separate debit and credit columns,
# Windows-1252, fields quoted only where they hold a separator.
def privatbank():
    zeilen = ["Umsätze Girokonto;Zeitraum: 01.02.2024 - 29.02.2024", "",
              "Alter Kontostand;;;;1.000,00;EUR", "",
              "Buchungstag;Wert;Umsatzart;Begünstigter / Auftraggeber;Verwendungszweck;IBAN;BIC;Kundenreferenz;"
              "Mandatsreferenz ;Gläubiger ID;Fremde Gebühren;Betrag;Abweichender Empfänger;Anzahl der Aufträge;"
              "Anzahl der Schecks;Soll;Haben;Währung"]
    erw = ["K;1", "K;3", "K;5"]
    for b in buchungen(30):
        text = q(b["text"]) if (";" in b["text"] or '"' in b["text"]) else b["text"]
        soll = de_betrag(b["betrag"]) if b["betrag"] < 0 else ""
        haben = de_betrag(b["betrag"]) if b["betrag"] > 0 else ""
        f = [datum(b["datum"]), datum(b["datum"]), "SEPA-Überweisung" if b["betrag"] > 0 else "SEPA-Lastschrift",
             b["payee"], text, "DE89370400440532013000", "COBADEFFXXX", "", "", "", "", "", "", "", "",
             soll, haben, "EUR"]
        zeilen.append(";".join(f))
        # The format takes the debit column as the amount: a credit line has none and is refused.
        erw.append(erwartet(b, len(zeilen)) if b["betrag"] < 0 else f"R;{len(zeilen)}")
    zeilen.append("Kontostand;29.02.2024;;;2.345,67;EUR")
    erw.append(f"K;{len(zeilen)}")
    schreibe("privatbank_soll_haben.csv", zeilen, erw, "cp1252")

# A cooperative bank: UTF-8 with byte order mark, signed amounts, a balance after each row.
def genossenschaftsbank():
    kopf = ["Bezeichnung Auftragskonto", "IBAN Auftragskonto", "BIC Auftragskonto", "Bankname Auftragskonto",
            "Buchungstag", "Valutadatum", "Name Zahlungsbeteiligter", "IBAN Zahlungsbeteiligter",
            "BIC (SWIFT-Code) Zahlungsbeteiligter", "Buchungstext", "Verwendungszweck", "Betrag", "Waehrung",
            "Saldo nach Buchung", "Bemerkung", "Kategorie", "Steuerrelevant", "Glaeubiger ID", "Mandatsreferenz"]
    zeilen = [";".join(kopf)]
    erw = ["K;1"]
    saldo = 500000
    for b in buchungen(30):
        saldo += b["betrag"]
        text = q(b["text"]) if (";" in b["text"] or '"' in b["text"]) else b["text"]
        f = ["Girokonto", "DE02120300000000202051", "GENODEF1XXX", "Genossenschaftsbank Süd", datum(b["datum"]),
             datum(b["datum"]), b["payee"], "DE89370400440532013000", "COBADEFFXXX",
             "Gutschrift" if b["betrag"] > 0 else "Basislastschrift", text, de_betrag(b["betrag"]), "EUR",
             de_betrag(saldo), "", "Sonstiges", "", "", ""]
        zeilen.append(";".join(f))
        erw.append(erwartet(b, len(zeilen)))
    schreibe("genossenschaftsbank.csv", zeilen, erw, "utf-8", bom=True)

# A credit card statement: header block, quoted fields with a closing ";", Windows-1252.
def kreditkarte():
    zeilen = ['"Kreditkarte:";"4930 **** **** 1234";', '"";', '"Von:";"01.02.2024";', '"Bis:";"29.02.2024";',
              '"Saldo:";"-456,78 EUR";', '"Datum:";"29.02.2024";', '"";',
              '"Umsatz abgerechnet und nicht im Saldo enthalten";"Wertstellung";"Belegdatum";"Beschreibung";'
              '"Betrag (EUR)";"Ursprünglicher Betrag";']
    erw = ["K;1", "K;2", "K;3", "K;4", "K;5", "K;6", "K;7", "K;8"]
    for b in buchungen(30):
        f = ["Ja", datum(b["datum"]), datum(b["datum"]), b["payee"] + " " + b["text"], de_betrag(b["betrag"]), ""]
        zeilen.append(";".join(q(x) for x in f) + ";")
        e = dict(b)
        e["text"] = b["payee"] + " " + b["text"]
        erw.append(erwartet(e, len(zeilen)))
    schreibe("kreditkarte.csv", zeilen, erw, "cp1252")

for f in (sparbank, direktbank, privatbank, genossenschaftsbank, kreditkarte):
    f()
