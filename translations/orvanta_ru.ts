<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>Адрес поиска требует «{%1}», что неизвестно.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>Файл больше %1 КиБ.</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
</TS>
