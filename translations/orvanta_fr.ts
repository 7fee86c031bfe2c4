<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Il ne peut pas être lancé : le chemin de son programme, %1, contient le signe %2, qu’Orvanta ne peut pas transmettre tel quel.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>Le programme choisi dans Options, Navigateur (%1) n&apos;ouvre pas les adresses web. Les recherches s&apos;ouvrent dans le navigateur par défaut du bureau.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>Le navigateur choisi dans Options, Navigateur (%1) n&apos;est plus installé. Les recherches s&apos;ouvrent dans le navigateur par défaut du bureau.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta ne connaît pas de fenêtre privée pour ce navigateur, rien n&apos;a donc été ouvert : une fenêtre normale garderait les recherches dans l&apos;historique du navigateur.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta ne connaît pas la ligne de commande de ce navigateur et ne demande donc rien de plus que l&apos;adresse.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Les navigateurs %1 n&apos;acceptent pas plusieurs adresses ensemble dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>Les navigateurs %1 n&apos;ont pas de fenêtre privée.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Aucun navigateur n’a été trouvé, rien n’a donc été ouvert.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>Les recherches s’ouvrent dans le navigateur suivant que propose le bureau.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>Le fichier des programmes par défaut du bureau %1 est trop grand pour être lu. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>Le navigateur %1 du bureau ne peut pas être lancé : le chemin de son programme, %2, contient le signe %3, qu’Orvanta ne peut pas transmettre tel quel.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>L&apos;adresse de recherche n&apos;a pas de place pour le mot-clé.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Intégré à Firefox, aucune adresse enregistrée.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Aucune adresse de recherche n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Le jeu de caractères « %1 » est inconnu.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>Le moteur ne recherche que par POST, ce qui ne peut pas être transmis à un navigateur sous forme d&apos;adresse.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Aucune adresse de recherche de pages web n&apos;est enregistrée.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>Le fichier n&apos;est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>La base de données ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>La base de données ne peut pas être lue : %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>La base de données ne contient aucun moteur de recherche (pas de table keywords) : ce n&apos;est pas le Web Data d&apos;un navigateur.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>La lecture de la base de données prend trop de temps.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>Le fichier n&apos;est pas un fichier mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>Le fichier décompressé dépasse %1 Mio.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>Le fichier est endommagé (ses données LZ4 ne se décompressent pas).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>Les réglages de recherche ne sont pas du JSON valide (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>Les réglages de recherche ne listent aucun moteur.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>Le nom dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>Le mot-clé dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>L’adresse de recherche dépasse %1 caractères.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>La base de données calcule ses moteurs de recherche au lieu de les stocker : ce n’est pas le Web Data d’un navigateur.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>%1 moteurs de plus ont été laissés de côté : %2 au plus sont lus.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>Le journal ne peut pas être rejoué : %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>Le navigateur garde encore des modifications de ses moteurs dans %1, qui ne sont pas listées : %2 Fermez le navigateur, puis listez à nouveau ses moteurs pour tous les importer.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>Aucune copie ne peut être faite dans %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Tous les moteurs de recherche</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Tous les moteurs d&apos;images</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Tous les moteurs d&apos;actualités</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Tous les moteurs de personnes</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Tous les moteurs MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Tous les moteurs de logiciels</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1 : cette recherche a fermé en %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 n&apos;est pas un module de fenêtre d&apos;Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 appartient à une autre version d&apos;Orvanta (démarrage de fenêtre %2, ce programme demande %3) ; installez le programme et son module de fenêtre issus de la même compilation</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>trop de fichiers à importer en une fois</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Passer à une catégorie : %1 (majuscules ou minuscules) ou 1 à %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>catégorie « %1 » inconnue ; utilisez %2 ou 1 à %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Rechercher sur chaque service de la catégorie, avec le mot-clé donné ou sinon le mot-clé en cours (pages d&apos;accueil s&apos;il n&apos;y en a aucun).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Avec --search, rechercher seulement sur le service de ce nom dans la catégorie (son nom tel que son logo ou la boîte de dialogue Services l&apos;affiche).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Avec --search : ouvrir les recherches dans une fenêtre privée du navigateur, qui n&apos;en garde aucun historique.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Mettre la fenêtre au premier plan, en la ramenant de la zone de notification.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Importer des services de recherche depuis les fichiers donnés en arguments (descriptions OpenSearch, fichiers .desktop de raccourcis web) dans la catégorie de --category, ou celle demandée.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Usage : orvanta [options] [mot-clé]
        orvanta --import [--category &lt;name|n&gt;] fichier...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Lance une même recherche web sur de nombreux services à la fois.
Avec des options, un Orvanta déjà lancé avec les mêmes réglages prend la
demande et passe au premier plan ; aucune deuxième fenêtre ne s&apos;ouvre.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments :</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>mot-clé</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Entre dans les mots-clés de la catégorie, comme le fait « Nouveau mot-clé », et devient le mot-clé en cours.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>c&apos;est un lien vers rien</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;importer « %1 » : %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>le mot-clé est vide</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>le mot-clé dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>le mot-clé ne peut contenir ni sauts de ligne ni autres caractères de contrôle</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>aucun service ne peut s&apos;appeler « %1 »</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>l&apos;argument « %1 » n&apos;est pas un texte valide dans l&apos;encodage de la locale</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>les options de Qt ne sont pas acceptées : %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Voir orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service va avec --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private va avec --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import demande au moins un fichier</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import et --search se font en deux lancements séparés</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>impossible d&apos;importer le fichier « %1 »</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>un seul mot-clé ; mettez un mot-clé de plusieurs mots entre guillemets : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>aucun service n&apos;a le raccourci ou le nom « %1 »</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>le mot-clé contient une moitié de caractère (un substitut isolé), qui ne peut pas être enregistrée</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Rechercher %3 sur %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Un service de %1 : %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Aucun service</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 service : %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 services : %2 et %3 autres</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 services : %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Rechercher %2 dans %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 est déjà pris</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Lance la recherche sur les services sélectionnés, comme un double-clic</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Raccourcis web</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1 : %2 profils ont été laissés de côté ; %3 au plus sont listés.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>%1 raccourcis web de plus dans %2 ont été laissés de côté : %3 au plus d&apos;un dossier sont lus.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>L&apos;image ne peut pas être lue. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>L&apos;image ne peut pas être lue : elle a plus de %1 millions de pixels.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>L&apos;image ne peut pas être lue : %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu : %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>Le fichier est un dossier, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>Le fichier est un tube nommé (FIFO), pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>Le fichier est un socket, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>Le fichier est un périphérique, pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>Le fichier n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>Le fichier dépasse %1.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>Le nom ne peut pas contenir le caractère invisible %1, qui change sa lecture.</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>L&apos;adresse de recherche doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>La page d&apos;accueil doit commencer par http:// ou https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>L&apos;adresse de recherche ne peut pas contenir d&apos;espaces, de guillemets ni de caractères de contrôle.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>La page d&apos;accueil ne peut pas contenir d&apos;espaces, de guillemets ni de caractères de contrôle.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>L&apos;adresse de recherche n&apos;est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>La page d&apos;accueil n&apos;est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>Le service doit avoir un nom.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>Le nom ne peut pas contenir de sauts de ligne ni de caractères de contrôle.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>Le service doit avoir une adresse de recherche ou une page d&apos;accueil.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>L&apos;adresse de recherche n&apos;a pas de place pour le mot-clé (SEARCH_WORD, {searchTerms} ou %s) : elle ne sera gardée que comme page d&apos;accueil.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>L&apos;adresse de recherche n&apos;a pas de nom d&apos;hôte valide.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>La page d&apos;accueil n&apos;a pas de nom d&apos;hôte valide.</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>Le nom ne peut pas contenir de guillemets droits (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>Le raccourci « %1 » ne peut contenir que des lettres et des chiffres.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>Le raccourci « %1 » est déjà utilisé par %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>L&apos;adresse de recherche demande « {%1} », qui est inconnu.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>Le fichier déclare un type de document, dont une description OpenSearch n&apos;a pas l&apos;usage.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>Le fichier n&apos;est pas une description OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>Le fichier n&apos;est pas du XML bien formé (ligne %1 : %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>La description ne donne pas de nom (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>La description ne cherche que par POST, ce qui ne peut pas être passé à un navigateur comme adresse.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>La description n&apos;a pas d&apos;adresse de recherche pour les pages web (une Url de type text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>L&apos;adresse de recherche n&apos;a pas de place pour le mot-clé ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>Le fichier n&apos;est ni une description OpenSearch ni un raccourci web (une entrée de bureau avec Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>La Query du raccourci n&apos;a pas de place pour le mot-clé (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1 : « %2 » existe déjà ; laissé tel quel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>« %1 » n&apos;a pas d&apos;adresse de recherche ; une description OpenSearch en a besoin.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>Le jeu de caractères « %1 » est inconnu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>« %1 » découpe le mot-clé en mots (les références d&apos;un raccourci web), ce qu&apos;une description OpenSearch ne peut pas exprimer.</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>Le fichier n&apos;est pas en %1 valide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>« %1 » contient des caractères qu&apos;une description OpenSearch ne peut pas porter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>« %1 » est trop long pour une description OpenSearch d&apos;au plus %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1 : %2 Le service a été importé sans ce raccourci.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>pour Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Questions ? Remarques ? Suggestions ? Rapports de bogue ?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>N&apos;hésitez pas à nous contacter.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Téléchargez la dernière version ici :</translation>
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
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Ouvrir les recherches &amp;dans :</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navigateurs</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Ouvrir toutes les recherches d&apos;un double clic dans &amp;une seule nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Ouvrir les recherches dans une fenêtre &amp;privée</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>Celui par défaut du bureau</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>Celui par défaut du bureau (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 moteur</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n moteur</numerusform>
            <numerusform>%n moteurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n déjà chez vous</numerusform>
            <numerusform>%n déjà chez vous</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Importer depuis un navigateur ou le bureau</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Depuis :</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Navigateur ou raccourcis web</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Moteurs de recherche</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Ajouter à la &amp;catégorie :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Aucun profil de navigateur ni aucun raccourci web n&apos;a été trouvé pour cet utilisateur.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Services d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (vous l’avez déjà)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>Les services d&apos;aujourd&apos;hui sont introuvables : ils sont installés avec le programme, sous share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Nouveau mot-clé</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Saisissez le mot-clé à rechercher.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Plusieurs mots séparés par des espaces.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>Le fichier de paramètres %1 est trop volumineux pour être lu.</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - Trouvez tout avec ce logiciel.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Trouvez vos pages préférées</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Trouvez de belles images</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Trouvez les dernières actualités</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Trouvez des personnes</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Trouvez de la musique et des MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Trouvez des logiciels puissants</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>Le meilleur</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Choisissez un moteur de recherche et double-cliquez avec le bouton gauche, ou cliquez avec le bouton droit pour le menu contextuel</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Moteurs de recherche</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Recherches</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>Afficher la &amp;bannière</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Services...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Nouveau mot-clé</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;a&amp;ccueil</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>Autres &amp;produits</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Envoyer un e-mail</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>Ai&amp;de OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>À pr&amp;opos d&apos;OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>&amp;Ouvrir l&apos;URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Pages</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Images</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>&amp;Actualités</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>Pe&amp;rsonnes</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>&amp;Logiciels</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (vide)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (vide)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (vide)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (vide)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (vide)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (vide)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (vide)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (vide)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (vide)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Trouvez vos pages préférées</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (vide)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Vide)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>&amp;Navigateur...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>Tous les services ci-dessous à la fois</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Choisissez un moteur de recherche et appuyez sur Entrée pour y chercher, ou sur la touche Menu pour le menu contextuel</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>Adresse de &amp;recherche :</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Adresse de recherche</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>Page d&apos;a&amp;ccueil :</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>vide : la racine du site</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Encodage :</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>&amp;Image :</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>vide : un monogramme du nom</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Un autre service s&apos;appelle déjà « %1 ».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>Racco&amp;urci :</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Lettres et chiffres qui désignent ce seul service partout où l&apos;on tape une recherche : « wp tempête » dans la recherche du bureau. Séparez-en plusieurs par des virgules.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>vide : aucun ; plusieurs séparés par des virgules</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Catégorie :</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>Mas&amp;quer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Descen&amp;dre</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>Rétablir la liste &amp;intégrée</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>Im&amp;porter...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciels</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>A&amp;fficher</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>« %1 » figure déjà parmi les services %2. Le remplacer ?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Nouveau service</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Importer des services</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Descriptions OpenSearch et raccourcis web (*.xml *.desktop);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Exporter les services personnels de quelles catégories ?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Exporter les services dans</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>Importer %1 dans %2 ?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>Importer %1 et %2 dans %3 ?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>Importer %1 et %2 autres dans %3 ?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importer un service</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importer des services</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>Depuis des &amp;fichiers...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>Depuis un &amp;navigateur ou le bureau…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, votre propre service</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, masqué</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Les services intégrés ne peuvent être ni modifiés ni retirés ; Masquer en retire un des recherches.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Modifier le service sélectionné.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Retirer le service sélectionné.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Seuls vos propres services peuvent être déplacés ; les services intégrés gardent leur ordre.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Monter le service sélectionné.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>Le service sélectionné est déjà le premier des vôtres.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Descendre le service sélectionné.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>Le service sélectionné est déjà le dernier.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Remettre le service sélectionné dans les recherches.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Retirer le service sélectionné des recherches.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Seuls les services intégrés se masquent ; les vôtres se retirent.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Réafficher tous les services intégrés masqués de %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Aucun service intégré de %1 n&apos;est masqué.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Écrire vos propres services en descriptions OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 n&apos;a aucun de vos services avec une adresse de recherche à exporter.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Ajouter des services depuis des descriptions OpenSearch ou des fichiers de raccourcis web.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Modifier le service</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>Retirer « %1 » de %2 ?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Retirer le service</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>« %1 » retiré.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>« %1 » importé dans %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 services importés dans %2.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n&apos;a été exporté.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>« %1 » exporté sous %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>« %1 » sous %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 services exportés dans %2 : %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Masquer les services &amp;fermés</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>Services d&apos;au&amp;jourd&apos;hui…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, fermé</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Retirer des recherches, dans toutes les catégories, chaque service dont la recherche a fermé.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Tous les services dont la recherche a fermé sont déjà masqués.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>%1 services importés dans %2 catégories.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, raccourci %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>L&apos;encodage « %1 » est inconnu.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>L&apos;encodage « %1 » n&apos;écrit pas les lettres et les chiffres comme ASCII, ce dont une adresse de recherche a besoin.</translation>
    </message>
</context>
</TS>
