<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BrowserChoice</name>
    <message>
        <source>It cannot be started: the path of its program, %1, holds the sign %2, which Orvanta cannot hand over exactly.</source>
        <translation>起動できません: プログラムのパス %1 に記号 %2 が含まれており、Orvanta はそれを正確に渡せません。</translation>
    </message>
    <message>
        <source>The program chosen in Options, Browser (%1) does not open web addresses. Searches open in the desktop&apos;s default browser.</source>
        <translation>［オプション］→［ブラウザー］で選んだプログラム (%1) は Web アドレスを開きません。検索はデスクトップの既定のブラウザーで開きます。</translation>
    </message>
    <message>
        <source>The browser chosen in Options, Browser (%1) is no longer installed. Searches open in the desktop&apos;s default browser.</source>
        <translation>オプション、ブラウザーで選んだブラウザー (%1) はもうインストールされていません。検索はデスクトップの既定のブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Orvanta knows no private window of this browser, so nothing was opened: a normal window would keep the searches in the browser&apos;s history.</source>
        <translation>Orvanta はこのブラウザーのプライベート ウィンドウを知らないため、何も開きませんでした。通常のウィンドウでは検索がブラウザーの履歴に残ります。</translation>
    </message>
    <message>
        <source>Orvanta does not know this browser&apos;s command line, so it asks for nothing beyond the address.</source>
        <translation>Orvanta はこのブラウザーのコマンド ラインを知らないため、アドレス以外は何も指定しません。</translation>
    </message>
    <message>
        <source>%1 browsers take no addresses together in one new window.</source>
        <translation>%1 系のブラウザーは、複数のアドレスを 1 つの新しいウィンドウにまとめて受け取りません。</translation>
    </message>
    <message>
        <source>%1 browsers have no private window.</source>
        <translation>%1 系のブラウザーにはプライベート ウィンドウがありません。</translation>
    </message>
    <message>
        <source>No browser was found, so nothing was opened.</source>
        <translation>ブラウザーが見つからないため、何も開きませんでした。</translation>
    </message>
    <message>
        <source>Searches open in the next browser the desktop offers.</source>
        <translation>検索はデスクトップが提供する次のブラウザーで開きます。</translation>
    </message>
    <message>
        <source>The desktop&apos;s file of default programs %1 is too large to read. %2</source>
        <translation>デスクトップの既定プログラムのファイル %1 は大きすぎて読み込めません。%2</translation>
    </message>
    <message>
        <source>The desktop&apos;s browser %1 cannot be started: the path of its program, %2, holds the sign %3, which Orvanta cannot hand over exactly.</source>
        <translation>デスクトップのブラウザー %1 を起動できません: プログラムのパス %2 に記号 %3 が含まれており、Orvanta はそれをそのまま渡せません。</translation>
    </message>
