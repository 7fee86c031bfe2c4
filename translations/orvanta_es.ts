<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>La dirección de búsqueda pide «{%1}», que no es conocido.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>El archivo ocupa más de %1 KiB.</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Escriba una nueva palabra clave</translation>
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
</context>
</TS>
