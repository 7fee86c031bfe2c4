<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>No se puede iniciar: la ruta de su programa, %1, contiene el signo %2, que Orvanta no puede pasar tal cual.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>El programa elegido en Opciones, Navegador (%1) no abre direcciones web. Las búsquedas se abren en el navegador predeterminado del escritorio.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>El navegador elegido en Opciones, Navegador (%1) ya no está instalado. Las búsquedas se abren en el navegador predeterminado del escritorio.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta no conoce ninguna ventana privada de este navegador, así que no se abrió nada: una ventana normal guardaría las búsquedas en el historial del navegador.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta no conoce la línea de órdenes de este navegador, así que no pide nada más que la dirección.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Los navegadores %1 no aceptan varias direcciones juntas en una ventana nueva.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>Los navegadores %1 no tienen ventana privada.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>No se encontró ningún navegador, así que no se abrió nada.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Las búsquedas se abren en el siguiente navegador que ofrece el escritorio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>El archivo de programas predeterminados del escritorio %1 es demasiado grande para leerlo. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>No se puede iniciar el navegador %1 del escritorio: la ruta de su programa, %2, contiene el signo %3, que Orvanta no puede pasar sin cambios.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>La dirección de búsqueda no tiene lugar para la palabra clave.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Incorporado en Firefox, sin dirección guardada.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>No hay ninguna dirección de búsqueda guardada.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>El juego de caracteres «%1» no es conocido.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>El buscador solo busca por POST, lo que no se puede pasar a un navegador como dirección.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>No hay ninguna dirección de búsqueda de páginas web guardada.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>El archivo no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>No se puede abrir la base de datos.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>No se puede leer la base de datos: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>La base de datos no contiene buscadores (no hay tabla keywords): no es el Web Data de un navegador.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>La lectura de la base de datos tarda demasiado.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>El archivo no es un archivo mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>El archivo descomprimido ocupa más de %1 MiB.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>El archivo está dañado (sus datos LZ4 no se descomprimen).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>La configuración de búsqueda no es JSON válido (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>La configuración de búsqueda no incluye ningún buscador.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>El nombre tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>La palabra clave tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>La dirección de búsqueda tiene más de %1 caracteres.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>La base de datos calcula sus motores de búsqueda en lugar de guardarlos: no es el Web Data de un navegador.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>Se omitieron %1 motores más: se leen como máximo %2.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>No se puede reproducir el registro: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>El navegador aún guarda cambios en sus buscadores en %1, que no aparecen en la lista: %2 Cierre el navegador y vuelva a listar sus buscadores para importarlos todos.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>No se puede hacer una copia en %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Todos los buscadores</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Todos los buscadores de imágenes</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Todos los buscadores de noticias</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Todos los buscadores de personas</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Todos los buscadores de MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Todos los buscadores de software</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: esta búsqueda cerró en %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 no es un módulo de ventana de Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 pertenece a otra versión de Orvanta (inicio de ventana %2, este programa necesita %3); instale el programa y su módulo de ventana de la misma compilación</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>demasiados archivos para importar de una vez</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Cambiar a una categoría: %1 (en mayúsculas o minúsculas) o 1 a %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>categoría «%1» desconocida; use %2 o 1 a %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Buscar en todos los servicios de la categoría, con la palabra clave dada o, si no, la palabra clave en uso (páginas principales si no hay ninguna).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Con --search, buscar solo en el servicio de ese nombre en la categoría (su nombre tal como lo muestran su logotipo o el diálogo Servicios).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Con --search: abrir las búsquedas en una ventana privada del navegador, que no guarda historial de ellas.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Traer la ventana al frente, de vuelta desde la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Importar servicios de búsqueda de los archivos dados como argumentos (descripciones OpenSearch, archivos .desktop de atajos web) en la categoría de --category, o en la que se pregunte.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostrar esta ayuda y terminar.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostrar la versión y terminar.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Uso: orvanta [opciones] [palabra clave]
     orvanta --import [--category &lt;name|n&gt;] archivo...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Inicia una búsqueda web en muchos servicios de búsqueda a la vez.
Con opciones, un Orvanta que ya se ejecuta con la misma configuración
recibe la petición y pasa al frente; no se abre una segunda ventana.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>palabra clave</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Entra en las palabras clave de la categoría, como hace «Nueva palabra clave», y pasa a ser la palabra clave en uso.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>es un enlace a nada</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>no se puede importar «%1»: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>la palabra clave está vacía</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>la palabra clave tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>la palabra clave no puede contener saltos de línea ni otros caracteres de control</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>ningún servicio puede llamarse «%1»</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>el argumento «%1» no es texto válido en la codificación de la configuración regional</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>no se aceptan opciones de Qt: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Véase orvanta --help.</translation>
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
        <translation>--import necesita al menos un archivo</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import y --search van en dos inicios separados</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>no se puede importar el archivo «%1»</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>solo una palabra clave; ponga entre comillas una palabra clave de varias palabras: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category se ha indicado más de una vez</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>ningún servicio tiene el atajo o el nombre «%1»</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>la palabra clave contiene medio carácter (un sustituto suelto), que no se puede guardar</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Buscar %3 en %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Un servicio de %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Ningún servicio</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 servicio: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 servicios: %2 y %3 más</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 servicios: %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Buscar %2 en %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 ya está ocupado</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Busca en los servicios seleccionados, como un doble clic</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Atajos web</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: se omitieron %2 perfiles; se listan como máximo %3.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>Se omitieron %1 atajos web más en %2: se leen como máximo %3 de una carpeta.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>No se puede leer la imagen. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>No se puede leer la imagen: tiene más de %1 millones de píxeles.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>No se puede leer la imagen: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>El archivo es una carpeta, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>El archivo es una tubería con nombre (FIFO), no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>El archivo es un socket, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>El archivo es un dispositivo, no un archivo normal.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>El archivo no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>El archivo ocupa más de %1.</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>El nombre no puede contener el carácter invisible %1, que cambia cómo se lee.</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>La dirección de búsqueda debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>La página principal debe empezar por http:// o https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>La dirección de búsqueda no puede contener espacios, comillas ni caracteres de control.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>La página principal no puede contener espacios, comillas ni caracteres de control.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>La dirección de búsqueda no es una dirección web válida.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>La página principal no es una dirección web válida.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>El servicio necesita un nombre.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>El nombre no puede contener saltos de línea ni caracteres de control.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>El servicio necesita una dirección de búsqueda o una página principal.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>La dirección de búsqueda no tiene lugar para la palabra clave (SEARCH_WORD, {searchTerms} o %s): se guardará solo como página principal.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>La dirección de búsqueda no tiene un nombre de host válido.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>La página de inicio no tiene un nombre de host válido.</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>El nombre no puede contener comillas dobles (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>El atajo «%1» solo puede contener letras y dígitos.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>El atajo «%1» ya lo usa %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>La dirección de búsqueda pide «{%1}», que no es conocido.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>El archivo declara un tipo de documento, que una descripción OpenSearch no necesita.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>El archivo no es una descripción OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>El archivo no es XML bien formado (línea %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>La descripción no da ningún nombre (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>La descripción solo busca por POST, que no se puede pasar a un navegador como dirección.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>La descripción no tiene dirección de búsqueda para páginas web (una Url de tipo text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>La dirección de búsqueda no tiene lugar para la palabra clave ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>El archivo no es ni una descripción OpenSearch ni un atajo web (una entrada de escritorio con Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>La Query del atajo no tiene lugar para la palabra clave (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: «%2» ya existe; se deja como estaba.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>«%1» no tiene dirección de búsqueda; una descripción OpenSearch la necesita.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>El juego de caracteres «%1» no es conocido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>«%1» divide la palabra clave en palabras (las referencias de un atajo web), algo que una descripción OpenSearch no puede expresar.</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>El archivo no es %1 válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>«%1» contiene caracteres que una descripción OpenSearch no puede llevar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>«%1» es demasiado largo para una descripción OpenSearch de como máximo %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 Se importó sin ese atajo.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>para Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versión 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>¿Preguntas? ¿Comentarios? ¿Sugerencias? ¿Errores?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>No dude en escribirnos.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Descargue la última versión aquí:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Abrir las búsquedas &amp;en:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Abrir todas las búsquedas de un doble clic en &amp;una sola ventana nueva</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Abrir las búsquedas en una ventana &amp;privada</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>El predeterminado del escritorio</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>El predeterminado del escritorio (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 buscador</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n buscador</numerusform>
            <numerusform>%n buscadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n ya lo tiene</numerusform>
            <numerusform>%n ya los tiene</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Importar desde un navegador o el escritorio</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Navegador o atajos web</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Motores de búsqueda</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Añadir a la &amp;categoría:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>No se encontró ningún perfil de navegador ni atajos web para este usuario.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Servicios de hoy</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (ya lo tiene)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>No se encontraron los servicios de hoy: se instalan con el programa, en share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Nueva palabra clave</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Escriba la palabra clave que desea buscar.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Puede usar varias palabras con espacios.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>El archivo de configuración %1 es demasiado grande para leerlo.</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Encuentre de todo con este programa.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Encuentre sus páginas favoritas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Encuentre imágenes bonitas</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Encuentre las últimas noticias</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Encuentre personas</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Encuentre música y MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Encuentre programas potentes</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Lo mejor</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Elija un buscador y haga doble clic con el botón izquierdo, o clic con el botón derecho para el menú contextual</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Buscadores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Búsquedas</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>&amp;Mostrar banner</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Servicios...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Nueva palabra clave</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Otros productos</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Enviar correo</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>A&amp;yuda de OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>&amp;Acerca de OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>Abrir &amp;URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Páginas</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imágenes</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>N&amp;oticias</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>P&amp;ersonas</translation>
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
        <translation>&amp;1. (vacío)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (vacío)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (vacío)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (vacío)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (vacío)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (vacío)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (vacío)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (vacío)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (vacío)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Encuentre sus páginas favoritas</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (vacío)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Vacío)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>&amp;Navegador...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>Todos los servicios de abajo a la vez</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Elija un buscador y pulse Intro para buscar en él, o la tecla de menú para el menú contextual</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>Dirección de &amp;búsqueda:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Dirección de búsqueda</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>Página &amp;principal:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página principal</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>vacía: la raíz del sitio</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificación:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Imagen:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>vacía: un monograma del nombre</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Otro servicio ya se llama «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>A&amp;tajo:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Letras y dígitos que nombran solo este servicio dondequiera que se escriba una búsqueda: «wp tormenta» en la búsqueda del escritorio. Separe varios con comas.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>vacío: ninguno; varios separados por comas</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>&amp;Restaurar la lista integrada</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Noticias</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personas</translation>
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
        <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>«%1» ya está entre los servicios de %2. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Nuevo servicio</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Importar servicios</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Descripciones OpenSearch y atajos web (*.xml *.desktop);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>¿Exportar los servicios propios de qué categorías?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Exportar servicios a</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>¿Importar %1 en %2?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>¿Importar %1 y %2 en %3?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>¿Importar %1 y %2 más en %3?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importar servicio</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importar servicios</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Desde &amp;archivos...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Desde un &amp;navegador o el escritorio…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, su propio servicio</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, oculto</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Los servicios incorporados no se pueden cambiar ni quitar; Ocultar saca uno de las búsquedas.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Cambiar el servicio seleccionado.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Quitar el servicio seleccionado.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Solo se pueden mover sus propios servicios; los incorporados conservan su orden.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Subir el servicio seleccionado.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>El servicio seleccionado ya es el primero de los suyos.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Bajar el servicio seleccionado.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>El servicio seleccionado ya es el último.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Volver a incluir el servicio seleccionado en las búsquedas.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Sacar el servicio seleccionado de las búsquedas.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Solo se ocultan los servicios incorporados; los suyos se quitan.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Volver a mostrar todos los servicios incorporados ocultos de %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Ningún servicio incorporado de %1 está oculto.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Escribir sus propios servicios como descripciones OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 no tiene ninguno de sus servicios con dirección de búsqueda que exportar.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Añadir servicios desde descripciones OpenSearch o archivos de atajos web.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Editar servicio</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>¿Quitar «%1» de %2?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Quitar servicio</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>«%1» quitado.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>«%1» importado en %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 servicios importados en %2.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se exportó nada.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>«%1» exportado como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>«%1» como %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 servicios exportados a %2: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Ocultar servicios &amp;cerrados</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>Servicios de &amp;hoy…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, cerrado</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Quitar de las búsquedas, en todas las categorías, cada servicio cuya búsqueda ha cerrado.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Todos los servicios cuya búsqueda ha cerrado ya están ocultos.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>Se importaron %1 servicios en %2 categorías.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, atajo %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>La codificación «%1» no es conocida.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>La codificación «%1» no escribe las letras y los dígitos como ASCII, que es lo que necesita una dirección de búsqueda.</translation>
    </message>
</context>
</TS>