</context>
<context>
    <name>BrowserEngines</name>
    <message>
        <source>The search address has no place for the keyword.</source>
        <translation>検索アドレスにキーワードの位置がありません。</translation>
    </message>
    <message>
        <source>Built into Firefox, no address stored.</source>
        <translation>Firefox に組み込み、アドレスは保存されていません。</translation>
    </message>
    <message>
        <source>No search address is stored.</source>
        <translation>検索アドレスは保存されていません。</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>文字セット「%1」は不明です。</translation>
    </message>
    <message>
        <source>The engine searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>この検索エンジンは POST でのみ検索します。これはアドレスとしてブラウザーに渡せません。</translation>
    </message>
    <message>
        <source>No search address for web pages is stored.</source>
        <translation>Web ページの検索アドレスは保存されていません。</translation>
    </message>
    <message>
        <source>The file is not an SQLite database.</source>
        <translation>ファイルは SQLite データベースではありません。</translation>
    </message>
    <message>
        <source>The database cannot be opened.</source>
        <translation>データベースを開けません。</translation>
    </message>
    <message>
        <source>The database cannot be read: %1.</source>
        <translation>データベースを読み込めません: %1。</translation>
    </message>
    <message>
        <source>The database holds no search engines (no keywords table): it is not a browser&apos;s Web Data.</source>
        <translation>データベースに検索エンジンがありません (keywords テーブルがありません)。ブラウザーの Web Data ではありません。</translation>
    </message>
    <message>
        <source>The database takes too long to read.</source>
        <translation>データベースの読み込みに時間がかかりすぎます。</translation>
    </message>
    <message>
        <source>The file is not a mozLz4 file.</source>
        <translation>ファイルは mozLz4 ファイルではありません。</translation>
    </message>
    <message>
        <source>The file unpacks to more than %1 MiB.</source>
        <translation>ファイルを展開すると %1 MiB を超えます。</translation>
    </message>
    <message>
        <source>The file is damaged (its LZ4 data does not unpack).</source>
        <translation>ファイルが壊れています (LZ4 データを展開できません)。</translation>
    </message>
    <message>
        <source>The search settings are not valid JSON (%1).</source>
        <translation>検索設定が正しい JSON ではありません (%1)。</translation>
    </message>
    <message>
        <source>The search settings list no engines.</source>
        <translation>検索設定に検索エンジンがありません。</translation>
    </message>
    <message>
        <source>The name is longer than %1 characters.</source>
        <translation>名前が %1 文字を超えています。</translation>
    </message>
    <message>
        <source>The keyword is longer than %1 characters.</source>
        <translation>キーワードが %1 文字を超えています。</translation>
    </message>
    <message>
        <source>The search address is longer than %1 characters.</source>
        <translation>検索アドレスが %1 文字を超えています。</translation>
    </message>
    <message>
        <source>The database computes its search engines rather than storing them: it is not a browser&apos;s Web Data.</source>
        <translation>このデータベースは検索エンジンを保存せずに計算しています。ブラウザーの Web Data ではありません。</translation>
    </message>
    <message>
        <source>%1 more engines were left out: at most %2 are read.</source>
        <translation>さらに %1 件のエンジンを省きました。読み込むのは最大 %2 件です。</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>ファイルが空です。</translation>
    </message>
    <message>
        <source>The log cannot be replayed: %1.</source>
        <translation>ログを再生できません: %1。</translation>
    </message>
    <message>
        <source>The browser still keeps changes to its engines in %1, which are not listed: %2 Close the browser, then list its engines again to import them all.</source>
        <translation>ブラウザーは %1 に検索エンジンの変更をまだ保持しており、それらは一覧にありません: %2 すべてをインポートするには、ブラウザーを閉じてからエンジンをもう一度一覧表示してください。</translation>
    </message>
    <message>
        <source>No copy can be made in %1.</source>
        <translation>%1 にコピーを作成できません。</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>All Search Engines</source>
        <translation>すべての検索エンジン</translation>
    </message>
    <message>
        <source>All Images Engines</source>
        <translation>すべての画像検索エンジン</translation>
    </message>
    <message>
        <source>All News Engines</source>
        <translation>すべてのニュース検索エンジン</translation>
    </message>
    <message>
        <source>All Peoples Engines</source>
        <translation>すべての人物検索エンジン</translation>
    </message>
    <message>
        <source>All MP3 Engines</source>
        <translation>すべてのMP3検索エンジン</translation>
    </message>
    <message>
        <source>All Software Engines</source>
        <translation>すべてのソフトウェア検索エンジン</translation>
    </message>
</context>
<context>
    <name>ClosedServices</name>
    <message>
        <source>%1: this search closed in %2</source>
        <translation>%1: この検索は %2 年に終了しました</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not an Orvanta window module</source>
        <translation>%1 は Orvanta のウィンドウ モジュールではありません</translation>
    </message>
    <message>
        <source>%1 belongs to another version of Orvanta (window start %2, this program needs %3); install the program and its window module from the same build</source>
        <translation>%1 は別のバージョンの Orvanta のものです (ウィンドウ開始 %2、このプログラムには %3 が必要)。プログラムとウィンドウ モジュールを同じビルドからインストールしてください</translation>
    </message>
    <message>
        <source>too many files to import at once</source>
        <translation>一度にインポートするファイルが多すぎます</translation>
    </message>
    <message>
        <source>Switch to a category: %1 (any letter case) or 1 to %2.</source>
        <translation>カテゴリーを切り替えます: %1 (大文字小文字は問いません) または 1 から %2。</translation>
    </message>
    <message>
        <source>unknown category &apos;%1&apos;; use %2 or 1 to %3</source>
        <translation>不明なカテゴリー「%1」です。%2 または 1 から %3 を使ってください</translation>
    </message>
    <message>
        <source>Search every service of the category, with the keyword given or else the keyword in use (home pages when there is none).</source>
        <translation>カテゴリーのすべてのサービスで、指定したキーワード、なければ使用中のキーワードで検索します (それもなければホームページを開きます)。</translation>
    </message>
    <message>
        <source>With --search, search only the service of that name in the category (its name as its logo or the Services dialog shows it).</source>
        <translation>--search と共に使い、カテゴリー内のその名前のサービスだけで検索します (名前はロゴまたはサービス ダイアログに表示されるもの)。</translation>
    </message>
    <message>
        <source>With --search: open the searches in a private window of the browser, which keeps no history of them.</source>
        <translation>--search と共に使い、検索をブラウザーのプライベート ウィンドウで開きます。履歴は残りません。</translation>
    </message>
    <message>
        <source>Bring the window to the front, back from the tray.</source>
        <translation>ウィンドウを前面に出します。通知領域からも戻します。</translation>
    </message>
    <message>
        <source>Import search services from the files given as arguments (OpenSearch descriptions, web-shortcut .desktop files) into the category of --category, or the one asked for.</source>
        <translation>引数に指定したファイル (OpenSearch 記述、Web ショートカットの .desktop ファイル) から検索サービスを、--category のカテゴリー、または尋ねられたカテゴリーにインポートします。</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Usage: orvanta [options] [keyword]
       orvanta --import [--category &lt;name|n&gt;] file...
