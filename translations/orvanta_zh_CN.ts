<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>无法启动：其程序路径 %1 含有符号 %2，Orvanta 无法原样传递。</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>在“选项 → 浏览器”中选择的程序 (%1) 不能打开网址。搜索将在桌面的默认浏览器中打开。</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>在“选项”、“浏览器”中选择的浏览器（%1）已不再安装。搜索将在桌面的默认浏览器中打开。</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta 不知道此浏览器的隐私窗口，因此没有打开任何内容：普通窗口会把搜索保留在浏览器的历史记录中。</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta 不了解此浏览器的命令行，因此除地址外不提出任何要求。</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>%1 系列的浏览器不能在一个新窗口中一起接收多个地址。</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>%1 系列的浏览器没有隐私窗口。</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>未找到浏览器，因此未打开任何内容。</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>搜索将在桌面提供的下一个浏览器中打开。</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>桌面的默认程序文件 %1 太大，无法读取。%2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>无法启动桌面的浏览器 %1：其程序路径 %2 包含符号 %3，Orvanta 无法原样传递。</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>搜索地址中没有关键词的位置。</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Firefox 内置，未存储地址。</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>未存储搜索地址。</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>字符集“%1”未知。</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>该搜索引擎只通过 POST 搜索，无法作为地址交给浏览器。</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>未存储网页的搜索地址。</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>文件不是 SQLite 数据库。</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>无法打开数据库。</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>无法读取数据库：%1。</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>数据库中没有搜索引擎（没有 keywords 表）：它不是浏览器的 Web Data。</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>读取数据库耗时过长。</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>文件不是 mozLz4 文件。</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>文件解压后超过 %1 MiB。</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>文件已损坏（其 LZ4 数据无法解压）。</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>搜索设置不是有效的 JSON（%1）。</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>搜索设置中没有列出任何搜索引擎。</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>名称超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>关键字超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>搜索地址超过 %1 个字符。</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>该数据库计算而非存储其搜索引擎：它不是浏览器的 Web Data。</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>另有 %1 个引擎被略过：最多读取 %2 个。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>文件为空。</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>无法重放日志：%1。</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>浏览器仍在 %1 中保存对其搜索引擎的更改，这些更改未列出：%2 请关闭浏览器，然后再次列出其搜索引擎以全部导入。</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>无法在 %1 中创建副本。</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>所有搜索引擎</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>所有图片搜索引擎</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>所有新闻搜索引擎</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>所有人物搜索引擎</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>所有MP3搜索引擎</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>所有软件搜索引擎</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1：此搜索已于 %2 年关闭</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 不是 Orvanta 的窗口模块</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 属于另一个版本的 Orvanta（窗口启动 %2，本程序需要 %3）；请安装同一构建的程序及其窗口模块</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>一次导入的文件太多</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>切换到一个类别：%1（不区分大小写）或 1 到 %2。</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>未知类别“%1”；请使用 %2 或 1 到 %3</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>用给定的关键词（否则用正在使用的关键词）搜索该类别的每个服务（没有关键词时打开主页）。</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>与 --search 一起使用时，只搜索该类别中此名称的服务（名称即其徽标或“服务”对话框所显示的）。</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>与 --search 一起使用：在浏览器的隐私窗口中打开搜索，不保留其历史记录。</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>将窗口带到前台，并从系统托盘恢复。</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>从作为参数给出的文件（OpenSearch 描述、网页快捷方式的 .desktop 文件）导入搜索服务到 --category 指定的类别，或询问的类别。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>用法：orvanta [选项] [关键词]
      orvanta --import [--category &lt;name|n&gt;] 文件...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>在多个搜索服务上同时开始一次网页搜索。
