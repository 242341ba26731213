<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>このキーには %1 も割り当てられています</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>%1 にも割り当てられています</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>画像 %1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>Ver. %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 に %3 と %4 の両方があり、Windows はこれらを同じファイルとみなします。どちらか一方を残し、もう一方を削除するか名前を変更してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 に %3 があり、Windows はこれらを同じファイルとみなします。1 つを残し、ほかを削除するか名前を変更してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 の、このファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーを移動してゲームのファイルを元に戻し、ランチャーでもう一度 Setup をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 にこのファイルがありません。このファイルはゲームの実行時に書き込まれます。ゲームを一度起動するか、ゲームの CD から %1 をこのフォルダーにコピーしてください。その後、ランチャーでもう一度 Setup をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>ファイル %1 を開けません
ランチャーは %2 で起動されましたが、ここはゲームのフォルダーではありません。ここにはゲームのファイルが 1 つもありません。ゲームが %1 を置いている、ゲーム自身のフォルダーでランチャーを起動してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>ファイル %1 を開けません
このファイルを読み取る権限がありません。ユーザーにファイルの読み取りを許可してから (ファイルのプロパティで設定します)、ランチャーでもう一度 Setup をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>ファイル %1 を開けません
別のプログラムがこのファイルを開いており、ほかのプログラムからの読み取りを許可していません。そのプログラムを閉じてから、再試行してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>ファイル %1 を開けません
システムからの報告: %2。ランチャーでもう一度 Setup をクリックして再試行してください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
ゲームフォルダー %2 の、このファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーを移動してから、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
ディスクがいっぱいです。ファイルは変更されていません。ディスクの空き領域を確保してから、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
ファイルは読み取り専用で、ゲームフォルダー %2 には新しいファイルを作成できません。安全に保存するには、古いファイルの横に新しいファイルが必要です。ファイルは変更されていません。両方への書き込みを許可してから (プロパティで設定します)、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
ファイルは読み取り専用のため、変更されていません。ファイルへの書き込みを許可してから (プロパティで設定します)、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
ゲームフォルダー %2 には新しいファイルを作成できません。安全に保存するには古いファイルの横に新しいファイルが必要なため、ファイル自体は書き込み可能でも保存できません。ファイルは変更されていません。ゲームフォルダーで新しいファイルの作成を許可してから (プロパティで設定します)、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>ファイル %1 を保存できません
Windows では、ゲームフォルダー %2 内のファイルを変更することが許可されていません。ファイルは変更されていません。ゲームを自分のフォルダーにコピーしてそこでランチャーを起動するか、ユーザーにこのフォルダーへの書き込みを許可してください (プロパティで設定します)。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
別のプログラムがこのファイルを開いており、置き換えを許可していません。ファイルは変更されていません。そのプログラムを閉じてから (バックアップツール、ウイルス対策ソフト、同期クライアントがしばらくファイルを開いたままにすることがあります)、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>ファイル %1 を保存できません
別のプログラムがこのファイルを開いており、置き換えを許可していません: %2。ファイルは変更されていません。そのプログラムを閉じてから、Setup ウィンドウでもう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>ファイル %1 を保存できません
システムからの報告: %2。ファイルは変更されていません。Setup ウィンドウで OK をクリックして再試行してください。</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>ゲームは起動しませんでした
ゲームフォルダー %2 の、ゲームのバッチファイルがあるべき場所に %1 という名前のフォルダーがあります。そのフォルダーを移動してバッチファイルを元に戻すか、もう一方のグラフィックモードを選んでください。</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>ゲームは起動しませんでした
ゲームフォルダー %2 にゲームのバッチファイル %1 がありません。ゲームの CD からコピーし直すか、もう一方のグラフィックモードを選んでください。</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>ゲームは起動しませんでした
Windows がゲームのバッチファイル %1 を開けませんでした (エラー %2)。</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>ゲームは起動しませんでした
%1 のような Windows のバッチファイルを実行するには Wine が必要ですが、Wine がインストールされていません。Wine をインストールするか、環境変数 WINE に使用する Wine プログラムを設定してください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>ゲームは起動しませんでした
%1 を実行するには Wine が必要ですが、環境変数 WINE が指す %2 は存在しません。WINE に Wine プログラムを設定するか、WINE の設定を解除して PATH 上の wine を使ってください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>ゲームは起動しませんでした
%1 を実行するには Wine が必要ですが、環境変数 WINE が指す %2 は実行可能なプログラムではありません。WINE に Wine プログラムを設定するか、WINE の設定を解除して PATH 上の wine を使ってください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>ゲームは起動しませんでした
%1 を実行するための Wine (%2) を起動できませんでした: %3。正常に動作する Wine プログラムか確認してください。環境変数 WINE で別のものを選べます。</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>ゲームが起動していない可能性があります
%1 を実行するために Wine を起動しましたが、システムからランチャーにその結果が通知されませんでした: %2。ゲームが表示されない場合は、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にすぐに終了しました (終了ステータス %2)。最後に出力された行:
%3
Wine の出力はすべて %4 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にすぐに終了しました (終了ステータス %2)。何も出力されませんでした。
Wine の出力はすべて %3 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にシグナル %2 (%3) によってすぐに終了させられました。最後に出力された行:
%4
Wine の出力はすべて %5 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にシグナル %2 (%3) によってすぐに終了させられました。何も出力されませんでした。
Wine の出力はすべて %4 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にすぐに終了しました (終了ステータス %2)。
Wine の出力を %3 に保存できませんでした: %4。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ゲームは起動しませんでした
Wine は %1 の実行中にシグナル %2 (%3) によってすぐに終了させられました。
Wine の出力を %4 に保存できませんでした: %5。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>表示中のウィンドウはモーダルにできません</translation>
    </message>
</context>
</TS>
