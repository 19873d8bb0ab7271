<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Kestrane</name>
    <message>
        <source>QoS 経路探索</source>
        <translation>QoS routing</translation>
    </message>
    <message>
        <source>QoS.exe 製作日記</source>
        <translation>QoS.exe diary</translation>
    </message>
    <message>
        <source>Qt 6 / Linux 版</source>
        <translation>Qt 6 / Linux</translation>
    </message>
    <message>
        <source>フロントエンド</source>
        <translation>Front end</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>リフレッシュ(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>ノード情報表示(&amp;J)</source>
        <translation>Node Labels (&amp;J)</translation>
    </message>
    <message>
        <source>解像度(&amp;D)</source>
        <translation>&amp;Display Size</translation>
    </message>
    <message>
        <source>経路探索(&amp;R)</source>
        <translation>&amp;Route Search</translation>
    </message>
    <message>
        <source>特定経路探索(&amp;S)</source>
        <translation>&amp;Single Target Search</translation>
    </message>
    <message>
        <source>送信(&amp;S)</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>停止(&amp;T)</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>実行(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>ノード配置、再配置(&amp;N)</source>
        <translation>Place &amp;Nodes</translation>
    </message>
    <message>
        <source>パケット(&amp;P)</source>
        <translation>&amp;Packet</translation>
    </message>
    <message>
        <source>ノード情報(&amp;J)</source>
        <translation>Node Info (&amp;J)</translation>
    </message>
    <message>
        <source>解法状況(&amp;C)</source>
        <translation>Solve &amp;Conditions</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>元　　　　先　　　　　　重み</source>
        <translation>From        To            Weight</translation>
    </message>
    <message>
        <source>グラフファイル</source>
        <translation>Graph file</translation>
    </message>
    <message>
        <source>ルートファイル</source>
        <translation>Route file</translation>
    </message>
    <message>
        <source>ノード情報</source>
        <translation>Node Information</translation>
    </message>
    <message>
        <source>自動生成された graph.dat を使用する (Default)</source>
        <translation>Use a generated graph.dat (Default)</translation>
    </message>
    <message>
        <source>特定のデータファイルを使用する</source>
        <translation>Use a data file of your own</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>＋</translation>
    </message>
    <message>
        <source>－</source>
        <translation>－</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>０ ～ １</source>
        <translation>0 to 1</translation>
    </message>
    <message>
        <source>１ ～ 無限大</source>
        <translation>1 to inf.</translation>
    </message>
    <message>
        <source>０ ～ 無限大</source>
        <translation>0 to inf.</translation>
    </message>
    <message>
        <source>最大化問題</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>最小化問題</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>読み込み</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>経路探索で使用するグラフファイルを選択して下さい</source>
        <translation>Choose the graph file for the route search</translation>
    </message>
    <message>
        <source>データファイルの指定</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>使用ファイル</source>
        <translation>File used</translation>
    </message>
    <message>
        <source>contition.dat の作成です。それぞれ入力してください。</source>
        <translation>Writing condition.dat: enter each value.</translation>
    </message>
    <message>
        <source>ノードの数　 ：　３　～　５０</source>
        <translation>Nodes:  3 to 50</translation>
    </message>
    <message>
        <source>リンクの数　：　３　～　１００</source>
        <translation>Links:  3 to 100</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>リンクの QoS値の範囲</source>
        <translation>Range of the links' QoS values</translation>
    </message>
    <message>
        <source>問題形式</source>
        <translation>Objective</translation>
    </message>
    <message>
        <source>経路探索用ファイル設定及び実行</source>
        <translation>Route Search: Files and Run</translation>
    </message>
    <message>
        <source>現在の実行状態です</source>
        <translation>The current problem</translation>
    </message>
    <message>
        <source>・使用しているグラフファイル</source>
        <translation>· Graph file in use</translation>
    </message>
    <message>
        <source>・ノード数</source>
        <translation>· Nodes</translation>
    </message>
    <message>
        <source>・リンク数</source>
        <translation>· Links</translation>
    </message>
    <message>
        <source>・符号</source>
        <translation>· Operator</translation>
    </message>
    <message>
        <source>・リンクの QoS値の範囲</source>
        <translation>· Range of link values</translation>
    </message>
    <message>
        <source>・問題形式</source>
        <translation>· Objective</translation>
    </message>
    <message>
        <source>・使用アルゴリズム</source>
        <translation>· Algorithm</translation>
    </message>
    <message>
        <source>実行状態</source>
        <translation>Solve Conditions</translation>
    </message>
    <message>
        <source>初期情報の設定</source>
        <translation>Set up the initial information</translation>
    </message>
    <message>
        <source>経路探索のデータファイル選択、実行</source>
        <translation>Choose the data file of the route search and run it</translation>
    </message>
    <message>
        <source>特定の目標への経路探索</source>
        <translation>Search the route to one target node</translation>
    </message>
    <message>
        <source>パケットの送信</source>
        <translation>Send the packets</translation>
    </message>
    <message>
        <source>パケットの停止</source>
        <translation>Stop the packets</translation>
    </message>
    <message>
        <source>ノードの配置</source>
        <translation>Place the nodes</translation>
    </message>
    <message>
        <source>ノードの配置、再配置</source>
        <translation>Place the nodes, or place them again</translation>
    </message>
    <message>
        <source>パケットのパスの再描画</source>
        <translation>Redraw the packets' paths</translation>
    </message>
    <message>
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program's information, version and copyright
About</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>上書</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>REC</translation>
    </message>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳのｻｲｽﾞを変更</source>
        <translation>Change the window size</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの位置を変更</source>
        <translation>Change the window position</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを最小化する</source>
        <translation>Reduce the window to an icon</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを最大化する</source>
        <translation>Enlarge the window to full size</translation>
    </message>
    <message>
        <source>次のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the next window</translation>
    </message>
    <message>
        <source>前のｳｨﾝﾄﾞｳに切り替える</source>
        <translation>Switch to the previous window</translation>
    </message>
    <message>
        <source>作業中のｳｨﾝﾄﾞｳを閉じ、変更したﾌｧｲﾙの保存を指示</source>
        <translation>Close the active window; prompts to save changed documents</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳを通常のｻｲｽﾞに戻す</source>
        <translation>Restore the window to normal size</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの切り替え</source>
        <translation>Activate the task list</translation>
    </message>
    <message>
        <source>全経路探索に戻す</source>
        <translation>Back to all routes</translation>
    </message>
    <message>
        <source>目的ノード番号を入力して下さい</source>
        <translation>Enter the target node number</translation>
    </message>
    <message>
        <source>1番目から</source>
        <translation>Node 1 to</translation>
    </message>
    <message>
        <source>番目のノードまでの経路探索</source>
        <translation>: search its route</translation>
    </message>
    <message>
        <source>目的ノード番号 ：</source>
        <translation>Target node:</translation>
    </message>
    <message>
        <source>2   ～ </source>
        <translation>2   to </translation>
    </message>
    <message>
        <source>特定経路探索</source>
        <translation>Single Target Search</translation>
    </message>
    <message>
        <source>ファイル名が指定されていないため、開くことができません。</source>
        <translation>No file name was given, so no file can be opened.</translation>
    </message>
    <message>
        <source>%1 が見つからないか、開くことができません。</source>
        <translation>%1 was not found or cannot be opened.</translation>
    </message>
    <message>
        <source>操作を続けられませんでした。%1</source>
        <translation>The operation could not go on. %1</translation>
    </message>
    <message>
        <source>メモリが不足しています。</source>
        <translation>There is not enough memory.</translation>
    </message>
    <message>
        <source>%1 が見つかりません</source>
        <translation>%1 was not found</translation>
    </message>
    <message>
        <source>%1 を起動できません: %2</source>
        <translation>Cannot start %1: %2</translation>
    </message>
    <message>
        <source>%1 の前の実行を終了しました</source>
        <translation>ended the earlier run of %1</translation>
    </message>
    <message>
        <source>%1 はシグナル %2 で終了しました</source>
        <translation>%1 was ended by signal %2</translation>
    </message>
    <message>
        <source>%1 の終わり方がわかりません</source>
        <translation>how %1 ended is not known</translation>
    </message>
    <message>
        <source>%1 は終了コード %2 で終了しました</source>
        <translation>%1 ended with exit code %2</translation>
    </message>
    <message>
        <source>%1 を起動できませんでした</source>
        <translation>%1 could not be started</translation>
    </message>
    <message>
        <source>%1 はまだ実行中です</source>
        <translation>%1 is still running</translation>
    </message>
    <message>
        <source>Kestrane ： 特定経路探索モード</source>
        <translation>Kestrane: single target search</translation>
    </message>
    <message>
        <source>使用するファイルを指定して下さい</source>
        <translation>Choose the file to use</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>[＋]：経路長問題</source>
        <translation>[＋]: path length</translation>
    </message>
    <message>
        <source>[×]：信頼度問題</source>
        <translation>[×]: reliability</translation>
    </message>
    <message>
        <source>[－]：欠損数問題</source>
        <translation>[－]: loss count</translation>
    </message>
    <message>
        <source>[÷]：欠損度問題</source>
        <translation>[÷]: loss degree</translation>
    </message>
    <message>
        <source>０　～　１</source>
        <translation>0 to 1</translation>
    </message>
    <message>
        <source>１　～　無限大</source>
        <translation>1 to infinity</translation>
    </message>
    <message>
        <source>０　～　無限大</source>
        <translation>0 to infinity</translation>
    </message>
    <message>
        <source>拡張 Dijkstra</source>
        <translation>Extended Dijkstra</translation>
    </message>
    <message>
        <source>拡張 Bellman-Ford</source>
        <translation>Ext. Bellman-Ford</translation>
    </message>
    <message>
        <source>%1 個</source>
        <translation>%1 nodes</translation>
    </message>
    <message>
        <source>%1 本</source>
        <translation>%1 links</translation>
    </message>
    <message>
        <source>2 以上の値を入力して下さい。</source>
        <translation>Enter a value of 2 or more.</translation>
    </message>
    <message>
        <source>解がありません</source>
        <translation>There is no solution</translation>
    </message>
    <message>
        <source>「ノードの配置・再配置」を行ってください</source>
        <translation>Place the nodes first (Place Nodes)</translation>
    </message>
    <message>
        <source>ノード情報が不適切です</source>
        <translation>The node information is not valid</translation>
    </message>
    <message>
        <source>まず、ノード情報の設定から行ってください</source>
        <translation>First set up the node information (Route Search)</translation>
    </message>
    <message>
        <source>未設定</source>
        <translation>Not set up</translation>
    </message>
    <message>
        <source>ノード %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>経路の始点です</source>
        <translation>The start of every route</translation>
    </message>
    <message>
        <source>経路 %1（%2 ホップ）</source>
        <translation>Route %1 (%2 hops)</translation>
    </message>
    <message>
        <source>ノード 1 からの最良値 %1</source>
        <translation>Best value from node 1: %1</translation>
    </message>
    <message>
        <source>特定経路探索の経路上にありません</source>
        <translation>Not on the single target route</translation>
    </message>
    <message>
        <source>ノード 1 から到達できません</source>
        <translation>Cannot be reached from node 1</translation>
    </message>
    <message>
        <source>リンクはありません</source>
        <translation>No links</translation>
    </message>
    <message>
        <source>リンク</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>  %1 – %2  値 %3%4</source>
        <translation>  %1 – %2  value %3%4</translation>
    </message>
    <message>
        <source>（経路）</source>
        <translation> (route)</translation>
    </message>
    <message>
        <source>リンク %1 – %2
値 %3
%4</source>
        <translation>Link %1 – %2
Value %3
%4</translation>
    </message>
    <message>
        <source>経路が使っています</source>
        <translation>Used by the routes</translation>
    </message>
    <message>
        <source>経路は使っていません</source>
        <translation>Not used by the routes</translation>
    </message>
    <message>
        <source> → </source>
        <translation> → </translation>
    </message>
    <message>
        <source>%1 が入力の誤りを報告しました</source>
        <translation>%1 reported an input error</translation>
    </message>
    <message>
        <source>%1 が入力の誤りを報告しました：%2</source>
        <translation>%1 reported an input error: %2</translation>
    </message>
    <message>
        <source>qos の結論：改善し続ける閉路があり（リンク %1 本）、最良経路はありません</source>
        <translation>qos: a cycle keeps improving the paths (%1 links), so there is no best path</translation>
    </message>
    <message>
        <source>qos の結論：経路 %1 本、ノード 1 から到達できないノード %2 個</source>
        <translation>qos: %1 routes; %2 nodes cannot be reached from node 1</translation>
    </message>
    <message>
        <source>qos の結論：経路 %1 本、すべてのノードに到達</source>
        <translation>qos: %1 routes, every node reached</translation>
    </message>
    <message>
        <source>（シード %1）</source>
        <translation> (seed %1)</translation>
    </message>
    <message>
        <source>search の結論：ノード %1 へはノード 1 から到達できません</source>
        <translation>search: node %1 cannot be reached from node 1</translation>
    </message>
    <message>
        <source>search の結論：ノード %1 は始点です</source>
        <translation>search: node %1 is the start</translation>
    </message>
    <message>
        <source>search の結論：ノード %1 への経路 %2 ホップ</source>
        <translation>search: the route to node %1 has %2 hops</translation>
    </message>
    <message>
        <source>%1 の結論なし：%2 を書きませんでした</source>
        <translation>%1 gave no answer: it wrote no %2</translation>
    </message>
    <message>
        <source>%1 の結論なし：%2 が空です</source>
        <translation>%1 gave no answer: %2 is empty</translation>
    </message>
    <message>
        <source>search の結論なし：path.dat にノード %1 への経路がありません</source>
        <translation>search gave no answer: path.dat holds no route to node %1</translation>
    </message>
    <message>
        <source>%1 は表に入りきらないため一部を表示しません: 読み飛ばした行 %2、配置しないノード %3 個 (表はノード 99 まで、100 行まで)</source>
        <translation>%1 does not fit the tables, so part of it is not shown: %2 lines skipped, %3 nodes not placed (the tables hold nodes up to 99 and 100 lines)</translation>
    </message>
    <message>
        <source>%1 の %2 行目が長すぎるため、開くことができません（1 行は %3 バイトまで）。</source>
        <translation>%1 cannot be opened: its line %2 is too long (a line holds at most %3 bytes).</translation>
    </message>
    <message>
        <source>%1 は最後の実行の結果ではありません (%2)</source>
        <translation>%1 is not the result of the latest run (%2)</translation>
    </message>
    <message>
        <source>表示は前回の実行のものです — ノード配置で更新</source>
        <translation>The view shows the earlier run — place the nodes to update it</translation>
    </message>
    <message>
        <source>経路の検査（古い結果：検査したファイルが変わりました）</source>
        <translation>Route check (out of date: the files it checked have changed)</translation>
    </message>
    <message>
        <source>ノード %1 に入る行が 2 本あり、行が一つの閉路になっていません</source>
        <translation>node %1 is entered by two lines, so the lines are not one cycle</translation>
    </message>
    <message>
        <source>ノード %1 から出る行が 2 本あり、行が一つの閉路になっていません</source>
        <translation>node %1 is left by two lines, so the lines are not one cycle</translation>
    </message>
    <message>
        <source>%1 本の行が二つ以上の閉路になっています（ノード %2 を通る閉路の弧は %3 本）</source>
        <translation>the %1 lines form more than one cycle (the one through node %2 has %3 arcs)</translation>
    </message>
    <message>
        <source>ノード 1 からの経路はノード %1 を通る閉路に届きません</source>
        <translation>no path from node 1 reaches the cycle through node %1</translation>
    </message>
    <message>
        <source>閉路を一周すると値に %1 が掛かるか加わり、%2 では経路の値が変わらないため、改善する閉路ではありません</source>
        <translation>going round the cycle multiplies or adds %1, which leaves a path's value as it was (%2), so it is no improving cycle</translation>
    </message>
    <message>
        <source>閉路を一周すると値に %1 が掛かるか加わり、%2 では経路が悪くなるため、改善する閉路ではありません</source>
        <translation>going round the cycle multiplies or adds %1, which makes a path worse (%2), so it is no improving cycle</translation>
    </message>
    <message>
        <source>ノード %1（0〜3 桁）と %2（6〜12 桁）はどちらも 1 から %3 でなければなりません</source>
        <translation>the nodes %1 (columns 0-3) and %2 (columns 6-12) must both be 1 to %3</translation>
    </message>
    <message>
        <source>リンク %1–%2（グラフファイルの %3 行目）は経路を悪くしないため、%6 では %4 → %5 の向きにしか使えません</source>
        <translation>the link %1–%2 (line %3 of the graph file) runs only %4 → %5 (%6), since it does not make a path worse</translation>
    </message>
    <message>
        <source>ノード %1 とノード %2 を結ぶリンクはありません</source>
        <translation>no link joins node %1 and node %2</translation>
    </message>
    <message>
        <source>15 桁目から値がありません</source>
        <translation>there is no value from column 15</translation>
    </message>
    <message>
        <source>15 桁目からの値 %1 は数ではありません</source>
        <translation>the value %1 from column 15 is not a number</translation>
    </message>
    <message>
        <source>行は弧の値を %1 としていますが、リンクの値は %2 です</source>
        <translation>the line prints %1 for the arc, whose link has the value %2</translation>
    </message>
    <message>
        <source>行はノード %2 の値を %1 としていますが、ノード 1 からの経路の値は %3 です</source>
        <translation>the line prints %1 for node %2, whose path from node 1 has the value %3</translation>
    </message>
    <message>
        <source>閉路 %1 は一周ごとにそこを通る経路をよくします（一周でノード %2 は %3）。最良経路はなく、答えは「False」と改善する閉路です</source>
        <translation>the cycle %1 improves every path through it each time round (node %2 gets %3 by going round once), so there is no best path: the answer is &quot;False&quot; with an improving cycle</translation>
    </message>
    <message>
        <source>経路 %5（弧 %1 → %2 を通る）ならノード %3 の値は %4 でよりよくなります</source>
        <translation>the path %5 (through the arc %1 → %2) gives node %3 the better value %4</translation>
    </message>
    <message>
        <source>ノード 1 は木の根なので、行を持ちません</source>
        <translation>node 1 is the root of the tree and has no line of its own</translation>
    </message>
    <message>
        <source>ノード %1 にはすでに %2 行目があります</source>
        <translation>node %1 already has line %2</translation>
    </message>
    <message>
        <source>先行ノードが %1 と循環し、ノード 1 に届きません</source>
        <translation>the predecessors run round %1 and never reach node 1</translation>
    </message>
    <message>
        <source>ノード %2 の先行ノード %1 に行がないため、この枝はノード 1 に戻りません</source>
        <translation>the predecessor %1 of node %2 has no line of its own, so the branch does not lead back to node 1</translation>
    </message>
    <message>
        <source>%2 ではノード 1 からノード %1 に届く経路がありません</source>
        <translation>no path from node 1 reaches node %1 (%2)</translation>
    </message>
    <message>
        <source>ノード %1 はノード 1 から到達できますが、行がありません</source>
        <translation>node %1 can be reached from node 1 but has no line</translation>
    </message>
    <message>
        <source>ノード 1 から到達できないノードが %1 個ある（最初はノード %2）ため、ファイルは「False」で始まらなければなりません</source>
        <translation>%1 node(s) cannot be reached from node 1 (the first is node %2), so the file must begin with &quot;False&quot;</translation>
    </message>
    <message>
        <source>ノード 1 はすべてのノードに到達するのに、ファイルは「False」で始まり、閉路もありません</source>
        <translation>node 1 reaches every node, yet the file begins with &quot;False&quot; and holds no cycle</translation>
    </message>
    <message>
        <source>ソルバーはこの入力を受け付けない（%1）ため、答えは「node &amp; path error」です</source>
        <translation>the solvers refuse this input (%1), so the answer is &quot;node &amp; path error&quot;</translation>
    </message>
    <message>
        <source>入力は正しい（ノード %1 個、リンク %2 本）のに、route.dat は「node &amp; path error」としています</source>
        <translation>the input is valid (%1 nodes, %2 links), yet route.dat says &quot;node &amp; path error&quot;</translation>
    </message>
    <message>
        <source>%1 の最大化</source>
        <translation>%1 maximised</translation>
    </message>
    <message>
        <source>%1 の最小化</source>
        <translation>%1 minimised</translation>
    </message>
    <message>
        <source>ノードとリンクの数が不適切です</source>
        <translation>The numbers of nodes and links are not valid</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>1 コマ進める</source>
        <translation>Step One Frame</translation>
    </message>
    <message>
        <source>速度 ×¼</source>
        <translation>Speed ×¼</translation>
    </message>
    <message>
        <source>速度 ×½</source>
        <translation>Speed ×½</translation>
    </message>
    <message>
        <source>速度 ×1</source>
        <translation>Speed ×1</translation>
    </message>
    <message>
        <source>速度 ×2</source>
        <translation>Speed ×2</translation>
    </message>
    <message>
        <source>速度 ×4</source>
        <translation>Speed ×4</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>等倍で表示</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>選択を解除</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>表示中の画像を PNG で保存...</source>
        <translation>Save the Picture as PNG...</translation>
    </message>
    <message>
        <source>ネットワークを SVG で保存...</source>
        <translation>Save the Network as SVG...</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message>
        <source>ネットワークを PNG で保存...</source>
        <translation>Save the Network as PNG...</translation>
    </message>
    <message>
        <source>ネットワークを PDF で保存...</source>
        <translation>Save the Network as PDF...</translation>
    </message>
    <message>
        <source>値で色分け</source>
        <translation>Colour by Value</translation>
    </message>
    <message>
        <source>リンクの値を表示</source>
        <translation>Show Link Values</translation>
    </message>
    <message>
        <source>＋ 経路長</source>
        <translation>+ path length</translation>
    </message>
    <message>
        <source>× 信頼度</source>
        <translation>× reliability</translation>
    </message>
    <message>
        <source>－ 欠損数</source>
        <translation>− loss count</translation>
    </message>
    <message>
        <source>÷ 欠損度</source>
        <translation>÷ loss degree</translation>
    </message>
    <message>
        <source>最大化</source>
        <translation>maximised</translation>
    </message>
    <message>
        <source>最小化</source>
        <translation>minimised</translation>
    </message>
    <message>
        <source>値 0〜1</source>
        <translation>values 0 to 1</translation>
    </message>
    <message>
        <source>値 1〜∞</source>
        <translation>values 1 to ∞</translation>
    </message>
    <message>
        <source>値 0〜∞</source>
        <translation>values 0 to ∞</translation>
    </message>
    <message>
        <source>%1、%2、%3。ノード %4、リンク %5</source>
        <translation>%1, %2, %3; %4 nodes, %5 links</translation>
    </message>
    <message>
        <source>倍率</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>1 倍</source>
        <translation>1 ×</translation>
    </message>
    <message>
        <source>2 倍</source>
        <translation>2 ×</translation>
    </message>
    <message>
        <source>4 倍</source>
        <translation>4 ×</translation>
    </message>
    <message>
        <source>リンクの値（%1、%2）</source>
        <translation>Link values (%1, %2)</translation>
    </message>
    <message>
        <source>ノードの色：経路の値 %1 〜 %2</source>
        <translation>Node colour: path value %1 to %2</translation>
    </message>
    <message>
        <source>経路を CSV で保存...</source>
        <translation>Save the Routes as CSV...</translation>
    </message>
    <message>
        <source>グラフを GraphML で保存...</source>
        <translation>Save the Graph as GraphML...</translation>
    </message>
    <message>
        <source>ノード %1 は特定経路探索の経路上にありません</source>
        <translation>Node %1 is not on the single target route</translation>
    </message>
    <message>
        <source>ノード %1 へはノード 1 から到達できません</source>
        <translation>Node %1 cannot be reached from node 1</translation>
    </message>
    <message>
        <source>ノード %1 への経路 %2：値 %3、%4 ホップ</source>
        <translation>Route to node %1: %2, value %3, %4 hops</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>ノードがまだ配置されていません</source>
        <translation>The nodes are not placed yet</translation>
    </message>
    <message>
        <source>画像を PNG に変換できませんでした</source>
        <translation>The picture could not be encoded as PNG</translation>
    </message>
    <message>
        <source>画像の保存</source>
        <translation>Save the Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>ネットワークの保存</source>
        <translation>Save the Network</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>経路の保存</source>
        <translation>Save the Routes</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>グラフの保存</source>
        <translation>Save the Graph</translation>
    </message>
    <message>
        <source>GraphML ファイル (*.graphml)</source>
        <translation>GraphML file (*.graphml)</translation>
    </message>
    <message>
        <source>%1 に保存しました</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>%1 could not be saved.
%2</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>経路を検査しています...</source>
        <translation>Checking the routes...</translation>
    </message>
    <message>
        <source>経路を検査</source>
        <translation>Check the Routes</translation>
    </message>
    <message>
        <source>実行後に経路を検査</source>
        <translation>Check the Routes after Each Run</translation>
    </message>
    <message>
        <source>入力が受け付けられない</source>
        <translation>input refused</translation>
    </message>
    <message>
        <source>正しい入力に node &amp; path error</source>
        <translation>node &amp; path error for a valid input</translation>
    </message>
    <message>
        <source>ノード番号が範囲外</source>
        <translation>node number out of range</translation>
    </message>
    <message>
        <source>ノード 1 の行がある</source>
        <translation>a line for node 1</translation>
    </message>
    <message>
        <source>ノードが重複</source>
        <translation>repeated node</translation>
    </message>
    <message>
        <source>リンクがない</source>
        <translation>not an arc</translation>
    </message>
    <message>
        <source>先行ノードが循環</source>
        <translation>predecessor cycle</translation>
    </message>
    <message>
        <source>先行ノードの行がない</source>
        <translation>predecessor without a line</translation>
    </message>
    <message>
        <source>到達できないノード</source>
        <translation>unreachable node</translation>
    </message>
    <message>
        <source>ノードが抜けている</source>
        <translation>missing node</translation>
    </message>
    <message>
        <source>値が違う</source>
        <translation>wrong value</translation>
    </message>
    <message>
        <source>最適でない</source>
        <translation>not optimal</translation>
    </message>
    <message>
        <source>改善する閉路がある</source>
        <translation>improving cycle</translation>
    </message>
    <message>
        <source>False がない</source>
        <translation>no False</translation>
    </message>
    <message>
        <source>不要な False</source>
        <translation>needless False</translation>
    </message>
    <message>
        <source>閉路になっていない</source>
        <translation>not a cycle</translation>
    </message>
    <message>
        <source>閉路に到達できない</source>
        <translation>cycle unreachable</translation>
    </message>
    <message>
        <source>閉路が改善しない</source>
        <translation>cycle does not improve</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>経路を検査できません：%1</source>
        <translation>The routes cannot be checked: %1</translation>
    </message>
    <message>
        <source>経路は正しい</source>
        <translation>The routes are correct</translation>
    </message>
    <message>
        <source>経路に誤りが %1 件あります：%2%3</source>
        <translation>The routes have %1 fault(s): %2%3</translation>
    </message>
    <message>
        <source>%1 の route.dat（グラフ %2）</source>
        <translation>route.dat in %1 (graph %2)</translation>
    </message>
    <message>
        <source>
（最初の %1 件を表示）</source>
        <translation>
(the first %1 are shown)</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>ノード</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>詳細</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>
よりよい経路 %1：値 %2</source>
        <translation>
Better path %1: value %2</translation>
    </message>
    <message>
        <source>経路の検査</source>
        <translation>Route Check</translation>
    </message>
    <message>
        <source>検査の間にファイルが書き換えられました</source>
        <translation>the files were rewritten while they were checked</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>書き込みが許可されていません</source>
        <translation>writing is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>フォルダがありません</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>名前が長すぎます</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ディスクの読み書きに失敗しました</source>
        <translation>the disk could not be read or written</translation>
    </message>
    <message>
        <source>通常のファイルではありません（%1）</source>
        <translation>not a regular file (%1)</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>device</translation>
    </message>
    <message>
        <source>ソケット</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>行き先のないリンク</source>
        <translation>link to nothing</translation>
    </message>
    <message>
        <source>%1 の実行を中止しました</source>
        <translation>the run of %1 was stopped</translation>
    </message>
    <message>
        <source>%1 の %2 が正しくありません</source>
        <translation>%1: the field %2 is not valid</translation>
    </message>
    <message>
        <source>%1 がフォルダの外のファイルを指しています: %2</source>
        <translation>%1 names a file outside the folder: %2</translation>
    </message>
    <message>
        <source>%1 は JSON ではありません（%2 バイト目）</source>
        <translation>%1 is not JSON (at byte %2)</translation>
    </message>
    <message>
        <source>%1 は Kestrane の実験ファイルではありません</source>
        <translation>%1 is not a Kestrane experiment file</translation>
    </message>
    <message>
        <source>%1 の版 %2 には対応していません（対応する版: %3）</source>
        <translation>%1: version %2 is not supported (supported: %3)</translation>
    </message>
    <message>
        <source>%1 を読めません: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>フォルダ %1 がありません</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 を実行中… %2 秒</source>
        <translation>%1 running… %2 s</translation>
    </message>
    <message>
        <source>実験を開きました: %1</source>
        <translation>Opened the experiment: %1</translation>
    </message>
    <message>
        <source>保存の後に変わったファイル: %1</source>
        <translation>changed since the save: %1</translation>
    </message>
    <message>
        <source>ノードが保存の後に変わったため、保存した配置は使いません</source>
        <translation>the nodes changed since the save, so the saved layout is not used</translation>
    </message>
    <message>
        <source>実験を開く…</source>
        <translation>Open Experiment…</translation>
    </message>
    <message>
        <source>実験を保存</source>
        <translation>Save Experiment</translation>
    </message>
    <message>
        <source>最近の実験</source>
        <translation>Recent Experiments</translation>
    </message>
    <message>
        <source>同じネットワークで再実行</source>
        <translation>Rerun on the Same Network</translation>
    </message>
    <message>
        <source>実行後に自動配置</source>
        <translation>Place after Each Run</translation>
    </message>
    <message>
        <source>フォルダ %1 に入れません</source>
        <translation>cannot enter the folder %1</translation>
    </message>
    <message>
        <source>実験のフォルダを開く</source>
        <translation>Open an Experiment Folder</translation>
    </message>
    <message>
        <source>フォルダ %1 はもうないため、最近の実験から外しました</source>
        <translation>the folder %1 is gone and was taken off the recent experiments</translation>
    </message>
    <message>
        <source>実験を保存できません: %1</source>
        <translation>cannot save the experiment: %1</translation>
    </message>
    <message>
        <source>実験を保存しました: %1</source>
        <translation>Saved the experiment: %1</translation>
    </message>
    <message>
        <source>シードがわからないため、同じネットワークで再実行できません</source>
        <translation>the seed of the network is not known, so it cannot be rerun on the same network</translation>
    </message>
    <message>
        <source>%1 がないため再実行できません</source>
        <translation>cannot rerun without %1</translation>
    </message>
    <message>
        <source>実行中のソルバーはありません</source>
        <translation>no solver is running</translation>
    </message>
    <message>
        <source>ソルバーを止める</source>
        <translation>Stop the Solver</translation>
    </message>
    <message>
        <source>ソルバーを止めています…</source>
        <translation>Stopping the solver…</translation>
    </message>
    <message>
        <source>探索の過程を見る</source>
        <translation>Watch the Search</translation>
    </message>
    <message>
        <source>探索の記録を開く...</source>
        <translation>Open a Search Trace...</translation>
    </message>
    <message>
        <source>探索を記録</source>
        <translation>Record the Search</translation>
    </message>
    <message>
        <source>探索の過程を閉じる</source>
        <translation>Close the Search</translation>
    </message>
    <message>
        <source>前へ</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>速さ</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>手順 %1 / %2</source>
        <translation>Step %1 / %2</translation>
    </message>
    <message>
        <source>確定 %1</source>
        <translation>settled %1</translation>
    </message>
    <message>
        <source>ラウンド %1</source>
        <translation>round %1</translation>
    </message>
    <message>
        <source>改善する閉路</source>
        <translation>improving cycle found</translation>
    </message>
    <message>
        <source>完了</source>
        <translation>done</translation>
    </message>
    <message>
        <source>前回の実行の記録がありません (探索を記録を入れて実行して下さい)</source>
        <translation>the last run left no trace (turn on Record the Search and run again)</translation>
    </message>
    <message>
        <source>探索の記録を読めません: %1</source>
        <translation>cannot read the search trace: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>ネットワークを取り込む...</source>
        <translation>Import a Network...</translation>
    </message>
    <message>
        <source>座標で配置</source>
        <translation>Place by Coordinates</translation>
    </message>
    <message>
        <source>座標で配置 (グラフファイルに座標がありません)</source>
        <translation>Place by Coordinates (the graph file has no coordinates)</translation>
    </message>
    <message>
        <source>%1 を取り込みました。経路探索でグラフファイル %2 を選んでください (%3 ノード、%4 リンク)</source>
        <translation>Imported %1: pick the graph file %2 in Route Search (%3 nodes, %4 links)</translation>
    </message>
    <message>
        <source>%1 を取り込めませんでした: %2</source>
        <translation>Could not import %1: %2</translation>
    </message>
    <message>
        <source>%1 のノードには座標がありません (kestrane-import で取り込んだ位置の分かるネットワークで使えます)</source>
        <translation>The nodes of %1 have no coordinates (this works for networks imported by kestrane-import with their places)</translation>
    </message>
    <message>
        <source>ノードを座標で配置しました (%1 ノード)</source>
        <translation>Placed the nodes by their coordinates (%1 nodes)</translation>
    </message>
    <message>
        <source>ノードを座標で配置しました (%1 ノード、座標のない %2 ノードは空いた所に配置)</source>
        <translation>Placed the nodes by their coordinates (%1 nodes; %2 without coordinates placed in the space left)</translation>
    </message>
</context>
</TS>
