<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Adres wyszukiwania wymaga „{%1}”, które jest nieznane.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>Plik jest większy niż %1 KiB.</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
</TS>
