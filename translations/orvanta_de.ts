<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Er kann nicht gestartet werden: Der Pfad seines Programms, %1, enthält das Zeichen %2, das Orvanta nicht unverändert übergeben kann.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>Das in Optionen, Browser gewählte Programm (%1) öffnet keine Webadressen. Suchen öffnen sich im Standardbrowser des Desktops.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>Der unter Optionen, Browser gewählte Browser (%1) ist nicht mehr installiert. Suchen öffnen sich im Standardbrowser des Desktops.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta kennt kein privates Fenster dieses Browsers, daher wurde nichts geöffnet: Ein normales Fenster würde die Suchen im Verlauf des Browsers behalten.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta kennt die Befehlszeile dieses Browsers nicht und verlangt daher nichts außer der Adresse.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Browser der Familie %1 nehmen keine Adressen gemeinsam in einem neuen Fenster an.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>Browser der Familie %1 haben kein privates Fenster.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Es wurde kein Browser gefunden, daher wurde nichts geöffnet.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Suchen öffnen sich im nächsten Browser, den der Desktop anbietet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>Die Datei der Standardprogramme des Desktops %1 ist zu groß zum Lesen. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>Der Browser %1 des Desktops lässt sich nicht starten: Der Pfad seines Programms, %2, enthält das Zeichen %3, das Orvanta nicht unverändert übergeben kann.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>Die Suchadresse hat keine Stelle für das Stichwort.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>In Firefox eingebaut, keine Adresse gespeichert.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Es ist keine Suchadresse gespeichert.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Der Zeichensatz „%1“ ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Die Suchmaschine sucht nur per POST, was sich einem Browser nicht als Adresse übergeben lässt.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Es ist keine Suchadresse für Webseiten gespeichert.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>Die Datei ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>Die Datenbank lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>Die Datenbank lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>Die Datenbank enthält keine Suchmaschinen (keine Tabelle keywords): Sie ist nicht die Web Data eines Browsers.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>Das Lesen der Datenbank dauert zu lange.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>Die Datei ist keine mozLz4-Datei.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>Die Datei ergibt entpackt mehr als %1 MiB.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>Die Datei ist beschädigt (ihre LZ4-Daten lassen sich nicht entpacken).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>Die Sucheinstellungen sind kein gültiges JSON (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>Die Sucheinstellungen führen keine Suchmaschinen auf.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Der Name ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>Das Stichwort ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>Die Suchadresse ist länger als %1 Zeichen.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>Die Datenbank berechnet ihre Suchmaschinen, statt sie zu speichern: Sie ist nicht die Web Data eines Browsers.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>%1 weitere Suchmaschinen wurden ausgelassen: Höchstens %2 werden gelesen.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>Das Protokoll lässt sich nicht nachspielen: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>Der Browser hält noch Änderungen an seinen Suchmaschinen in %1, die nicht aufgeführt sind: %2 Schließen Sie den Browser und lassen Sie seine Suchmaschinen erneut auflisten, um alle zu importieren.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>In %1 lässt sich keine Kopie anlegen.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Alle Suchmaschinen</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Alle Bildersuchmaschinen</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Alle Nachrichtensuchmaschinen</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Alle Personensuchmaschinen</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Alle MP3-Suchmaschinen</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Alle Software-Suchmaschinen</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: Diese Suche wurde %2 eingestellt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 ist kein Fenstermodul von Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 gehört zu einer anderen Version von Orvanta (Fensterstart %2, dieses Programm braucht %3); installieren Sie das Programm und sein Fenstermodul aus demselben Build</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>zu viele Dateien, um sie auf einmal zu importieren</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Zu einer Kategorie wechseln: %1 (Groß- und Kleinschreibung beliebig) oder 1 bis %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>unbekannte Kategorie „%1“; verwenden Sie %2 oder 1 bis %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Jeden Dienst der Kategorie durchsuchen, mit dem angegebenen Stichwort oder sonst dem aktuellen (Startseiten, wenn es keines gibt).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Mit --search nur den Dienst dieses Namens in der Kategorie durchsuchen (der Name, wie ihn sein Logo oder der Dialog Dienste zeigt).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Mit --search: die Suchen in einem privaten Fenster des Browsers öffnen, das keinen Verlauf davon behält.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Das Fenster nach vorn holen, auch zurück aus dem Infobereich.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Suchdienste aus den als Argumente angegebenen Dateien (OpenSearch-Beschreibungen, .desktop-Dateien von Web-Kürzeln) in die Kategorie von --category importieren, oder in die erfragte.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Aufruf: orvanta [Optionen] [Stichwort]
        orvanta --import [--category &lt;name|n&gt;] Datei...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Startet eine Websuche auf vielen Suchdiensten zugleich.
Mit Optionen übernimmt ein Orvanta, das schon mit denselben Einstellungen
läuft, den Auftrag und kommt nach vorn; kein zweites Fenster öffnet sich.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Kommt zu den Stichwörtern der Kategorie, wie mit „Neues Stichwort“, und wird das aktuelle Stichwort.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>sie ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>„%1“ lässt sich nicht importieren: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>das Stichwort ist leer</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>das Stichwort ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>das Stichwort darf keine Zeilenumbrüche oder andere Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>kein Dienst kann „%1“ heißen</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>das Argument „%1“ ist kein gültiger Text in der Kodierung der Locale</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>Qt-Optionen werden nicht angenommen: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Siehe orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service gehört zu --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private gehört zu --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import braucht mindestens eine Datei</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import und --search gehören in zwei getrennte Starts</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>die Datei „%1“ lässt sich nicht importieren</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>nur ein Stichwort; setzen Sie ein Stichwort aus mehreren Wörtern in Anführungszeichen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>kein Dienst hat das Kürzel oder den Namen „%1“</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>das Stichwort enthält ein halbes Zeichen (ein einzelnes Surrogat), das sich nicht speichern lässt</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>%1 (%2) nach %3 durchsuchen</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Ein Dienst aus %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Keine Dienste</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 Dienst: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 Dienste: %2 und %3 weitere</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 Dienste: %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>%1 nach %2 durchsuchen</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 ist belegt</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Durchsucht die ausgewählten Dienste, wie ein Doppelklick</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Web-Kürzel</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: %2 Profile wurden ausgelassen; höchstens %3 werden aufgeführt.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>%1 weitere Web-Kürzel in %2 wurden ausgelassen: höchstens %3 eines Ordners werden gelesen.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>Das Bild lässt sich nicht lesen. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>Das Bild lässt sich nicht lesen: Es hat mehr als %1 Millionen Pixel.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Das Bild lässt sich nicht lesen: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei lässt sich nicht lesen: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>Die Datei ist ein Ordner, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>Die Datei ist eine benannte Pipe (FIFO), keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>Die Datei ist ein Socket, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Die Datei ist ein Gerät, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>Die Datei ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>Die Datei ist größer als %1.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>Der Name darf das unsichtbare Zeichen %1 nicht enthalten, das seine Lesart ändert.</translation>
    </message>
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
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>Der Name darf keine doppelten Anführungszeichen (&quot;) enthalten.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>Das Kürzel „%1“ darf nur Buchstaben und Ziffern enthalten.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>Das Kürzel „%1“ wird bereits von %2 (%3) verwendet.</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Die Suchadresse verlangt „{%1}“, das nicht bekannt ist.</translation>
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
    <message>
        <source>The file is not valid %1.</source>
        <translation>Die Datei ist kein gültiges %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>„%1“ enthält Zeichen, die eine OpenSearch-Beschreibung nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>„%1“ ist zu lang für eine OpenSearch-Beschreibung von höchstens %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 Der Dienst wurde ohne dieses Kürzel importiert.</translation>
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
    <message>
        <source>The desktop&apos;s default</source>
        <translation>Standard des Desktops</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>Standard des Desktops (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 Suchmaschine</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n Suchmaschine</numerusform>
            <numerusform>%n Suchmaschinen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n schon vorhanden</numerusform>
            <numerusform>%n schon vorhanden</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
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
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Für diesen Benutzer wurden weder ein Browserprofil noch Web-Kürzel gefunden.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Heutige Dienste</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (schon vorhanden)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>Die heutigen Dienste wurden nicht gefunden: Sie werden mit dem Programm unter share/orvanta/services installiert.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Neues Stichwort</translation>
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
        <source>The settings file %1 is too large to read.</source>
        <translation>Die Einstellungsdatei %1 ist zu groß zum Lesen.</translation>
    </message>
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
    <message>
        <source>Every service below at once</source>
        <translation>Jeder Dienst darunter auf einmal</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Wählen Sie eine Suchmaschine und drücken Sie die Eingabetaste, um sie zu durchsuchen, oder die Menütaste für das Kontextmenü</translation>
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
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Ein anderer Dienst heißt bereits „%1“.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>Kür&amp;zel:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Buchstaben und Ziffern, die nur diesen Dienst bezeichnen, wo immer eine Suche eingegeben wird: „wp sturm“ in der Suche des Desktops. Mehrere durch Kommas trennen.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>leer: keines; mehrere durch Kommas getrennt</translation>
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
    <message>
        <source>Import %1 into %2?</source>
        <translation>%1 in %2 importieren?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>%1 und %2 in %3 importieren?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>%1 und %2 weitere in %3 importieren?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Dienst importieren</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Dienste importieren</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Aus &amp;Dateien...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Aus einem &amp;Browser oder vom Desktop…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, Ihr eigener Dienst</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, ausgeblendet</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Eingebaute Dienste lassen sich nicht ändern oder entfernen; Ausblenden nimmt einen aus den Suchen heraus.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Den ausgewählten Dienst ändern.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Den ausgewählten Dienst entfernen.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Nur Ihre eigenen Dienste lassen sich verschieben; eingebaute behalten ihre Reihenfolge.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Den ausgewählten Dienst nach oben verschieben.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>Der ausgewählte Dienst ist schon der erste Ihrer eigenen.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Den ausgewählten Dienst nach unten verschieben.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>Der ausgewählte Dienst ist schon der letzte.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Den ausgewählten Dienst wieder in die Suchen aufnehmen.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Den ausgewählten Dienst aus den Suchen herausnehmen.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Nur eingebaute Dienste werden ausgeblendet; Ihre eigenen werden entfernt.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Alle ausgeblendeten eingebauten Dienste von %1 wieder einblenden.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Kein eingebauter Dienst von %1 ist ausgeblendet.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Ihre eigenen Dienste als OpenSearch-Beschreibungen schreiben.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 hat keinen eigenen Dienst mit Suchadresse zum Exportieren.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Dienste aus OpenSearch-Beschreibungen oder Web-Kürzel-Dateien hinzufügen.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Dienst bearbeiten</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>„%1“ aus %2 entfernen?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Dienst entfernen</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>„%1“ entfernt.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>„%1“ in %2 importiert.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 Dienste in %2 importiert.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>„%1“ als %2 exportiert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>„%1“ als %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 Dienste nach %2 exportiert: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Ges&amp;chlossene Dienste ausblenden</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>&amp;Heutige Dienste…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, eingestellt</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Jeden Dienst, dessen Suche eingestellt wurde, in allen Kategorien aus den Suchen nehmen.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Jeder Dienst, dessen Suche eingestellt wurde, ist schon ausgeblendet.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>%1 Dienste in %2 Kategorien importiert.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, Kürzel %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>Die Kodierung „%1“ ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>Die Kodierung „%1“ schreibt Buchstaben und Ziffern nicht wie ASCII, was eine Suchadresse braucht.</translation>
    </message>
</context>
</TS>
