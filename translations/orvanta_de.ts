<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>Die Suchadresse muss mit http:// oder https:// beginnen.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>Die Startseite muss mit http:// oder https:// beginnen.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>Die Suchadresse darf keine Leerzeichen, Anführungszeichen oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>Die Startseite darf keine Leerzeichen, Anführungszeichen oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>Die Suchadresse ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>Die Startseite ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>Der Dienst braucht einen Namen.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>Der Name darf keine Zeilenumbrüche oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>Der Dienst braucht eine Suchadresse oder eine Startseite.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>Die Suchadresse hat keine Stelle für das Stichwort (SEARCH_WORD, {searchTerms} oder %s): Sie wird nur als Startseite behalten.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>Die Suchadresse hat keinen gültigen Hostnamen.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>Die Startseite hat keinen gültigen Hostnamen.</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Die Suchadresse verlangt „{%1}“, das nicht bekannt ist.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>Die Datei ist größer als %1 KiB.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>Die Datei deklariert einen Dokumenttyp, den eine OpenSearch-Beschreibung nicht braucht.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>Die Datei ist keine OpenSearch-Beschreibung.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Die Datei ist kein wohlgeformtes XML (Zeile %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>Die Beschreibung nennt keinen Namen (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Die Beschreibung sucht nur per POST, was einem Browser nicht als Adresse übergeben werden kann.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>Die Beschreibung hat keine Suchadresse für Webseiten (eine Url vom Typ text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>Die Suchadresse hat keine Stelle für das Stichwort ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>Die Datei ist weder eine OpenSearch-Beschreibung noch ein Web-Kürzel (ein Desktop-Eintrag mit Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>Die Query des Kürzels hat keine Stelle für das Stichwort (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: „%2“ ist schon vorhanden; unverändert gelassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>„%1“ hat keine Suchadresse; eine OpenSearch-Beschreibung braucht eine.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Der Zeichensatz „%1“ ist nicht bekannt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>„%1“ zerlegt das Stichwort in Wörter (Verweise eines Web-Kürzels), was eine OpenSearch-Beschreibung nicht ausdrücken kann.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Schreiben nach %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>für Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Fragen? Anmerkungen? Vorschläge? Fehlerberichte?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>Schreiben Sie uns einfach.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Die neueste Version gibt es hier:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Suchen öffnen &amp;in:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Alle Suchen eines Doppelklicks in &amp;einem neuen Fenster öffnen</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Suchen in einem &amp;privaten Fenster öffnen</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Aus einem Browser oder dem Desktop importieren</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Aus:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Browser oder Web-Kürzel</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Zur &amp;Kategorie hinzufügen:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Neues Stichwort eingeben</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Bitte geben Sie Ihr Suchwort ein.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Mehrere Wörter mit Leerzeichen trennen.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Finden Sie alles mit dieser Software.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Finden Sie Ihre Lieblingsseiten</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Finden Sie schöne Bilder</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Finden Sie die neuesten Nachrichten</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Finden Sie Personen</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Finden Sie Musik und MP3s</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Finden Sie leistungsfähige Software</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Das Beste</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Wählen Sie eine Suchmaschine und doppelklicken Sie mit der linken Maustaste, oder klicken Sie rechts für das Kontextmenü</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>&amp;Banner anzeigen</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Dienste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Neues Stichwort</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Weitere Produkte</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;E-Mail senden</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>OV-&amp;Hilfe	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>&amp;Info über OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>&amp;URL öffnen</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Seiten</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>Nach&amp;richten</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>&amp;Personen</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>S&amp;oftware</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (leer)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (leer)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (leer)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (leer)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (leer)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (leer)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (leer)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (leer)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (leer)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Finden Sie Ihre Lieblingsseiten</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (leer)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Leer)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>Bro&amp;wser...</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>Such&amp;adresse:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Suchadresse</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>&amp;Startseite:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>leer: die Wurzel der Website</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Bild:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>leer: ein Monogramm des Namens</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ausblenden</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>&amp;Standardliste wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>„%1“ ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Einblenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>„%1“ ist schon unter den Diensten der Kategorie %2. Ersetzen?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Neuer Dienst</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Dienste importieren</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>OpenSearch-Beschreibungen und Web-Kürzel (*.xml *.desktop);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Die eigenen Dienste welcher Kategorien exportieren?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Dienste exportieren nach</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
</context>
</TS>
