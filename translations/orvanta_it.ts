<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Non può essere avviato: il percorso del suo programma, %1, contiene il segno %2, che Orvanta non può passare esattamente.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>Il programma scelto in Opzioni, Browser (%1) non apre indirizzi web. Le ricerche si aprono nel browser predefinito del desktop.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>Il browser scelto in Opzioni, Browser (%1) non è più installato. Le ricerche si aprono nel browser predefinito del desktop.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta non conosce una finestra privata di questo browser, quindi non è stato aperto nulla: una finestra normale conserverebbe le ricerche nella cronologia del browser.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta non conosce la riga di comando di questo browser, quindi non chiede nulla oltre all&apos;indirizzo.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>I browser %1 non accettano più indirizzi insieme in una nuova finestra.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>I browser %1 non hanno una finestra privata.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Nessun browser trovato, quindi non è stato aperto nulla.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Le ricerche si aprono nel browser successivo offerto dal desktop.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>Il file dei programmi predefiniti del desktop %1 è troppo grande per essere letto. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>Il browser %1 del desktop non può essere avviato: il percorso del suo programma, %2, contiene il segno %3, che Orvanta non può passare invariato.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>L&apos;indirizzo di ricerca non ha posto per la parola chiave.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Integrato in Firefox, nessun indirizzo memorizzato.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Nessun indirizzo di ricerca è memorizzato.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Il set di caratteri «%1» non è conosciuto.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Il motore cerca solo tramite POST, che non si può passare a un browser come indirizzo.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Nessun indirizzo di ricerca per pagine web è memorizzato.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>Il file non è un database SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>Impossibile aprire il database.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>Impossibile leggere il database: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>Il database non contiene motori di ricerca (nessuna tabella keywords): non è il Web Data di un browser.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>La lettura del database richiede troppo tempo.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>Il file non è un file mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>Il file decompresso supera %1 MiB.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>Il file è danneggiato (i suoi dati LZ4 non si decomprimono).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>Le impostazioni di ricerca non sono JSON valido (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>Le impostazioni di ricerca non elencano alcun motore.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Il nome supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>La parola chiave supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>L’indirizzo di ricerca supera i %1 caratteri.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>Il database calcola i suoi motori di ricerca invece di memorizzarli: non è il Web Data di un browser.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>Altri %1 motori sono stati tralasciati: se ne leggono al massimo %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Il file è vuoto.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>Il registro non può essere riapplicato: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>Il browser conserva ancora modifiche ai suoi motori in %1, che non sono elencate: %2 Chiudi il browser, poi elenca di nuovo i suoi motori per importarli tutti.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>Non è possibile creare una copia in %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Tutti i motori di ricerca</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Tutti i motori di immagini</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Tutti i motori di notizie</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Tutti i motori di persone</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Tutti i motori MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Tutti i motori di software</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: questa ricerca ha chiuso nel %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 non è un modulo finestra di Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 appartiene a un&apos;altra versione di Orvanta (avvio finestra %2, questo programma richiede %3); installa il programma e il suo modulo finestra dalla stessa compilazione</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>troppi file da importare in una volta</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Passa a una categoria: %1 (maiuscole o minuscole) o da 1 a %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>categoria «%1» sconosciuta; usa %2 o da 1 a %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Cerca in ogni servizio della categoria, con la parola chiave data o altrimenti quella in uso (home page se non ce n&apos;è nessuna).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Con --search, cerca solo nel servizio con quel nome nella categoria (il nome come lo mostrano il suo logo o la finestra Servizi).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Con --search: apri le ricerche in una finestra privata del browser, che non ne conserva la cronologia.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Porta la finestra in primo piano, riportandola dall&apos;area di notifica.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Importa servizi di ricerca dai file dati come argomenti (descrizioni OpenSearch, file .desktop di scorciatoie web) nella categoria di --category, o in quella richiesta.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Uso: orvanta [opzioni] [parola chiave]
     orvanta --import [--category &lt;name|n&gt;] file...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Avvia una ricerca web su molti servizi di ricerca insieme.
Con delle opzioni, un Orvanta già in esecuzione con le stesse impostazioni
prende la richiesta e viene in primo piano; non si apre una seconda finestra.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argomenti:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>parola chiave</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Entra nelle parole chiave della categoria, come fa «Nuova parola chiave», e diventa la parola chiave in uso.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>è un collegamento a nulla</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>non si può leggere (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>impossibile importare «%1»: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>la parola chiave è vuota</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>la parola chiave supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>la parola chiave non può contenere a capo né altri caratteri di controllo</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>nessun servizio può chiamarsi «%1»</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>l&apos;argomento «%1» non è testo valido nella codifica della localizzazione</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>le opzioni di Qt non sono accettate: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Vedi orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service va con --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private va con --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import richiede almeno un file</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import e --search vanno in due avvii separati</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>impossibile importare il file «%1»</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>una sola parola chiave; metti tra virgolette una parola chiave di più parole: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category è indicato più di una volta</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>nessun servizio ha la scorciatoia o il nome «%1»</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>la parola chiave contiene metà di un carattere (un surrogato isolato), che non può essere salvata</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Cerca %3 su %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Un servizio di %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Nessun servizio</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 servizio: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 servizi: %2 e altri %3</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 servizi: %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Cerca %2 in %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 è già occupato</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Cerca nei servizi selezionati, come un doppio clic</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selezionato</numerusform>
            <numerusform>%n selezionati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Scorciatoie web</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: %2 profili sono stati tralasciati; ne vengono elencati al massimo %3.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>Altre %1 scorciatoie web in %2 sono state tralasciate: se ne leggono al massimo %3 per cartella.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>Impossibile leggere l&apos;immagine. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>Impossibile leggere l&apos;immagine: ha più di %1 milioni di pixel.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Impossibile leggere l&apos;immagine: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>Il file è una cartella, non un file normale.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>Il file è una pipe con nome (FIFO), non un file normale.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>Il file è un socket, non un file normale.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Il file è un dispositivo, non un file normale.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>Il file non è un file normale.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>Il file è più grande di %1.</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>Il nome non può contenere il carattere invisibile %1, che ne cambia la lettura.</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>L&apos;indirizzo di ricerca deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>La home page deve iniziare con http:// o https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>L&apos;indirizzo di ricerca non può contenere spazi, virgolette o caratteri di controllo.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>La home page non può contenere spazi, virgolette o caratteri di controllo.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>L&apos;indirizzo di ricerca non è un indirizzo web valido.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>La home page non è un indirizzo web valido.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>Il servizio ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>Il nome non può contenere interruzioni di riga o caratteri di controllo.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>Il servizio ha bisogno di un indirizzo di ricerca o di una home page.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>L&apos;indirizzo di ricerca non ha posto per la parola chiave (SEARCH_WORD, {searchTerms} o %s): sarà tenuto solo come home page.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>L&apos;indirizzo di ricerca non ha un nome host valido.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>La pagina iniziale non ha un nome host valido.</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>Il nome non può contenere virgolette doppie (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>La scorciatoia «%1» può contenere solo lettere e cifre.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>La scorciatoia «%1» è già usata da %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>L&apos;indirizzo di ricerca chiede &quot;{%1}&quot;, che non è noto.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>Il file dichiara un tipo di documento, che a una descrizione OpenSearch non serve.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>Il file non è una descrizione OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Il file non è XML ben formato (riga %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>La descrizione non dà un nome (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>La descrizione cerca solo tramite POST, che non può essere passato a un browser come indirizzo.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>La descrizione non ha un indirizzo di ricerca per pagine web (una Url di tipo text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>L&apos;indirizzo di ricerca non ha posto per la parola chiave ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>Il file non è né una descrizione OpenSearch né una scorciatoia web (una voce desktop con Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>La Query della scorciatoia non ha posto per la parola chiave (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: &quot;%2&quot; è già presente; lasciato com&apos;era.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>&quot;%1&quot; non ha un indirizzo di ricerca; una descrizione OpenSearch ne ha bisogno.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Il set di caratteri «%1» non è conosciuto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>«%1» divide la parola chiave in parole (i riferimenti di una scorciatoia web), cosa che una descrizione OpenSearch non può esprimere.</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>Il file non è %1 valido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>«%1» contiene caratteri che una descrizione OpenSearch non può contenere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>«%1» è troppo lungo per una descrizione OpenSearch di al massimo %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 È stato importato senza questa scorciatoia.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile scrivere in %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>per Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versione 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Domande? Commenti? Suggerimenti? Segnalazioni di errori?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>Non esitate a contattarci.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Scaricate l&apos;ultima versione qui:</translation>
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
        <translation>Apri le ricerche &amp;in:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Apri tutte le ricerche di un doppio clic in &amp;una sola nuova finestra</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Apri le ricerche in una finestra &amp;privata</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>Quello predefinito del desktop</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>Quello predefinito del desktop (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 motore</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n motore</numerusform>
            <numerusform>%n motori</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n già presente</numerusform>
            <numerusform>%n già presenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lettura di %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Importa da un browser o dal desktop</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Browser o scorciatoie web</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Motori di ricerca</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Aggiungi alla &amp;categoria:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Non è stato trovato alcun profilo del browser né alcuna scorciatoia web per questo utente.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Servizi di oggi</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (già presente)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>I servizi di oggi non sono stati trovati: si installano con il programma, in share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Nuova parola chiave</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Inserisci la parola chiave da cercare.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Più parole separate da spazi.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>Il file delle impostazioni %1 è troppo grande per essere letto.</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Trova tutto con questo software.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Trova le tue pagine preferite</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Trova belle immagini</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Trova le ultime notizie</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Trova persone</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Persone</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Trova musica e MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Trova software potente</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Il meglio</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Scegli un motore di ricerca e fai doppio clic con il tasto sinistro, o clic con il tasto destro per il menu contestuale</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Motori di ricerca</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Ricerche</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>Mostra &amp;banner</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Servizi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Nuova parola chiave</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Home page</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Altri prodotti</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Invia e-mail</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>&amp;Guida di OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>Inform&amp;azioni su OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>&amp;Apri URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Pagine</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Immagini</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>N&amp;otizie</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>P&amp;ersone</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>&amp;Software</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (vuoto)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Trova le tue pagine preferite</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (vuoto)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Vuoto)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>B&amp;rowser...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>Tutti i servizi sottostanti insieme</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Scegli un motore di ricerca e premi Invio per cercarvi, o il tasto menu per il menu contestuale</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>Indirizzo di &amp;ricerca:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Indirizzo di ricerca</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>&amp;Home page:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>vuota: la radice del sito</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codifica:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Immagine:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>vuota: un monogramma del nome</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Un altro servizio si chiama già «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>Scorcia&amp;toia:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Lettere e cifre che indicano solo questo servizio ovunque si digiti una ricerca: «wp tempesta» nella ricerca del desktop. Separane più d&apos;uno con virgole.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>vuoto: nessuna; più di una separate da virgole</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Nascondi</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sp&amp;osta su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>Ripristina l&apos;elenco &amp;predefinito</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;sporta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notizie</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Persone</translation>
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
        <translation>&quot;%1&quot; è già presente. Sostituirlo?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>Mos&amp;tra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>&quot;%1&quot; è già tra i servizi di %2. Sostituirlo?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Nuovo servizio</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Importa servizi</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Descrizioni OpenSearch e scorciatoie web (*.xml *.desktop);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Esportare i servizi propri di quali categorie?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Tutte le categorie</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Esporta servizi in</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>Importare %1 in %2?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>Importare %1 e %2 in %3?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>Importare %1 e altri %2 in %3?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importa servizio</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importa servizi</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Da &amp;file...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Da un &amp;browser o dal desktop…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, un tuo servizio</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, nascosto</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>I servizi integrati non si possono modificare né rimuovere; Nascondi ne toglie uno dalle ricerche.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Modifica il servizio selezionato.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Rimuovi il servizio selezionato.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Solo i tuoi servizi si possono spostare; quelli integrati mantengono il loro ordine.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Sposta in su il servizio selezionato.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>Il servizio selezionato è già il primo dei tuoi.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Sposta in giù il servizio selezionato.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>Il servizio selezionato è già l&apos;ultimo.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Riporta il servizio selezionato nelle ricerche.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Togli il servizio selezionato dalle ricerche.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Si nascondono solo i servizi integrati; i tuoi si rimuovono.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Mostra di nuovo tutti i servizi integrati nascosti di %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Nessun servizio integrato di %1 è nascosto.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Scrivi i tuoi servizi come descrizioni OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 non ha nessuno dei tuoi servizi con un indirizzo di ricerca da esportare.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Aggiungi servizi da descrizioni OpenSearch o file di scorciatoie web.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Modifica servizio</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>Rimuovere «%1» da %2?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Rimuovi servizio</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>«%1» rimosso.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>«%1» importato in %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 servizi importati in %2.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>«%1» esportato come %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>«%1» come %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 servizi esportati in %2: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Nascondi servizi c&amp;hiusi</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>Servizi di &amp;oggi…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, chiuso</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Togliere dalle ricerche, in ogni categoria, ogni servizio la cui ricerca ha chiuso.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Tutti i servizi la cui ricerca ha chiuso sono già nascosti.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>Importati %1 servizi in %2 categorie.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, scorciatoia %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>La codifica «%1» non è conosciuta.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>La codifica «%1» non scrive lettere e cifre come ASCII, cosa che serve a un indirizzo di ricerca.</translation>
    </message>
</context>
</TS>