</source>
        <translation>使い方: orvanta [オプション] [キーワード]
        orvanta --import [--category &lt;name|n&gt;] ファイル...
</translation>
    </message>
    <message>
        <source>Starts one web search on many search services at once.
With options, an Orvanta already running on the same settings takes the
request and comes to the front; no second window opens.
</source>
        <translation>1 つの Web 検索を多くの検索サービスで一度に始めます。
オプションを付けると、同じ設定で既に動いている Orvanta が要求を
受け取って前面に出ます。2 つ目のウィンドウは開きません。
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Enters the category&apos;s keywords, as &quot;New Keyword&quot; does, and becomes the keyword in use.</source>
        <translation>「新しいキーワード」と同じようにカテゴリーのキーワードに加わり、使用中のキーワードになります。</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのようなファイルはありません</translation>
    </message>
    <message>
        <source>it is a link to nothing</source>
        <translation>何も指していないリンクです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めません (%1)</translation>
    </message>
    <message>
        <source>cannot import &apos;%1&apos;: %2</source>
        <translation>「%1」をインポートできません: %2</translation>
    </message>
    <message>
        <source>the keyword is empty</source>
        <translation>キーワードが空です</translation>
    </message>
    <message>
        <source>the keyword is longer than %1 characters</source>
        <translation>キーワードが %1 文字より長いです</translation>
    </message>
    <message>
        <source>the keyword may not hold line breaks or other control characters</source>
        <translation>キーワードに改行やその他の制御文字は使えません</translation>
    </message>
    <message>
        <source>no service can be named &apos;%1&apos;</source>
        <translation>「%1」という名前のサービスはありえません</translation>
    </message>
    <message>
        <source>the argument &apos;%1&apos; is not valid text in the locale&apos;s encoding</source>
        <translation>引数「%1」はロケールのエンコーディングで正しいテキストではありません</translation>
    </message>
    <message>
        <source>Qt options are not accepted: %1</source>
        <translation>Qt のオプションは受け付けません: %1</translation>
    </message>
    <message>
        <source>See orvanta --help.</source>
        <translation>orvanta --help を参照してください。</translation>
    </message>
    <message>
        <source>--service goes with --search</source>
        <translation>--service は --search と共に使います</translation>
    </message>
    <message>
        <source>--private goes with --search</source>
        <translation>--private は --search と共に使います</translation>
    </message>
    <message>
        <source>--import needs at least one file</source>
        <translation>--import には少なくとも 1 つのファイルが必要です</translation>
    </message>
    <message>
        <source>--import and --search go in two separate starts</source>
        <translation>--import と --search は別々の起動で行ってください</translation>
    </message>
    <message>
        <source>cannot import the file &apos;%1&apos;</source>
        <translation>ファイル「%1」をインポートできません</translation>
    </message>
    <message>
        <source>one keyword only; put a keyword of several words in quotes: &quot;%1&quot;</source>
        <translation>キーワードは 1 つだけです。複数の単語のキーワードは引用符で囲んでください: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--category is given more than once</source>
        <translation>--category が複数回指定されています</translation>
    </message>
    <message>
        <source>no service has the shortcut or the name &apos;%1&apos;</source>
        <translation>ショートカットまたは名前が「%1」のサービスはありません</translation>
    </message>
    <message>
        <source>the keyword holds half of a character (a lone surrogate), which cannot be saved</source>
        <translation>キーワードに文字の半分 (孤立したサロゲート) が含まれており、保存できません</translation>
    </message>
