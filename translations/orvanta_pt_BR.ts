<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>Não pode ser iniciado: o caminho do seu programa, %1, contém o sinal %2, que o Orvanta não consegue repassar exatamente.</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>O programa escolhido em Opções, Navegador (%1) não abre endereços da web. As pesquisas abrem no navegador padrão da área de trabalho.</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>O navegador escolhido em Opções, Navegador (%1) não está mais instalado. As pesquisas abrem no navegador padrão da área de trabalho.</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>O Orvanta não conhece uma janela privada deste navegador, então nada foi aberto: uma janela normal guardaria as pesquisas no histórico do navegador.</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>O Orvanta não conhece a linha de comando deste navegador, então não pede nada além do endereço.</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>Os navegadores %1 não aceitam endereços juntos em uma nova janela.</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>Os navegadores %1 não têm janela privada.</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>Nenhum navegador foi encontrado, então nada foi aberto.</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>As pesquisas abrem no próximo navegador oferecido pela área de trabalho.</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>O arquivo de programas padrão da área de trabalho %1 é grande demais para ser lido. %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>O navegador %1 da área de trabalho não pode ser iniciado: o caminho do programa, %2, contém o sinal %3, que o Orvanta não consegue repassar sem alterações.</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>O endereço de pesquisa não tem lugar para a palavra-chave.</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Embutido no Firefox, nenhum endereço armazenado.</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>Nenhum endereço de pesquisa está armazenado.</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>O conjunto de caracteres “%1” não é conhecido.</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>O mecanismo pesquisa apenas por POST, o que não pode ser passado a um navegador como endereço.</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Nenhum endereço de pesquisa de páginas da web está armazenado.</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>O arquivo não é um banco de dados SQLite.</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>Não é possível abrir o banco de dados.</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>Não é possível ler o banco de dados: %1.</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>O banco de dados não contém mecanismos de pesquisa (sem tabela keywords): não é o Web Data de um navegador.</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>A leitura do banco de dados demora demais.</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>O arquivo não é um arquivo mozLz4.</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>O arquivo descompactado passa de %1 MiB.</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>O arquivo está danificado (seus dados LZ4 não se descompactam).</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>As configurações de pesquisa não são JSON válido (%1).</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>As configurações de pesquisa não listam nenhum mecanismo.</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>O nome tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>A palavra-chave tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>O endereço de busca tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>O banco de dados calcula seus mecanismos de busca em vez de armazená-los: não é o Web Data de um navegador.</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>Mais %1 mecanismos foram deixados de fora: no máximo %2 são lidos.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O arquivo está vazio.</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>O registro não pode ser reaplicado: %1.</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>O navegador ainda guarda alterações dos seus mecanismos em %1, que não estão listadas: %2 Feche o navegador e liste os mecanismos dele novamente para importar todos.</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>Não é possível fazer uma cópia em %1.</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>Todos os buscadores</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>Todos os buscadores de imagens</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>Todos os buscadores de notícias</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>Todos os buscadores de pessoas</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>Todos os buscadores de MP3</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>Todos os buscadores de software</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: esta busca foi encerrada em %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 não é um módulo de janela do Orvanta</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 pertence a outra versão do Orvanta (início de janela %2, este programa precisa de %3); instale o programa e seu módulo de janela da mesma compilação</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>arquivos demais para importar de uma vez</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>Muda para uma categoria: %1 (maiúsculas ou minúsculas) ou 1 a %2.</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>categoria “%1” desconhecida; use %2 ou 1 a %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>Pesquisa em todos os serviços da categoria, com a palavra-chave dada ou senão a palavra-chave em uso (páginas iniciais quando não há nenhuma).</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>Com --search, pesquisa apenas no serviço com esse nome na categoria (o nome como o logotipo ou a caixa de diálogo Serviços o mostra).</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>Com --search: abre as pesquisas em uma janela privada do navegador, que não guarda histórico delas.</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>Traz a janela para a frente, de volta da bandeja do sistema.</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>Importa serviços de pesquisa dos arquivos dados como argumentos (descrições OpenSearch, arquivos .desktop de atalhos da web) na categoria de --category, ou na que for perguntada.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>Uso: orvanta [opções] [palavra-chave]
     orvanta --import [--category &lt;name|n&gt;] arquivo...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>Inicia uma pesquisa na web em muitos serviços de pesquisa de uma vez.
