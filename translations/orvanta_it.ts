<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>L&apos;indirizzo di ricerca chiede &quot;{%1}&quot;, che non è noto.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>Il file è più grande di %1 KiB.</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Inserisci una nuova parola chiave</translation>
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
</context>
</TS>