</context>
<context>
    <name>DesktopSearch</name>
    <message>
        <source>Search %1 (%2) for %3</source>
        <translation>%1 (%2) で %3 を検索</translation>
    </message>
    <message>
        <source>One %1 service: %2</source>
        <translation>%1 のサービス 1 つ: %2</translation>
    </message>
    <message>
        <source>No services</source>
        <translation>サービスがありません</translation>
    </message>
    <message>
        <source>1 service: %1</source>
        <translation>1 サービス: %1</translation>
    </message>
    <message>
        <source>%1 services: %2 and %3 more</source>
        <translation>%1 サービス: %2 ほか %3 件</translation>
    </message>
    <message>
        <source>%1 services: %2</source>
        <translation>%1 サービス: %2</translation>
    </message>
    <message>
        <source>Search %1 for %2</source>
        <translation>%1 で %2 を検索</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッション バスがありません</translation>
    </message>
    <message>
        <source>%1 is taken</source>
        <translation>%1 は使用中です</translation>
    </message>
</context>
<context>
    <name>DrawGrid</name>
    <message>
        <source>Activate</source>
        <translation>アクティブにする</translation>
    </message>
    <message>
        <source>Searches the selected services, as a double click does</source>
        <translation>ダブルクリックと同じように、選択したサービスで検索します</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 件選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineSources</name>
    <message>
        <source>Web shortcuts</source>
        <translation>Web ショートカット</translation>
    </message>
    <message>
        <source>%1: %2 profiles were left out; at most %3 are listed.</source>
        <translation>%1: %2 個のプロファイルが除外されました。一覧に表示されるのは最大 %3 個です。</translation>
    </message>
    <message>
        <source>%1 more web shortcuts in %2 were left out: at most %3 of one folder are read.</source>
        <translation>%2 のウェブショートカットがさらに %1 個除外されました: 1 つのフォルダーから読み込むのは最大 %3 個です。</translation>
    </message>
</context>
<context>
    <name>Monogram</name>
    <message>
        <source>The picture cannot be read. %1</source>
        <translation>画像を読み込めません。%1</translation>
    </message>
    <message>
        <source>The picture cannot be read: it has more than %1 million pixels.</source>
        <translation>画像を読み込めません: %1 百万ピクセルを超えています。</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1.</source>
        <translation>画像を読み込めません: %1。</translation>
    </message>