Com opções, um Orvanta já em execução com as mesmas configurações recebe
o pedido e vem para a frente; nenhuma segunda janela se abre.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumentos:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>palavra-chave</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>Entra nas palavras-chave da categoria, como faz “Nova palavra-chave”, e passa a ser a palavra-chave em uso.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>é um link para nada</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>não é possível importar “%1”: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>a palavra-chave está vazia</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>a palavra-chave tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>a palavra-chave não pode conter quebras de linha nem outros caracteres de controle</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>nenhum serviço pode se chamar “%1”</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>o argumento “%1” não é texto válido na codificação da localidade</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>opções do Qt não são aceitas: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>Veja orvanta --help.</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service vai com --search</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private vai com --search</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import precisa de pelo menos um arquivo</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import e --search vão em duas execuções separadas</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>não é possível importar o arquivo “%1”</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>apenas uma palavra-chave; coloque uma palavra-chave de várias palavras entre aspas: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category foi informado mais de uma vez</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>nenhum serviço tem o atalho ou o nome “%1”</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>a palavra-chave contém meio caractere (um substituto isolado), que não pode ser salvo</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>Pesquisar %3 em %1 (%2)</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>Um serviço de %1: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>Nenhum serviço</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 serviço: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 serviços: %2 e mais %3</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 serviços: %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>Pesquisar %2 em %1</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 já está em uso</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>Pesquisa nos serviços selecionados, como um clique duplo</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selecionado</numerusform>
            <numerusform>%n selecionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Atalhos da web</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: %2 perfis foram deixados de fora; no máximo %3 são listados.</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>Mais %1 atalhos da web em %2 foram deixados de fora: no máximo %3 de uma pasta são lidos.</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>Não é possível ler a imagem. %1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>Não é possível ler a imagem: ela tem mais de %1 milhões de pixels.</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>Não é possível ler a imagem: %1.</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Não é possível ler o arquivo: %1.</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>O arquivo é uma pasta, não um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>O arquivo é um pipe nomeado (FIFO), não um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>O arquivo é um soquete, não um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>O arquivo é um dispositivo, não um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>O arquivo não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>O arquivo é maior que %1.</translation>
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
        <translation>O arquivo não existe.</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>O nome não pode conter o caractere invisível %1, que muda como ele é lido.</translation>
    </message>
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
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>O nome não pode conter aspas duplas (&quot;).</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>O atalho “%1” pode conter apenas letras e dígitos.</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>O atalho “%1” já é usado por %2 (%3).</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>O endereço de pesquisa pede &quot;{%1}&quot;, que não é conhecido.</translation>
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
    <message>
        <source>The file is not valid %1.</source>
        <translation>O arquivo não é %1 válido.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>“%1” contém caracteres que uma descrição OpenSearch não consegue conter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>“%1” é longo demais para uma descrição OpenSearch de no máximo %2.</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 Foi importado sem esse atalho.</translation>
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
    <message>
        <source>The desktop&apos;s default</source>
        <translation>O padrão da área de trabalho</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>O padrão da área de trabalho (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 mecanismo</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n mecanismo</numerusform>
            <numerusform>%n mecanismos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n já é seu</numerusform>
            <numerusform>%n já são seus</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lendo %1…</translation>
    </message>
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
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>Nenhum perfil de navegador e nenhum atalho da web foram encontrados para este usuário.</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>Serviços de hoje</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1 (já é seu)</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>Os serviços de hoje não foram encontrados: eles são instalados com o programa, em share/orvanta/services.</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>Nova palavra-chave</translation>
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
        <source>The settings file %1 is too large to read.</source>
        <translation>O arquivo de configurações %1 é grande demais para ser lido.</translation>
    </message>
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
    <message>
        <source>Every service below at once</source>
        <translation>Todos os serviços abaixo de uma vez</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>Escolha um buscador e pressione Enter para pesquisar nele, ou a tecla de menu para o menu de contexto</translation>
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
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>Outro serviço já se chama “%1”.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>A&amp;talho:</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>Letras e dígitos que indicam só este serviço onde quer que uma pesquisa seja digitada: “wp tempestade” na pesquisa da área de trabalho. Separe vários com vírgulas.</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>vazio: nenhum; vários separados por vírgulas</translation>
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
    <message>
        <source>Import %1 into %2?</source>
        <translation>Importar %1 em %2?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>Importar %1 e %2 em %3?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>Importar %1 e mais %2 em %3?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>Importar serviço</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>Importar serviços</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>De &amp;arquivos...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>De um &amp;navegador ou da área de trabalho…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>, seu próprio serviço</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>, oculto</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>Serviços embutidos não podem ser alterados nem removidos; Ocultar tira um das pesquisas.</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>Alterar o serviço selecionado.</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>Remover o serviço selecionado.</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>Só os seus próprios serviços podem ser movidos; os embutidos mantêm a ordem.</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>Mover o serviço selecionado para cima.</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>O serviço selecionado já é o primeiro dos seus.</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>Mover o serviço selecionado para baixo.</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>O serviço selecionado já é o último.</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>Trazer o serviço selecionado de volta às pesquisas.</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>Tirar o serviço selecionado das pesquisas.</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>Só serviços embutidos são ocultados; os seus são removidos.</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>Mostrar de novo todos os serviços embutidos ocultos de %1.</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>Nenhum serviço embutido de %1 está oculto.</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>Gravar seus próprios serviços como descrições OpenSearch.</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 não tem nenhum serviço seu com endereço de pesquisa para exportar.</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>Adicionar serviços de descrições OpenSearch ou arquivos de atalhos da web.</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Editar serviço</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>Remover “%1” de %2?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>Remover serviço</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>“%1” removido.</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>“%1” importado em %2.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 serviços importados em %2.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>“%1” exportado como %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>“%1” como %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 serviços exportados para %2: %3.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>Ocultar serviços &amp;encerrados</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>Serviços de &amp;hoje…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>, encerrado</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>Tirar das buscas, em todas as categorias, cada serviço cuja busca foi encerrada.</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>Todos os serviços cuja busca foi encerrada já estão ocultos.</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>%1 serviços importados em %2 categorias.</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>, atalho %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>A codificação “%1” não é conhecida.</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>A codificação “%1” não escreve letras e dígitos como o ASCII, o que um endereço de pesquisa precisa.</translation>
    </message>
</context>
</TS>
