<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>此按鍵也綁定了 %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>也綁定在 %1 上</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>無法載入圖片 %1</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中同時有 %3 和 %4，Windows 會將它們視為同一個檔案。請保留其中一個，刪除或重新命名另一個。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中有 %3，Windows 會將它們視為同一個檔案。請保留其中一個，刪除或重新命名其餘的檔案。</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中有一個同名的資料夾，佔據了該檔案應在的位置。請將該資料夾移走並放回遊戲的檔案，然後在啟動器中再按一次 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中缺少該檔案。遊戲執行時會寫入該檔案：請啟動一次遊戲，或將 %1 從遊戲光碟複製到該資料夾。然後在啟動器中再按一次 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>無法開啟檔案 %1
啟動器是在 %2 中執行的，但這不是遊戲的資料夾：其中沒有任何遊戲檔案。請在遊戲本身的資料夾中執行啟動器，遊戲將 %1 存放在那裡。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>無法開啟檔案 %1
您沒有讀取它的權限。請允許您的使用者讀取該檔案（在檔案內容中設定），然後在啟動器中再按一次 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>無法開啟檔案 %1
另一個程式開啟了該檔案，且不允許其他程式讀取它。請關閉該程式，然後再試一次。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>無法開啟檔案 %1
系統回報：%2。請在啟動器中再按一次 Setup 以重試。</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
遊戲資料夾 %2 中有一個同名的資料夾，佔據了該檔案應在的位置。請將該資料夾移走，然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
磁碟已滿；檔案並未變更。請釋放磁碟上的一些空間，然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
該檔案為唯讀，而且遊戲資料夾 %2 不允許建立新檔案，而安全儲存需要在舊檔案旁建立新檔案；檔案並未變更。請允許寫入兩者（在其內容中設定），然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
該檔案為唯讀；檔案並未變更。請允許寫入該檔案（在其內容中設定），然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
遊戲資料夾 %2 不允許建立新檔案。安全儲存需要在舊檔案旁建立一個新檔案，因此即使該檔案本身可寫入，也無法儲存；檔案並未變更。請允許在遊戲資料夾中建立新檔案（在其內容中設定），然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>無法儲存檔案 %1
Windows 不允許您變更遊戲資料夾 %2 中的檔案；檔案並未變更。請將遊戲複製到您自己的資料夾並在那裡執行啟動器，或允許您的使用者寫入該資料夾（在其內容中設定）。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
另一個程式開啟了該檔案，且不允許取代它；檔案並未變更。請關閉該程式（備份工具、防毒軟體或同步用戶端可能會暫時佔用檔案），然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>無法儲存檔案 %1
另一個程式開啟了該檔案，且不允許取代它：%2。檔案並未變更。請關閉該程式，然後在 Setup 視窗中再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>無法儲存檔案 %1
系統回報：%2。檔案並未變更。請在 Setup 視窗中按 OK 以重試。</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>遊戲未能啟動
遊戲資料夾 %2 中有一個名為 %1 的資料夾，佔據了遊戲批次檔應在的位置。請將該資料夾移走並放回批次檔，或選擇另一種圖形模式。</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>遊戲未能啟動
遊戲資料夾 %2 中缺少遊戲的批次檔 %1。請從遊戲光碟將其複製回來，或選擇另一種圖形模式。</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>遊戲未能啟動
Windows 無法開啟遊戲的批次檔 %1（錯誤 %2）。</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>遊戲未能啟動
像 %1 這樣的 Windows 批次檔需要 Wine 才能執行，而 Wine 尚未安裝。請安裝 Wine，或將環境變數 WINE 設為要使用的 Wine 程式。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>遊戲未能啟動
執行 %1 需要 Wine，而環境變數 WINE 指向的 %2 並不存在。請將 WINE 設為 Wine 程式，或取消設定它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>遊戲未能啟動
執行 %1 需要 Wine，而環境變數 WINE 指向的 %2 不是可執行的程式。請將 WINE 設為 Wine 程式，或取消設定它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>遊戲未能啟動
無法啟動 Wine（%2）來執行 %1：%3。請確認它是可正常運作的 Wine 程式；環境變數 WINE 可選擇另一個。</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>遊戲可能未能啟動
已啟動 Wine 來執行 %1，但系統未向啟動器回報其結果：%2。如果遊戲沒有出現，請再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即結束，結束狀態為 %2。它輸出的最後幾行：
%3
Wine 的所有輸出都在 %4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即結束，結束狀態為 %2。它沒有輸出任何內容。
Wine 的所有輸出都在 %3。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即被訊號 %2（%3）終止。它輸出的最後幾行：
%4
Wine 的所有輸出都在 %5。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即被訊號 %2（%3）終止。它沒有輸出任何內容。
Wine 的所有輸出都在 %4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即結束，結束狀態為 %2。
無法將 Wine 的輸出保存到 %3：%4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>遊戲未能啟動
Wine 在執行 %1 時立即被訊號 %2（%3）終止。
無法將 Wine 的輸出保存到 %4：%5。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>無法將可見的視窗設為強制回應</translation>
    </message>
</context>
</TS>