</context>
<context>
    <name>SafeFileRead</name>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>ファイルを読み込めません: %1。</translation>
    </message>
    <message>
        <source>The file is a folder, not a regular file.</source>
        <translation>ファイルはフォルダーで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is a named pipe (FIFO), not a regular file.</source>
        <translation>ファイルは名前付きパイプ (FIFO) で、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is a socket, not a regular file.</source>
        <translation>ファイルはソケットで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is a device, not a regular file.</source>
        <translation>ファイルはデバイスで、通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is no ordinary file, not a regular file.</source>
        <translation>ファイルは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>The file is larger than %1.</source>
        <translation>ファイルが %1 より大きいです。</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>ServiceCheck</name>
    <message>
        <source>The name may not contain the invisible character %1, which changes how it reads.</source>
        <translation>名前には、読み方を変える見えない文字 %1 を含められません。</translation>
    </message>
    <message>
        <source>The search address must begin with http:// or https://.</source>
        <translation>検索アドレスは http:// または https:// で始まる必要があります。</translation>
    </message>
    <message>
        <source>The home page must begin with http:// or https://.</source>
        <translation>ホームページは http:// または https:// で始まる必要があります。</translation>
    </message>
    <message>
        <source>The search address may not contain blanks, quotes or control characters.</source>
        <translation>検索アドレスに空白、引用符、制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>The home page may not contain blanks, quotes or control characters.</source>
        <translation>ホームページに空白、引用符、制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>The search address is not a valid web address.</source>
        <translation>検索アドレスは有効なウェブアドレスではありません。</translation>
    </message>
    <message>
        <source>The home page is not a valid web address.</source>
        <translation>ホームページは有効なウェブアドレスではありません。</translation>
    </message>
    <message>
        <source>The service needs a name.</source>
        <translation>サービスには名前が必要です。</translation>
    </message>
    <message>
        <source>The name may not contain line breaks or control characters.</source>
        <translation>名前に改行や制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>The service needs a search address or a home page.</source>
        <translation>サービスには検索アドレスまたはホームページが必要です。</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword (SEARCH_WORD, {searchTerms} or %s): it will be kept as the home page only.</source>
        <translation>検索アドレスにキーワードの位置 (SEARCH_WORD、{searchTerms}、%s) がありません。ホームページとしてのみ保存されます。</translation>
    </message>
    <message>
        <source>The search address has no valid host name.</source>
        <translation>検索アドレスに有効なホスト名がありません。</translation>
    </message>
    <message>
        <source>The home page has no valid host name.</source>
        <translation>ホームページに有効なホスト名がありません。</translation>
    </message>
    <message>
        <source>The name may not contain double quotes (&quot;).</source>
        <translation>名前に二重引用符 (&quot;) は使えません。</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; may contain only letters and digits.</source>
        <translation>ショートカット「%1」には文字と数字しか使えません。</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is already used by %2 (%3).</source>
        <translation>ショートカット「%1」は既に %2 (%3) で使われています。</translation>
    </message>
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>検索アドレスが不明な「{%1}」を求めています。</translation>
    </message>
    <message>
        <source>The file declares a document type, which an OpenSearch description has no use for.</source>
        <translation>ファイルが文書型を宣言していますが、OpenSearch 記述には不要です。</translation>
    </message>
    <message>
        <source>The file is not an OpenSearch description.</source>
        <translation>ファイルは OpenSearch 記述ではありません。</translation>
    </message>
    <message>
        <source>The file is not well-formed XML (line %1: %2).</source>
        <translation>ファイルは整形式の XML ではありません (%1 行目: %2)。</translation>
    </message>
    <message>
        <source>The description gives no name (ShortName).</source>
        <translation>記述に名前 (ShortName) がありません。</translation>
    </message>
    <message>
        <source>The description searches only by POST, which cannot be handed to a browser as an address.</source>
        <translation>記述は POST でしか検索しないため、アドレスとしてブラウザーに渡せません。</translation>
    </message>
    <message>
        <source>The description has no search address for web pages (a Url of type text/html).</source>
        <translation>記述にウェブページ用の検索アドレス (text/html 型の Url) がありません。</translation>
    </message>
    <message>
        <source>The search address has no place for the keyword ({searchTerms}).</source>
        <translation>検索アドレスにキーワードの位置 ({searchTerms}) がありません。</translation>
    </message>
    <message>
        <source>The file is neither an OpenSearch description nor a web shortcut (a desktop entry with a Query).</source>
        <translation>ファイルは OpenSearch 記述でもウェブショートカット (Query のあるデスクトップエントリ) でもありません。</translation>
    </message>
    <message>
        <source>The shortcut&apos;s Query has no place for the keyword (\{@}).</source>
        <translation>ショートカットの Query にキーワードの位置 (\{@}) がありません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is already there; left as it was.</source>
        <translation>%1: 「%2」は既にあります。そのままにしました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no search address; an OpenSearch description needs one.</source>
        <translation>「%1」には検索アドレスがありません。OpenSearch 記述には必要です。</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>The character set &quot;%1&quot; is not known.</source>
        <translation>文字セット「%1」は不明です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes the keyword apart into words (a web shortcut&apos;s references), which an OpenSearch description cannot say.</source>
        <translation>「%1」はキーワードを単語に分けます(Web ショートカットの参照)。これは OpenSearch 記述では表せません。</translation>
    </message>
    <message>
        <source>The file is not valid %1.</source>
        <translation>ファイルは正しい %1 ではありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters an OpenSearch description cannot carry.</source>
        <translation>「%1」には OpenSearch 記述に入れられない文字があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long for an OpenSearch description of at most %2.</source>
        <translation>「%1」は最大 %2 の OpenSearch 記述には長すぎます。</translation>
    </message>
    <message>
        <source>%1: %2 It was imported without it.</source>
        <translation>%1: %2 このショートカットなしでインポートしました。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>for Windows 95/98/NT/ME/2000</source>
        <translation>Windows 95/98/NT/ME/2000 用</translation>
    </message>
    <message>
        <source>Version 1.1</source>
        <translation>バージョン 1.1</translation>
    </message>
    <message>
        <source>Questions? Comments? Suggestions? Bug reports?</source>
        <translation>ご質問、ご意見、ご提案、バグ報告はありませんか?</translation>
    </message>
    <message>
        <source>Don&apos;t hesitate to contact us.</source>
        <translation>お気軽にご連絡ください。</translation>
    </message>
    <message>
        <source>Download the latest version here:</source>
        <translation>最新版のダウンロードはこちら:</translation>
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
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Open searches &amp;in:</source>
        <translation>検索を開く場所(&amp;I):</translation>
    </message>
    <message>
        <source>Browsers</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Open all searches of one double click in &amp;one new window</source>
        <translation>ダブルクリック 1 回の検索をすべて 1 つの新しいウィンドウで開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open searches in a &amp;private window</source>
        <translation>検索をプライベート ウィンドウで開く(&amp;P)</translation>
    </message>
    <message>
        <source>The desktop&apos;s default</source>
        <translation>デスクトップの既定</translation>
    </message>
    <message>
        <source>The desktop&apos;s default (%1)</source>
        <translation>デスクトップの既定 (%1)</translation>
    </message>