带选项时，已使用相同设置运行的 Orvanta 会接收请求并来到前台；
不会打开第二个窗口。
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>参数：</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>像“新关键词”一样加入该类别的关键词，并成为正在使用的关键词。</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>没有这个文件</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>它是指向不存在目标的链接</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>无法导入“%1”：%2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>关键词为空</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>关键词超过 %1 个字符</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>关键词不能包含换行符或其他控制字符</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>没有服务可以命名为“%1”</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>参数“%1”在区域设置的编码中不是有效文本</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>不接受 Qt 选项：%1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>参见 orvanta --help。</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service 需与 --search 一起使用</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private 需与 --search 一起使用</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import 至少需要一个文件</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import 和 --search 需分两次启动</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>无法导入文件“%1”</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>只能有一个关键词；由多个词组成的关键词请加引号：&quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category 被指定了多次</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>没有快捷键或名称为“%1”的服务</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>关键字包含半个字符（孤立的代理项），无法保存</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>在 %1（%2）中搜索 %3</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>一个 %1 服务：%2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>没有服务</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 个服务：%1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 个服务：%2 及另外 %3 个</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 个服务：%2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>在 %1 中搜索 %2</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 已被占用</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>像双击一样搜索所选服务</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>网页快捷方式</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1：有 %2 个配置文件被略去；最多列出 %3 个。</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>%2 中另有 %1 个网页快捷方式被略去：每个文件夹最多读取 %3 个。</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>无法读取图片。%1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>无法读取图片：超过 %1 百万像素。</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>无法读取图片：%1。</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>无法读取文件：%1。</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>该文件是文件夹，不是普通文件。</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>该文件是命名管道（FIFO），不是普通文件。</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>该文件是套接字，不是普通文件。</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>该文件是设备，不是普通文件。</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>该文件不是普通文件。</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>文件大于 %1。</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>名称不能包含会改变其读法的不可见字符 %1。</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>搜索地址必须以 http:// 或 https:// 开头。</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>主页必须以 http:// 或 https:// 开头。</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>搜索地址不能包含空格、引号或控制字符。</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>主页不能包含空格、引号或控制字符。</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>搜索地址不是有效的网址。</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>主页不是有效的网址。</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>服务需要一个名称。</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>名称不能包含换行符或控制字符。</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>服务需要一个搜索地址或主页。</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>搜索地址中没有关键词的位置（SEARCH_WORD、{searchTerms} 或 %s）：它将只作为主页保留。</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>搜索地址没有有效的主机名。</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>主页没有有效的主机名。</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>名称不能包含双引号 (&quot;)。</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>快捷键“%1”只能包含字母和数字。</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>快捷键“%1”已被 %2 (%3) 使用。</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>搜索地址要求未知的“{%1}”。</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>文件声明了文档类型，而 OpenSearch 描述用不到它。</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>文件不是 OpenSearch 描述。</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>文件不是格式正确的 XML（第 %1 行：%2）。</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>描述没有给出名称（ShortName）。</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>描述只通过 POST 搜索，无法作为地址交给浏览器。</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>描述没有网页的搜索地址（类型为 text/html 的 Url）。</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>搜索地址中没有关键词的位置（{searchTerms}）。</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>文件既不是 OpenSearch 描述，也不是网络快捷方式（带 Query 的桌面项）。</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>快捷方式的 Query 中没有关键词的位置（\{@}）。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1：“%2”已存在；保持原样。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>“%1”没有搜索地址；OpenSearch 描述需要它。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>字符集“%1”未知。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>“%1”会把关键词拆分为单词(网页快捷方式的引用),OpenSearch 描述无法表达这一点。</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>文件不是有效的 %1。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>“%1”包含 OpenSearch 描述无法容纳的字符。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>“%1”对于最多 %2 的 OpenSearch 描述来说太长。</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1：%2 已导入，但不带此快捷键。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>适用于 Windows 95/98/NT/ME/2000</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>版本 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>有问题、意见、建议或错误报告吗？</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>欢迎与我们联系。</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>在此下载最新版本：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TBrowserForm</name>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>搜索打开于(&amp;I):</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>一次双击的所有搜索在一个新窗口中打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>在隐私窗口中打开搜索(&amp;P)</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>桌面默认浏览器</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>桌面默认浏览器（%1）</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 个搜索引擎</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n 个搜索引擎</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n 个已有</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>从浏览器或桌面导入</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>来源(&amp;F):</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>浏览器或网页快捷方式</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>搜索引擎</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>添加到类别(&amp;C):</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>没有为此用户找到任何浏览器配置文件或网页快捷方式。</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>当今的服务</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1（已有）</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>未找到当今的服务：它们随程序安装在 share/orvanta/services 下。</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>新关键词</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>请输入要搜索的关键词。</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>可以用空格分隔多个词。</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>关键词</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>设置文件 %1 太大，无法读取。</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - 用本软件查找一切。</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>查找您喜爱的网页</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>查找精美图片</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>查找最新新闻</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>查找人物</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>查找音乐和 MP3</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>查找强大的软件</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>精选</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>选择一个搜索引擎，用鼠标左键双击，或用右键打开快捷菜单</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>搜索引擎</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>类型(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>显示横幅(&amp;B)</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>服务(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>新关键词(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>主页(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>其他产品(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>发送邮件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>OV 帮助(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>关于 OV(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>打开网址(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>网页(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>图片(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>新闻(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Peoples</source>
        <translation>人物(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;MP3</source>
        <translation>&amp;MP3</translation>
    </message>
    <message>
        <source>&amp;Software</source>
        <translation>软件(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;1. (empty)</source>
        <translation>&amp;1. (空)</translation>
    </message>
    <message>
        <source>&amp;2. (empty)</source>
        <translation>&amp;2. (空)</translation>
    </message>
    <message>
        <source>&amp;3. (empty)</source>
        <translation>&amp;3. (空)</translation>
    </message>
    <message>
        <source>&amp;4. (empty)</source>
        <translation>&amp;4. (空)</translation>
    </message>
    <message>
        <source>&amp;5. (empty)</source>
        <translation>&amp;5. (空)</translation>
    </message>
    <message>
        <source>&amp;6. (empty)</source>
        <translation>&amp;6. (空)</translation>
    </message>
    <message>
        <source>&amp;7. (empty)</source>
        <translation>&amp;7. (空)</translation>
    </message>
    <message>
        <source>&amp;8. (empty)</source>
        <translation>&amp;8. (空)</translation>
    </message>
    <message>
        <source>&amp;9. (empty)</source>
        <translation>&amp;9. (空)</translation>
    </message>
    <message>
        <source>Orvanta - Use this software to find your favorites pages</source>
        <translation>Orvanta - 查找您喜爱的网页</translation>
    </message>
    <message>
        <source>&amp;%1. (empty)</source>
        <extracomment>The caption of keyword slot %1 before a category&apos;s keywords are filled in.</extracomment>
        <translation>&amp;%1. (空)</translation>
    </message>
    <message>
        <source>&amp;%1. (Empty)</source>
        <extracomment>The caption of an empty keyword slot %1 in the keyword menus.</extracomment>
        <translation>&amp;%1. (空)</translation>
    </message>
    <message>
        <source>&amp;Browser...</source>
        <translation>浏览器(&amp;W)...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>一次搜索下面的所有服务</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>选择一个搜索引擎，按 Enter 键进行搜索，或按菜单键打开上下文菜单</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>搜索地址(&amp;S)：</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>搜索地址</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>主页(&amp;H)：</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>为空时使用网站根目录</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>编码(&amp;E)：</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>图片(&amp;P)：</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>为空时使用名称的字母组合</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>已有另一个服务名为“%1”。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>快捷键(&amp;T)：</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>在任何输入搜索的地方只指代此服务的字母和数字：桌面搜索中的“wp 风暴”。多个之间用逗号分隔。</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>为空时没有；多个用逗号分隔</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>服务</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>类别(&amp;C)：</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>隐藏(&amp;H)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>恢复内置列表(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>导出(&amp;X)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>News</source>
        <translation>新闻</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>软件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>显示(&amp;H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>“%1”已在“%2”的服务中。要替换吗？</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>新服务</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>导入服务</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>OpenSearch 描述和网络快捷方式 (*.xml *.desktop);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>导出哪些类别的自有服务？</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>所有类别</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>导出服务到</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>要将 %1 导入 %2 吗？</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>要将 %1 和 %2 导入 %3 吗？</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>要将 %1 及另外 %2 个导入 %3 吗？</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>导入服务</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>导入服务</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>从文件(&amp;F)...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>从浏览器或桌面(&amp;B)…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>，您自己的服务</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>，已隐藏</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>内置服务不能更改或删除；“隐藏”可将其排除在搜索之外。</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>更改所选服务。</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>删除所选服务。</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>只能移动您自己的服务；内置服务保持原有顺序。</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>将所选服务上移。</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>所选服务已是您自己的服务中的第一个。</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>将所选服务下移。</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>所选服务已是最后一个。</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>将所选服务重新加入搜索。</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>将所选服务排除在搜索之外。</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>只能隐藏内置服务；您自己的服务请删除。</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>重新显示 %1 中所有隐藏的内置服务。</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>%1 中没有隐藏的内置服务。</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>将您自己的服务写成 OpenSearch 描述。</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 中没有带搜索地址、可导出的您自己的服务。</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>从 OpenSearch 描述或网页快捷方式文件添加服务。</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>编辑服务</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>要从 %2 中删除“%1”吗？</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>删除服务</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>已删除“%1”。</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>已将“%1”导入 %2。</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>已将 %1 个服务导入 %2。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>没有导出任何内容。</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>已将“%1”导出为 %2。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>“%1”为 %2</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>已将 %1 个服务导出到 %2：%3。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>隐藏已关闭的服务(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>当今的服务(&amp;T)…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>，已关闭</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>在所有类别中，将搜索已关闭的服务移出搜索。</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>所有搜索已关闭的服务都已隐藏。</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>已将 %1 个服务导入 %2 个类别。</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>，快捷键 %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>编码“%1”未知。</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>编码“%1”书写字母和数字的方式与 ASCII 不同，而搜索地址需要这一点。</translation>
    </message>
</context>
</TS>
