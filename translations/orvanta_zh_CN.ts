<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>搜索地址要求未知的“{%1}”。</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>文件大于 %1 KiB。</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>输入新关键词</translation>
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
</context>
</TS>
