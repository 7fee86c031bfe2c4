<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>O endereço de pesquisa deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>A página inicial deve começar com http:// ou https://.</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>O endereço de pesquisa não pode conter espaços, aspas ou caracteres de controle.</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>A página inicial não pode conter espaços, aspas ou caracteres de controle.</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>O endereço de pesquisa não é um endereço web válido.</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>A página inicial não é um endereço web válido.</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>O serviço precisa de um nome.</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>O nome não pode conter quebras de linha ou caracteres de controle.</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>O serviço precisa de um endereço de pesquisa ou de uma página inicial.</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>O endereço de pesquisa não tem lugar para a palavra-chave (SEARCH_WORD, {searchTerms} ou %s): será mantido apenas como página inicial.</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>O endereço de pesquisa não tem um nome de host válido.</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>A página inicial não tem um nome de host válido.</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>O endereço de pesquisa pede &quot;{%1}&quot;, que não é conhecido.</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>O arquivo é maior que %1 KiB.</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>O arquivo declara um tipo de documento, que uma descrição OpenSearch não usa.</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>O arquivo não é uma descrição OpenSearch.</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>O arquivo não é XML bem formado (linha %1: %2).</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>A descrição não dá um nome (ShortName).</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>A descrição pesquisa apenas por POST, que não pode ser passado a um navegador como endereço.</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>A descrição não tem endereço de pesquisa para páginas web (uma Url do tipo text/html).</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>O endereço de pesquisa não tem lugar para a palavra-chave ({searchTerms}).</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>O arquivo não é nem uma descrição OpenSearch nem um atalho web (uma entrada de área de trabalho com Query).</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>A Query do atalho não tem lugar para a palavra-chave (\{@}).</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: &quot;%2&quot; já existe; mantido como estava.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>&quot;%1&quot; não tem endereço de pesquisa; uma descrição OpenSearch precisa de um.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>O conjunto de caracteres “%1” não é conhecido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>“%1” divide a palavra-chave em palavras (as referências de um atalho da web), o que uma descrição OpenSearch não consegue expressar.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não é possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>para Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>Versão 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>Perguntas? Comentários? Sugestões? Relatos de erros?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>Não hesite em nos contatar.</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>Baixe a versão mais recente aqui:</translation>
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
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>Abrir as pesquisas &amp;em:</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>Navegadores</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>Abrir todas as pesquisas de um clique duplo em &amp;uma única janela nova</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>Abrir as pesquisas em uma janela &amp;privada</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>Importar de um navegador ou da área de trabalho</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>Navegador ou atalhos da web</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Mecanismos de pesquisa</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>Adicionar à &amp;categoria:</translation>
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
        <translation>Digite uma nova palavra-chave</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>Digite a palavra-chave da pesquisa.</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>Use palavras separadas por espaços.</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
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
        <translation>Orvanta - Encontre de tudo com este programa.</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>Encontre suas páginas favoritas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>Encontre belas imagens</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>Encontre as últimas notícias</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>Encontre pessoas</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Pessoas</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>Encontre músicas e MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>Encontre programas poderosos</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>O melhor</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>Escolha um buscador e clique duas vezes com o botão esquerdo, ou com o botão direito para o menu de contexto</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>Buscadores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>&amp;Tipo</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>&amp;Pesquisas</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>Mostrar &amp;banner</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>&amp;Serviços...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>&amp;Nova palavra-chave</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página &amp;inicial</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>&amp;Outros produtos</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>&amp;Enviar e-mail</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>A&amp;juda do OV	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>So&amp;bre o OV</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>&amp;Abrir URL</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>&amp;Páginas</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Imagens</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>N&amp;otícias</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>P&amp;essoas</translation>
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
        <translation>&amp;1. (vazio)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (vazio)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (vazio)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (vazio)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (vazio)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (vazio)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (vazio)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (vazio)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (vazio)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - Encontre suas páginas favoritas</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (vazio)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (Vazio)</translation>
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
        <translation>Serviço</translation>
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
        <translation>Endereço de &amp;pesquisa:</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>Endereço de pesquisa</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>Página &amp;inicial:</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>vazia: a raiz do site</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>&amp;Codificação:</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>I&amp;magem:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>vazia: um monograma do nome</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Pr&amp;ocurar...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>Serviços</translation>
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
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>&amp;Ocultar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descer</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>Restaurar &amp;lista embutida</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Notícias</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>Pessoas</translation>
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
        <translation>&quot;%1&quot; já existe. Substituir?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>&quot;%1&quot; já está entre os serviços de %2. Substituir?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>Novo serviço</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>Importar serviços</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>Descrições OpenSearch e atalhos web (*.xml *.desktop);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>Exportar os serviços próprios de quais categorias?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas as categorias</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>Exportar serviços para</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
</context>
</TS>
