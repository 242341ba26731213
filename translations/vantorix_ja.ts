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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 の、このファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーを移動してゲームのファイルを元に戻し、もう一度 Setup を開いてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 にありません。ゲームがこのファイルを置いている、ゲーム自身のフォルダーでランチャーを起動してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>ファイル %1 を開けません
このファイルを読み取る権限がありません。ユーザーにファイルの読み取りを許可してから (ファイルのプロパティで設定します)、もう一度 Setup を開いてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>ファイル %1 を開けません
システムからの報告: %2。もう一度 Setup を開いて再試行してください。</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>ファイル %1 を作成できません
ゲームフォルダー %2 の、このファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーを移動してから、もう一度 OK をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>ファイル %1 を作成できません
ディスクがいっぱいです。空き領域を確保してから、もう一度 OK をクリックしてください。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>ファイル %1 を作成できません
ファイルは読み取り専用で、ゲームフォルダー %2 には新しいファイルを作成できません。安全に保存するには、古いファイルの横に新しいファイルが必要です。両方への書き込みを許可してから (プロパティで設定します)、もう一度 OK をクリックしてください。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>ファイル %1 を作成できません
ファイルは読み取り専用です。ファイルへの書き込みを許可してから (プロパティで設定します)、もう一度 OK をクリックしてください。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>ファイル %1 を作成できません
ゲームフォルダー %2 には新しいファイルを作成できません。安全に保存するには古いファイルの横に新しいファイルが必要なため、ファイル自体は書き込み可能でも保存できません。ゲームフォルダーで新しいファイルの作成を許可してから (プロパティで設定します)、もう一度 OK をクリックしてください。ファイルは変更されていません。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>ファイル %1 を作成できません
システムからの報告: %2。もう一度 OK をクリックしてください。ファイルは変更されていません。</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 の、ゲームのバッチファイルがあるべき場所に同じ名前のフォルダーがあります。そのフォルダーを移動してバッチファイルを元に戻すか、もう一方のグラフィックモードを選んでください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>ファイル %1 を開けません
ゲームフォルダー %2 にありません。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>ファイル %1 を開けません
Windows がこのファイルを開けませんでした (エラー %2)。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>ファイル %1 を開けません
Windows のバッチファイルを実行するには Wine が必要です。Wine をインストールするか、環境変数 WINE に使用する Wine プログラムを設定してください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>ファイル %1 を開けません
環境変数 WINE が指す %2 は存在しません。WINE に Wine プログラムを設定するか、WINE の設定を解除して PATH 上の wine を使ってください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>ファイル %1 を開けません
環境変数 WINE が指す %2 は実行可能なプログラムではありません。WINE に Wine プログラムを設定するか、WINE の設定を解除して PATH 上の wine を使ってください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>ファイル %1 を開けません
Wine (%2) を起動できませんでした: %3。正常に動作する Wine プログラムか確認してください。環境変数 WINE で別のものを選べます。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はすぐに終了しました (終了ステータス %2)。最後に出力された行:
%3
Wine の出力はすべて %4 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はすぐに終了しました (終了ステータス %2)。何も出力されませんでした。
Wine の出力はすべて %3 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はシグナル %2 (%3) によってすぐに終了させられました。最後に出力された行:
%4
Wine の出力はすべて %5 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はシグナル %2 (%3) によってすぐに終了させられました。何も出力されませんでした。
Wine の出力はすべて %4 にあります。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はすぐに終了しました (終了ステータス %2)。
Wine の出力を %3 に保存できませんでした: %4。Wine とそのプレフィックス (WINEPREFIX) を確認してから、もう一度 Start をクリックしてください。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>ファイル %1 を開けません
ゲームは起動しませんでした: Wine はシグナル %2 (%3) によってすぐに終了させられました。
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
