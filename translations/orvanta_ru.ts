<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Его нельзя запустить: путь к его программе, %1, содержит знак %2, который Orvanta не может передать в точности.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>Программа, выбранная в Параметры, Браузер (%1), не открывает веб-адреса. Поиск открывается в браузере рабочего стола по умолчанию.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>Браузер, выбранный в меню Параметры, Браузер (%1), больше не установлен. Поиски открываются в браузере рабочего стола по умолчанию.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta не знает приватного окна этого браузера, поэтому ничего не открыто: обычное окно сохранило бы поиски в истории браузера.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta не знает командной строки этого браузера, поэтому не просит ничего, кроме адреса.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Браузеры семейства %1 не принимают несколько адресов вместе в одном новом окне.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>У браузеров семейства %1 нет приватного окна.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Браузер не найден, поэтому ничего не открыто.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Поиски открываются в следующем браузере, который предлагает рабочий стол.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>Файл программ по умолчанию рабочего стола %1 слишком велик для чтения. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>Браузер рабочего стола %1 не удаётся запустить: путь к его программе, %2, содержит знак %3, который Orvanta не может передать без изменений.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>В адресе поиска нет места для ключевого слова.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Встроен в Firefox, адрес не сохранён.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Адрес поиска не сохранён.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Кодировка «%1» неизвестна.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Поисковая система ищет только через POST, а это нельзя передать браузеру как адрес.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Адрес поиска веб-страниц не сохранён.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>Файл не является базой данных SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>Не удаётся открыть базу данных.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>Не удаётся прочитать базу данных: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>База данных не содержит поисковых систем (нет таблицы keywords): это не Web Data браузера.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>Чтение базы данных занимает слишком много времени.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>Файл не является файлом mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>Распакованный файл больше %1 МиБ.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>Файл повреждён (его данные LZ4 не распаковываются).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>Настройки поиска не являются допустимым JSON (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>В настройках поиска нет ни одной поисковой системы.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Название длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>Ключевое слово длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>Адрес поиска длиннее %1 символов.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>База данных вычисляет свои поисковые системы, а не хранит их: это не Web Data браузера.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>Ещё %1 поисковых систем пропущено: читается не более %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>Журнал не удаётся применить: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>Браузер ещё хранит изменения своих поисковых систем в %1, они не показаны: %2 Закройте браузер и снова выведите список его поисковых систем, чтобы импортировать их все.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>Не удаётся создать копию в %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Все поисковые системы</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Все системы поиска изображений</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Все системы поиска новостей</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Все системы поиска людей</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Все системы поиска MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Все системы поиска программ</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: этот поиск закрылся в %2 году</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 не является модулем окна Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 относится к другой версии Orvanta (запуск окна %2, этой программе нужен %3); установите программу и её модуль окна из одной сборки</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>слишком много файлов для импорта за один раз</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Перейти к категории: %1 (в любом регистре) или от 1 до %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>неизвестная категория «%1»; используйте %2 или от 1 до %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Искать во всех сервисах категории с заданным ключевым словом, а иначе с текущим (домашние страницы, если его нет).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>С --search искать только в сервисе с этим именем в категории (имя, как его показывают логотип или диалог «Сервисы»).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>С --search: открыть поиски в приватном окне браузера, которое не сохраняет их в истории.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Вывести окно на передний план, вернув его из системного лотка.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Импортировать поисковые сервисы из файлов, указанных аргументами (описания OpenSearch, файлы .desktop веб-сокращений), в категорию из --category или в ту, что будет запрошена.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Показать эту справку и завершить работу.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Показать версию и завершить работу.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Использование: orvanta [параметры] [ключевое слово]
               orvanta --import [--category &lt;name|n&gt;] файл...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Запускает один веб-поиск сразу во многих поисковых сервисах.
С параметрами запрос принимает Orvanta, уже работающий с теми же
настройками, и выходит на передний план; второе окно не открывается.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Аргументы:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>ключевое слово</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Добавляется к ключевым словам категории, как при «Новое ключевое слово», и становится текущим.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>это ссылка в никуда</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его нельзя прочитать (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>не удаётся импортировать «%1»: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>ключевое слово пустое</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>ключевое слово длиннее %1 символов</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>ключевое слово не может содержать переводы строк и другие управляющие символы</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>ни один сервис не может называться «%1»</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>аргумент «%1» не является допустимым текстом в кодировке локали</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>параметры Qt не принимаются: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>См. orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service используется вместе с --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private используется вместе с --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import требует хотя бы одного файла</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import и --search выполняются двумя отдельными запусками</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>не удаётся импортировать файл «%1»</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>только одно ключевое слово; ключевое слово из нескольких слов заключите в кавычки: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category указан более одного раза</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>ни у одного сервиса нет сокращения или названия «%1»</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>ключевое слово содержит половину символа (одиночный суррогат), которую нельзя сохранить</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Искать %3 в %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Один сервис категории %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Нет сервисов</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 сервис: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>Сервисов: %1 — %2 и ещё %3</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>Сервисов: %1 — %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Искать %2 в категории %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 уже занято</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Активировать</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Ищет в выбранных сервисах, как двойной щелчок</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>выбрано: %n</numerusform>
            <numerusform>выбрано: %n</numerusform>
            <numerusform>выбрано: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Веб-сокращения</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: пропущено профилей: %2; показывается не более %3.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>Пропущено ещё веб-сокращений в %2: %1; из одной папки читается не более %3.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>Не удаётся прочитать изображение. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>Не удаётся прочитать изображение: в нём больше %1 млн пикселей.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Не удаётся прочитать изображение: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>Это папка, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>Это именованный канал (FIFO), а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>Это сокет, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Это устройство, а не обычный файл.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>Файл больше %1.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>Имя не может содержать невидимый символ %1, меняющий его прочтение.</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>Адрес поиска должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>Домашняя страница должна начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>Адрес поиска не может содержать пробелы, кавычки или управляющие символы.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>Домашняя страница не может содержать пробелы, кавычки или управляющие символы.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>Адрес поиска не является допустимым веб-адресом.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>Домашняя страница не является допустимым веб-адресом.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>У службы должно быть название.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>Название не может содержать переводы строк или управляющие символы.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>Службе нужен адрес поиска или домашняя страница.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>В адресе поиска нет места для ключевого слова (SEARCH_WORD, {searchTerms} или %s): он будет сохранён только как домашняя страница.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>У адреса поиска нет допустимого имени хоста.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>У домашней страницы нет допустимого имени хоста.</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>Название не может содержать двойные кавычки (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>Сокращение «%1» может содержать только буквы и цифры.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>Сокращение «%1» уже использует %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Адрес поиска требует «{%1}», что неизвестно.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>Файл объявляет тип документа, который описанию OpenSearch не нужен.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>Файл не является описанием OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Файл не является корректным XML (строка %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>В описании нет названия (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Описание ищет только методом POST, который нельзя передать браузеру как адрес.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>В описании нет адреса поиска для веб-страниц (Url типа text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>В адресе поиска нет места для ключевого слова ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>Файл не является ни описанием OpenSearch, ни веб-сокращением (ярлыком рабочего стола с Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>В Query сокращения нет места для ключевого слова (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: «%2» уже есть; оставлено как было.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>У «%1» нет адреса поиска, а описанию OpenSearch он нужен.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Кодировка «%1» неизвестна.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>«%1» разбивает ключевое слово на слова (ссылки веб-сокращения), чего описание OpenSearch выразить не может.</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>Файл не является допустимым %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>«%1» содержит символы, которые описание OpenSearch не может передать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>«%1» слишком велик для описания OpenSearch размером не более %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 Сервис импортирован без этого сокращения.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся записать в %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>для Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Версия 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Вопросы? Замечания? Предложения? Сообщения об ошибках?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>Пишите нам.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Последняя версия здесь:</translation>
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
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Открывать поиски &amp;в:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Браузеры</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Открывать все поиски одного двойного щелчка в &amp;одном новом окне</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Открывать поиски в &amp;приватном окне</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>По умолчанию для рабочего стола</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>По умолчанию для рабочего стола (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сокращение</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 поисковая система</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n поисковая система</numerusform>
            <numerusform>%n поисковые системы</numerusform>
            <numerusform>%n поисковых систем</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n уже есть</numerusform>
            <numerusform>%n уже есть</numerusform>
            <numerusform>%n уже есть</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Чтение: %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Импорт из браузера или рабочего стола</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Откуда:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Браузер или веб-сокращения</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Поисковые системы</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Добавить в &amp;категорию:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Для этого пользователя не найдено ни профилей браузеров, ни веб-сокращений.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Современные службы</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (уже есть)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>Современные службы не найдены: они устанавливаются вместе с программой в share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Новое ключевое слово</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Введите ключевое слово для поиска.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Можно несколько слов через пробел.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>Файл настроек %1 слишком велик для чтения.</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Найдите всё с этой программой.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Найдите любимые страницы</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Найдите красивые изображения</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Найдите свежие новости</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Найдите людей</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Найдите музыку и MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Найдите мощные программы</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Выберите поисковую систему и дважды щёлкните левой кнопкой мыши или щёлкните правой кнопкой для контекстного меню</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Поисковые системы</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Тип</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Запросы</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>Показывать &amp;баннер</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Сервисы...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Новое ключевое слово</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Домашняя страница</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>Другие &amp;продукты</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Написать письмо</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>Спр&amp;авка OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>О про&amp;грамме OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>&amp;Открыть URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Страницы</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Изображения</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>Н&amp;овости</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>&amp;Люди</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>&amp;Программы</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (пусто)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (пусто)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (пусто)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (пусто)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (пусто)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (пусто)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (пусто)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (пусто)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (пусто)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Найдите любимые страницы</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (пусто)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Пусто)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>Бр&amp;аузер...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>Все сервисы ниже сразу</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Выберите поисковую систему и нажмите Enter, чтобы искать в ней, или клавишу меню для контекстного меню</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Сервис</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>&amp;Адрес поиска:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Адрес поиска</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>&amp;Домашняя страница:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>пусто: корень сайта</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Кодировка:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодировка</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Изображение:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>пусто: монограмма названия</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Изображения (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Другой сервис уже называется «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>&amp;Сокращение:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сокращение</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Буквы и цифры, которые обозначают только этот сервис везде, где вводится поиск: «wp шторм» в поиске рабочего стола. Несколько разделяйте запятыми.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>пусто: нет; несколько через запятую</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Сервисы</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Категория:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Скрыть</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>В&amp;осстановить встроенный список</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>И&amp;мпорт...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Люди</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Программы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>«%1» уже есть. Заменить?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Показать</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>«%1» уже есть среди сервисов категории «%2». Заменить?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Новый сервис</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Импорт сервисов</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Описания OpenSearch и веб-сокращения (*.xml *.desktop);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Собственные сервисы каких категорий экспортировать?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Все категории</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Экспортировать сервисы в</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Импортировать</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>Импортировать %1 в %2?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>Импортировать %1 и %2 в %3?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>Импортировать %1 и ещё %2 в %3?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Импорт сервиса</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Импорт сервисов</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Из &amp;файлов...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Из &amp;браузера или рабочего стола…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, ваш собственный сервис</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, скрыт</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Встроенные сервисы нельзя изменить или удалить; «Скрыть» исключает сервис из поисков.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Изменить выбранный сервис.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Удалить выбранный сервис.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Перемещать можно только собственные сервисы; встроенные сохраняют свой порядок.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Переместить выбранный сервис вверх.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>Выбранный сервис уже первый среди ваших.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Переместить выбранный сервис вниз.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>Выбранный сервис уже последний.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Вернуть выбранный сервис в поиски.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Исключить выбранный сервис из поисков.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Скрываются только встроенные сервисы; собственные удаляются.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Снова показать все скрытые встроенные сервисы категории %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Ни один встроенный сервис категории %1 не скрыт.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Записать собственные сервисы как описания OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>В категории %1 нет собственных сервисов с адресом поиска для экспорта.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Добавить сервисы из описаний OpenSearch или файлов веб-сокращений.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Изменение сервиса</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>Удалить «%1» из категории %2?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Удаление сервиса</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>«%1» удалён.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>«%1» импортирован в %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>Импортировано сервисов в %2: %1.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Ничего не экспортировано.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>«%1» экспортирован как %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>«%1» как %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>Экспортировано сервисов в %2: %1 (%3).</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Скрыть за&amp;крытые службы</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>&amp;Современные службы…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, закрыт</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Убрать из поиска во всех категориях каждую службу, поиск которой закрылся.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Все службы, поиск которых закрылся, уже скрыты.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>Импортировано служб: %1, в категорий: %2.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, сокращение %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>Кодировка «%1» неизвестна.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>Кодировка «%1» записывает буквы и цифры не так, как ASCII, а это нужно адресу поиска.</translation>
    </message>
</context>
</TS>
