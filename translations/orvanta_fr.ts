<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>L&apos;adresse de recherche demande « {%1} », qui est inconnu.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>Le fichier dépasse %1 Kio.</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Saisir un nouveau mot-clé</translation>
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
</context>
</TS>
