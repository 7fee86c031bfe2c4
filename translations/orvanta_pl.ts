<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Nie można go uruchomić: ścieżka jego programu, %1, zawiera znak %2, którego Orvanta nie potrafi przekazać dokładnie.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>Program wybrany w Opcje, Przeglądarka (%1) nie otwiera adresów internetowych. Wyszukiwania otwierają się w domyślnej przeglądarce pulpitu.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>Przeglądarka wybrana w Opcje, Przeglądarka (%1) nie jest już zainstalowana. Wyszukiwania otwierają się w domyślnej przeglądarce pulpitu.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta nie zna okna prywatnego tej przeglądarki, więc nic nie otwarto: zwykłe okno zachowałoby wyszukiwania w historii przeglądarki.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta nie zna wiersza poleceń tej przeglądarki, więc nie prosi o nic poza adresem.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Przeglądarki z rodziny %1 nie przyjmują kilku adresów razem w jednym nowym oknie.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>Przeglądarki z rodziny %1 nie mają okna prywatnego.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Nie znaleziono przeglądarki, więc niczego nie otwarto.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Wyszukiwania otwierają się w następnej przeglądarce oferowanej przez pulpit.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>Plik programów domyślnych pulpitu %1 jest zbyt duży, aby go odczytać. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>Nie można uruchomić przeglądarki %1 pulpitu: ścieżka jej programu, %2, zawiera znak %3, którego Orvanta nie może przekazać bez zmian.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>Adres wyszukiwania nie ma miejsca na słowo kluczowe.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Wbudowana w Firefoksa, brak zapisanego adresu.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Nie zapisano adresu wyszukiwania.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Zestaw znaków „%1” jest nieznany.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Wyszukiwarka szuka tylko metodą POST, której nie da się przekazać przeglądarce jako adresu.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Nie zapisano adresu wyszukiwania stron WWW.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>Plik nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>Nie można otworzyć bazy danych.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>Nie można odczytać bazy danych: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>Baza danych nie zawiera wyszukiwarek (brak tabeli keywords): to nie jest Web Data przeglądarki.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>Odczyt bazy danych trwa zbyt długo.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>Plik nie jest plikiem mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>Plik po rozpakowaniu ma więcej niż %1 MiB.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>Plik jest uszkodzony (jego danych LZ4 nie da się rozpakować).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>Ustawienia wyszukiwania nie są poprawnym JSON-em (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>Ustawienia wyszukiwania nie zawierają żadnej wyszukiwarki.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Nazwa ma więcej niż %1 znaków.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>Słowo kluczowe ma więcej niż %1 znaków.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>Adres wyszukiwania ma więcej niż %1 znaków.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>Baza danych oblicza swoje wyszukiwarki zamiast je przechowywać: to nie jest plik Web Data przeglądarki.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>Pominięto %1 kolejnych wyszukiwarek: odczytywanych jest najwyżej %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>Nie można odtworzyć dziennika: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>Przeglądarka wciąż przechowuje zmiany swoich wyszukiwarek w %1, których nie ma na liście: %2 Zamknij przeglądarkę, a następnie ponownie wyświetl listę jej wyszukiwarek, aby zaimportować wszystkie.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>Nie można utworzyć kopii w %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Wszystkie wyszukiwarki</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Wszystkie wyszukiwarki obrazów</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Wszystkie wyszukiwarki wiadomości</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Wszystkie wyszukiwarki osób</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Wszystkie wyszukiwarki MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Wszystkie wyszukiwarki oprogramowania</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: ta wyszukiwarka została zamknięta w %2 r.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 nie jest modułem okna Orvanty</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 należy do innej wersji Orvanty (start okna %2, ten program potrzebuje %3); zainstaluj program i jego moduł okna z tej samej kompilacji</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>za dużo plików do zaimportowania naraz</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Przełącz na kategorię: %1 (wielkość liter dowolna) lub od 1 do %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>nieznana kategoria „%1”; użyj %2 lub od 1 do %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Szukaj we wszystkich usługach kategorii z podanym słowem kluczowym albo z bieżącym (strony domowe, gdy go nie ma).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Z --search szukaj tylko w usłudze o tej nazwie w kategorii (nazwa taka, jak pokazuje ją logo lub okno Usługi).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Z --search: otwórz wyszukiwania w oknie prywatnym przeglądarki, które nie zachowuje ich w historii.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Przywołaj okno na pierwszy plan, także z zasobnika systemowego.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Importuj usługi wyszukiwania z plików podanych jako argumenty (opisy OpenSearch, pliki .desktop skrótów sieciowych) do kategorii z --category albo do tej, o którą zostaniesz zapytany.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Użycie: orvanta [opcje] [słowo kluczowe]
        orvanta --import [--category &lt;name|n&gt;] plik...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Uruchamia jedno wyszukiwanie w wielu usługach wyszukiwania naraz.
Z opcjami żądanie przejmuje Orvanta już działająca z tymi samymi
ustawieniami i wychodzi na pierwszy plan; drugie okno się nie otwiera.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>słowo kluczowe</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Trafia do słów kluczowych kategorii, tak jak przez „Nowe słowo kluczowe”, i staje się bieżącym słowem kluczowym.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>to dowiązanie do niczego</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>nie można go odczytać (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>nie można zaimportować „%1”: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>słowo kluczowe jest puste</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>słowo kluczowe ma więcej niż %1 znaków</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>słowo kluczowe nie może zawierać podziałów wierszy ani innych znaków sterujących</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>żadna usługa nie może się nazywać „%1”</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>argument „%1” nie jest poprawnym tekstem w kodowaniu ustawień regionalnych</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>opcje Qt nie są przyjmowane: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Zobacz orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service idzie w parze z --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private idzie w parze z --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import wymaga co najmniej jednego pliku</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import i --search wymagają dwóch osobnych uruchomień</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>nie można zaimportować pliku „%1”</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>tylko jedno słowo kluczowe; słowo kluczowe z kilku wyrazów ujmij w cudzysłów: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category podano więcej niż raz</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>żadna usługa nie ma skrótu ani nazwy „%1”</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>słowo kluczowe zawiera połowę znaku (samotny surogat), której nie można zapisać</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Szukaj %3 w %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Jedna usługa z kategorii %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Brak usług</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 usługa: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>Usług: %1 – %2 i jeszcze %3</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>Usług: %1 – %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Szukaj %2 w kategorii %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 jest już zajęta</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Aktywuj</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Szuka w zaznaczonych usługach, tak jak dwukrotne kliknięcie</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>zaznaczono: %n</numerusform>
            <numerusform>zaznaczono: %n</numerusform>
            <numerusform>zaznaczono: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Skróty sieciowe</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: pominięto profile w liczbie %2; wyświetla się co najwyżej %3.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>Pominięto kolejne skróty internetowe w liczbie %1 w %2: z jednego folderu odczytuje się co najwyżej %3.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>Nie można odczytać obrazu. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>Nie można odczytać obrazu: ma więcej niż %1 mln pikseli.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Nie można odczytać obrazu: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Nie można odczytać pliku: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>To jest folder, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>To jest potok nazwany (FIFO), a nie zwykły plik.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>To jest gniazdo, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>To jest urządzenie, a nie zwykły plik.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>Plik jest większy niż %1.</translation>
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
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>Nazwa nie może zawierać niewidocznego znaku %1, który zmienia jej odczyt.</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>Adres wyszukiwania musi zaczynać się od http:// lub https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>Strona domowa musi zaczynać się od http:// lub https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>Adres wyszukiwania nie może zawierać spacji, cudzysłowów ani znaków sterujących.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>Strona domowa nie może zawierać spacji, cudzysłowów ani znaków sterujących.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>Adres wyszukiwania nie jest prawidłowym adresem internetowym.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>Strona domowa nie jest prawidłowym adresem internetowym.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>Usługa musi mieć nazwę.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>Nazwa nie może zawierać podziałów wiersza ani znaków sterujących.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>Usługa musi mieć adres wyszukiwania lub stronę domową.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>Adres wyszukiwania nie ma miejsca na słowo kluczowe (SEARCH_WORD, {searchTerms} lub %s): zostanie zachowany tylko jako strona domowa.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>Adres wyszukiwania nie ma prawidłowej nazwy hosta.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>Strona domowa nie ma prawidłowej nazwy hosta.</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>Nazwa nie może zawierać cudzysłowów prostych (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>Skrót „%1” może zawierać tylko litery i cyfry.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>Skrót „%1” jest już używany przez %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Adres wyszukiwania wymaga „{%1}”, które jest nieznane.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>Plik deklaruje typ dokumentu, którego opis OpenSearch nie potrzebuje.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>Plik nie jest opisem OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Plik nie jest poprawnym XML (wiersz %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>Opis nie podaje nazwy (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Opis wyszukuje tylko metodą POST, której nie można przekazać przeglądarce jako adresu.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>Opis nie ma adresu wyszukiwania stron internetowych (Url typu text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>Adres wyszukiwania nie ma miejsca na słowo kluczowe ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>Plik nie jest ani opisem OpenSearch, ani skrótem internetowym (wpisem pulpitu z Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>Query skrótu nie ma miejsca na słowo kluczowe (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: „%2” już istnieje; pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>„%1” nie ma adresu wyszukiwania; opis OpenSearch go wymaga.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Zestaw znaków „%1” jest nieznany.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>„%1” dzieli słowo kluczowe na słowa (odwołania skrótu sieciowego), czego opis OpenSearch nie potrafi wyrazić.</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>Plik nie jest poprawnym %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>„%1” zawiera znaki, których opis OpenSearch nie może przenieść.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>„%1” jest za długi na opis OpenSearch o rozmiarze najwyżej %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 Zaimportowano bez tego skrótu.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nie można zapisać do %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>dla Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Wersja 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Pytania? Uwagi? Sugestie? Zgłoszenia błędów?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>Napisz do nas.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Najnowsza wersja jest tutaj:</translation>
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
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Otwieraj wyszukiwania &amp;w:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Przeglądarki</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Otwieraj wszystkie wyszukiwania jednego dwukliku w &amp;jednym nowym oknie</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Otwieraj wyszukiwania w oknie &amp;prywatnym</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>Domyślna pulpitu</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>Domyślna pulpitu (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 wyszukiwarka</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n wyszukiwarka</numerusform>
            <numerusform>%n wyszukiwarki</numerusform>
            <numerusform>%n wyszukiwarek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n już masz</numerusform>
            <numerusform>%n już masz</numerusform>
            <numerusform>%n już masz</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Wczytywanie: %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Importuj z przeglądarki lub pulpitu</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Skąd:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Przeglądarka lub skróty sieciowe</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Wyszukiwarki</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Dodaj do &amp;kategorii:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Nie znaleziono dla tego użytkownika żadnego profilu przeglądarki ani skrótów sieciowych.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Dzisiejsze serwisy</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (już masz)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>Nie znaleziono dzisiejszych serwisów: instaluje się je z programem, w share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Nowe słowo kluczowe</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Wpisz słowo kluczowe do wyszukania.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Słowa oddziel spacjami.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>Plik ustawień %1 jest zbyt duży, aby go odczytać.</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Znajdź wszystko dzięki temu programowi.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Znajdź ulubione strony</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Znajdź piękne obrazy</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Znajdź najnowsze wiadomości</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Znajdź ludzi</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Znajdź muzykę i pliki MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Znajdź wydajne programy</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Najlepsze</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Wybierz wyszukiwarkę i kliknij dwukrotnie lewym przyciskiem myszy lub prawym, aby otworzyć menu kontekstowe</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Wyszukiwarki</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Typ</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>Wy&amp;szukiwania</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>Pokaż &amp;baner</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Usługi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Nowe słowo kluczowe</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Strona &amp;domowa</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Inne produkty</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Wyślij e-mail</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>Pomo&amp;c OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>&amp;Informacje o OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>Otwórz &amp;URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Strony</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Obrazy</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>&amp;Wiadomości</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>&amp;Ludzie</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>&amp;Programy</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (puste)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (puste)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (puste)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (puste)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (puste)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (puste)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (puste)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (puste)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (puste)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Znajdź ulubione strony</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (puste)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Puste)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>&amp;Przeglądarka...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>Wszystkie usługi poniżej naraz</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Wybierz wyszukiwarkę i naciśnij Enter, aby w niej szukać, lub klawisz menu, aby otworzyć menu kontekstowe</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Usługa</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>&amp;Adres wyszukiwania:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Adres wyszukiwania</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>Strona &amp;domowa:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>puste: katalog główny witryny</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Kodowanie:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Obraz:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>puste: monogram nazwy</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Inna usługa nazywa się już „%1”.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>&amp;Skrót:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Litery i cyfry, które wskazują tylko tę usługę wszędzie tam, gdzie wpisuje się wyszukiwanie: „wp burza” w wyszukiwaniu pulpitu. Kilka oddziel przecinkami.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>puste: brak; kilka oddzielonych przecinkami</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Usługi</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategoria:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Edytuj...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ukryj</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>W d&amp;ół</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>Przywróć wbudowaną &amp;listę</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>Eksp&amp;ortuj...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Wiadomości</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Ludzie</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programy</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>„%1” już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Pokaż</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>„%1” jest już wśród usług kategorii %2. Zastąpić?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Nowa usługa</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Importuj usługi</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Opisy OpenSearch i skróty internetowe (*.xml *.desktop);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Wyeksportować własne usługi z których kategorii?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Wszystkie kategorie</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Eksportuj usługi do</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>Zaimportować %1 do kategorii %2?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>Zaimportować %1 i %2 do kategorii %3?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>Zaimportować %1 i jeszcze %2 do kategorii %3?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Import usługi</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Import usług</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Z p&amp;lików...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Z &amp;przeglądarki lub pulpitu…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, Twoja własna usługa</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, ukryta</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Wbudowanych usług nie można zmienić ani usunąć; Ukryj wyłącza usługę z wyszukiwań.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Zmień zaznaczoną usługę.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Usuń zaznaczoną usługę.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Przenosić można tylko własne usługi; wbudowane zachowują swoją kolejność.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Przenieś zaznaczoną usługę w górę.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>Zaznaczona usługa jest już pierwszą z Twoich.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Przenieś zaznaczoną usługę w dół.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>Zaznaczona usługa jest już ostatnia.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Przywróć zaznaczoną usługę do wyszukiwań.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Wyłącz zaznaczoną usługę z wyszukiwań.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Ukrywa się tylko usługi wbudowane; własne się usuwa.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Pokaż ponownie wszystkie ukryte usługi wbudowane kategorii %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Żadna usługa wbudowana kategorii %1 nie jest ukryta.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Zapisz własne usługi jako opisy OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>Kategoria %1 nie ma żadnej własnej usługi z adresem wyszukiwania do eksportu.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Dodaj usługi z opisów OpenSearch lub plików skrótów sieciowych.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Edycja usługi</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>Usunąć „%1” z kategorii %2?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Usuwanie usługi</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>Usunięto „%1”.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>Zaimportowano „%1” do kategorii %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>Zaimportowano usługi do kategorii %2: %1.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nic nie wyeksportowano.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>Wyeksportowano „%1” jako %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>„%1” jako %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>Wyeksportowano usługi do %2 (%1): %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Ukryj z&amp;amknięte serwisy</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>&amp;Dzisiejsze serwisy…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, zamknięty</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Usuń z wyszukiwań, we wszystkich kategoriach, każdy serwis, którego wyszukiwarka została zamknięta.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Wszystkie serwisy, których wyszukiwarki zamknięto, są już ukryte.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>Zaimportowano serwisy (%1) do kategorii (%2).</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, skrót %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>Kodowanie „%1” jest nieznane.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>Kodowanie „%1” nie zapisuje liter i cyfr tak jak ASCII, czego wymaga adres wyszukiwania.</translation>
    </message>
</context>
</TS>