</context>
<context>
    <name>TBrowserImportForm</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>1 engine</source>
        <translation>1 件のエンジン</translation>
    </message>
    <message numerus="yes">
        <source>%n engines</source>
        <translation>
            <numerusform>%n 件のエンジン</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already yours</source>
        <translation>
            <numerusform>%n 件は登録済み</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込み中…</translation>
    </message>
    <message>
        <source>Import from a browser or the desktop</source>
        <translation>ブラウザーまたはデスクトップからインポート</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>取り込み元(&amp;F):</translation>
    </message>
    <message>
        <source>Browser or web shortcuts</source>
        <translation>ブラウザーまたは Web ショートカット</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>検索エンジン</translation>
    </message>
    <message>
        <source>Add to the &amp;category:</source>
        <translation>追加先のカテゴリー(&amp;C):</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>No browser profile and no web shortcuts were found for this user.</source>
        <translation>このユーザーのブラウザー プロファイルも Web ショートカットも見つかりませんでした。</translation>
    </message>
    <message>
        <source>Today&apos;s services</source>
        <translation>現在のサービス</translation>
    </message>
    <message>
        <source>%1 (already yours)</source>
        <translation>%1（登録済み）</translation>
    </message>
    <message>
        <source>Today&apos;s services were not found: they are installed with the program, under share/orvanta/services.</source>
        <translation>現在のサービスが見つかりません。これらはプログラムと一緒に share/orvanta/services にインストールされます。</translation>
    </message>
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>新しいキーワード</translation>
    </message>
    <message>
        <source>Please enter your keyword for search.</source>
        <translation>検索するキーワードを入力してください。</translation>
    </message>
    <message>
        <source>You can use few words parted by spaces.</source>
        <translation>複数の語を空白で区切って使えます。</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>TOVForm</name>
    <message>
        <source>The settings file %1 is too large to read.</source>
        <translation>設定ファイル %1 は大きすぎて読み込めません。</translation>
    </message>
    <message>
        <source>Orvanta - Find all things with this software.</source>
        <translation>Orvanta - このソフトウェアで何でも見つけよう。</translation>
    </message>
    <message>
        <source>Use this software to find your favorite pages</source>
        <translation>お気に入りのページを探そう</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Use this software to find beautiful images</source>
        <translation>美しい画像を探そう</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Use this software to find the latest news</source>
        <translation>最新のニュースを探そう</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
    </message>
    <message>
        <source>Use this software to find people</source>
        <translation>人を探そう</translation>
    </message>
    <message>
        <source>Peoples</source>
        <translation>人物</translation>
    </message>
    <message>
        <source>Use this software to find music and MP3s</source>
        <translation>音楽や MP3 を探そう</translation>
    </message>
    <message>
        <source>MP3</source>
        <translation>MP3</translation>
    </message>
    <message>
        <source>Use this software to find powerful software</source>
        <translation>強力なソフトウェアを探そう</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>The Best</source>
        <translation>ベスト</translation>
    </message>
    <message>
        <source>Choose a search engine and press left mouse button twice or right mouse button for content help</source>
        <translation>検索エンジンを選び、左ボタンでダブルクリックするか、右ボタンでコンテキストメニューを開きます</translation>
    </message>
    <message>
        <source>Search engines</source>
        <translation>検索エンジン</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Type</source>
        <translation>種類(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Searches</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;WWW</source>
        <translation>&amp;WWW</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Banner</source>
        <translation>バナーを表示(&amp;B)</translation>
    </message>
    <message>
        <source>Se&amp;rvices...</source>
        <translation>サービス(&amp;R)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;New Keyword</source>
        <translation>新しいキーワード(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>ホームページ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Other Products</source>
        <translation>その他の製品(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Send Email</source>
        <translation>メールを送信(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OV Help	F1</source>
        <translation>OV ヘルプ(&amp;H)	F1</translation>
    </message>
    <message>
        <source>&amp;About OV</source>
        <translation>OV について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Open URL</source>
        <translation>URL を開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Pages</source>
        <translation>ページ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>画像(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;News</source>
        <translation>ニュース(&amp;W)</translation>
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
        <translation>ソフトウェア(&amp;S)</translation>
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
        <translation>Orvanta - お気に入りのページを探そう</translation>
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
        <translation>ブラウザー(&amp;W)...</translation>
    </message>
    <message>
        <source>Every service below at once</source>
        <translation>下のすべてのサービスを一度に</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Choose a search engine and press Return to search it, or the menu key for content help</source>
        <translation>検索エンジンを選んで Enter キーで検索、メニュー キーでコンテキスト メニューを開きます</translation>
    </message>
</context>
<context>
    <name>TServiceForm</name>
    <message>
        <source>Service</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>&amp;Search address:</source>
        <translation>検索アドレス(&amp;S):</translation>
    </message>
    <message>
        <source>Search address</source>
        <translation>検索アドレス</translation>
    </message>
    <message>
        <source>&amp;Home page:</source>
        <translation>ホームページ(&amp;H):</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>the site&apos;s root when empty</source>
        <translation>空のときはサイトのルート</translation>
    </message>
    <message>
        <source>&amp;Encoding:</source>
        <translation>エンコーディング(&amp;E):</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコーディング</translation>
    </message>
    <message>
        <source>&amp;Picture:</source>
        <translation>画像(&amp;P):</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>a monogram of the name when empty</source>
        <translation>空のときは名前のモノグラム</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;All files (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp *.gif *.svg);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Another service is already called &quot;%1&quot;.</source>
        <translation>別のサービスが既に「%1」という名前です。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Shor&amp;tcut:</source>
        <translation>ショートカット(&amp;T):</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Letters and digits that name this service alone wherever a search is typed: &quot;wp storm&quot; in the desktop&apos;s search. Separate several with commas.</source>
        <translation>検索を入力するどこでもこのサービスだけを指す文字と数字です (デスクトップの検索で「wp 嵐」)。複数はコンマで区切ります。</translation>
    </message>
    <message>
        <source>none when empty; several separated by commas</source>
        <translation>空のときはなし。複数はコンマで区切る</translation>
    </message>
</context>
<context>
    <name>TServicesForm</name>
    <message>
        <source>Services</source>
        <translation>サービス</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>カテゴリ(&amp;C):</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>編集(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Hide</source>
        <translation>隠す(&amp;H)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
    <message>
        <source>Restore &amp;built-in list</source>
        <translation>組み込みの一覧に戻す(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>エクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>News</source>
        <translation>ニュース</translation>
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
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already there. Replace it?</source>
        <translation>「%1」は既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>S&amp;how</source>
        <translation>表示(&amp;H)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already among the %2 services. Replace it?</source>
        <translation>「%1」は既に %2 のサービスにあります。置き換えますか?</translation>
    </message>
    <message>
        <source>New service</source>
        <translation>新しいサービス</translation>
    </message>
    <message>
        <source>Import services</source>
        <translation>サービスのインポート</translation>
    </message>
    <message>
        <source>OpenSearch descriptions and web shortcuts (*.xml *.desktop);;All files (*)</source>
        <translation>OpenSearch 記述とウェブショートカット (*.xml *.desktop);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Export the own services of which categories?</source>
        <translation>どのカテゴリの独自サービスをエクスポートしますか?</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>すべてのカテゴリ</translation>
    </message>
    <message>
        <source>Export services into</source>
        <translation>サービスのエクスポート先</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>インポート(&amp;I)</translation>
    </message>
    <message>
        <source>Import %1 into %2?</source>
        <translation>%1 を %2 にインポートしますか?</translation>
    </message>
    <message>
        <source>Import %1 and %2 into %3?</source>
        <translation>%1 と %2 を %3 にインポートしますか?</translation>
    </message>
    <message>
        <source>Import %1 and %2 more into %3?</source>
        <translation>%1 ほか %2 件を %3 にインポートしますか?</translation>
    </message>
    <message>
        <source>Import Service</source>
        <translation>サービスのインポート</translation>
    </message>
    <message>
        <source>Import Services</source>
        <translation>サービスのインポート</translation>
    </message>
    <message>
        <source>From &amp;files...</source>
        <translation>ファイルから(&amp;F)...</translation>
    </message>
    <message>
        <source>From a &amp;browser or the desktop…</source>
        <translation>ブラウザーまたはデスクトップから(&amp;B)…</translation>
    </message>
    <message>
        <source>, your own service</source>
        <translation>、独自のサービス</translation>
    </message>
    <message>
        <source>, hidden</source>
        <translation>、非表示</translation>
    </message>
    <message>
        <source>Built-in services cannot be changed or removed; Hide takes one out of the searches.</source>
        <translation>組み込みのサービスは変更も削除もできません。隠すと検索から外れます。</translation>
    </message>
    <message>
        <source>Change the selected service.</source>
        <translation>選択したサービスを変更します。</translation>
    </message>
    <message>
        <source>Remove the selected service.</source>
        <translation>選択したサービスを削除します。</translation>
    </message>
    <message>
        <source>Only your own services can be moved; built-in ones keep their order.</source>
        <translation>移動できるのは独自のサービスだけです。組み込みのサービスは順序が変わりません。</translation>
    </message>
    <message>
        <source>Move the selected service up.</source>
        <translation>選択したサービスを上へ移動します。</translation>
    </message>
    <message>
        <source>The selected service is already the first of your own.</source>
        <translation>選択したサービスは既に独自のサービスの先頭です。</translation>
    </message>
    <message>
        <source>Move the selected service down.</source>
        <translation>選択したサービスを下へ移動します。</translation>
    </message>
    <message>
        <source>The selected service is already the last.</source>
        <translation>選択したサービスは既に最後です。</translation>
    </message>
    <message>
        <source>Bring the selected service back into the searches.</source>
        <translation>選択したサービスを検索に戻します。</translation>
    </message>
    <message>
        <source>Take the selected service out of the searches.</source>
        <translation>選択したサービスを検索から外します。</translation>
    </message>
    <message>
        <source>Only built-in services are hidden; your own are removed.</source>
        <translation>隠せるのは組み込みのサービスだけです。独自のサービスは削除します。</translation>
    </message>
    <message>
        <source>Show every hidden built-in service of %1 again.</source>
        <translation>%1 の非表示の組み込みサービスをすべて再表示します。</translation>
    </message>
    <message>
        <source>No built-in service of %1 is hidden.</source>
        <translation>%1 の組み込みサービスで非表示のものはありません。</translation>
    </message>
    <message>
        <source>Write your own services as OpenSearch descriptions.</source>
        <translation>独自のサービスを OpenSearch 記述として書き出します。</translation>
    </message>
    <message>
        <source>%1 has none of your own services with a search address to export.</source>
        <translation>%1 には、エクスポートできる検索アドレス付きの独自のサービスがありません。</translation>
    </message>
    <message>
        <source>Add services from OpenSearch descriptions or web-shortcut files.</source>
        <translation>OpenSearch 記述または Web ショートカット ファイルからサービスを追加します。</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>サービスの編集</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from %2?</source>
        <translation>「%1」を %2 から削除しますか?</translation>
    </message>
    <message>
        <source>Remove Service</source>
        <translation>サービスの削除</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;.</source>
        <translation>「%1」を削除しました。</translation>
    </message>
    <message>
        <source>Imported &quot;%1&quot; into %2.</source>
        <translation>「%1」を %2 にインポートしました。</translation>
    </message>
    <message>
        <source>Imported %1 services into %2.</source>
        <translation>%1 個のサービスを %2 にインポートしました。</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>Exported &quot;%1&quot; as %2.</source>
        <translation>「%1」を %2 としてエクスポートしました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; as %2</source>
        <translation>「%1」を %2 として</translation>
    </message>
    <message>
        <source>Exported %1 services into %2: %3.</source>
        <translation>%1 個のサービスを %2 にエクスポートしました: %3。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Hide c&amp;losed services</source>
        <translation>終了したサービスを隠す(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s services…</source>
        <translation>現在のサービス(&amp;T)…</translation>
    </message>
    <message>
        <source>, closed</source>
        <translation>、終了</translation>
    </message>
    <message>
        <source>Take every service whose search has closed out of the searches, in every category.</source>
        <translation>検索が終了したサービスを、すべてのカテゴリで検索から外します。</translation>
    </message>
    <message>
        <source>Every service whose search has closed is hidden already.</source>
        <translation>検索が終了したサービスはすべて隠されています。</translation>
    </message>
    <message>
        <source>Imported %1 services into %2 categories.</source>
        <translation>%1 件のサービスを %2 個のカテゴリにインポートしました。</translation>
    </message>
    <message>
        <source>, shortcut %1</source>
        <translation>、ショートカット %1</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>The encoding &quot;%1&quot; is not known.</source>
        <translation>エンコーディング「%1」は不明です。</translation>
    </message>
    <message>
        <source>The encoding &quot;%1&quot; does not write letters and digits as ASCII does, which a search address needs.</source>
        <translation>エンコーディング「%1」は英字と数字を ASCII と同じように書きません。検索アドレスにはそれが必要です。</translation>
    </message>
</context>
</TS>
