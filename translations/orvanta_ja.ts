<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ServiceCheck</name>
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
</context>
<context>
    <name>ServiceFiles</name>
    <message>
        <source>The search address asks for &quot;{%1}&quot;, which is not known.</source>
        <translation>検索アドレスが不明な「{%1}」を求めています。</translation>
    </message>
    <message>
        <source>The file is larger than %1 KiB.</source>
        <translation>ファイルが %1 KiB より大きいです。</translation>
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
</context>
<context>
    <name>TBrowserImportForm</name>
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
</context>
<context>
    <name>TNewKeywordForm</name>
    <message>
        <source>Enter new keyword</source>
        <translation>新しいキーワードの入力</translation>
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
</context>
</TS>
