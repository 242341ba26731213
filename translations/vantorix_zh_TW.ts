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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中有一個同名的資料夾，佔據了該檔案應在的位置。請將該資料夾移走並放回遊戲的檔案，然後重新開啟 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>無法開啟檔案 %1
它不在遊戲資料夾 %2 中。請在遊戲本身的資料夾中執行啟動器，遊戲將該檔案存放在那裡。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>無法開啟檔案 %1
您沒有讀取它的權限。請允許您的使用者讀取該檔案（在檔案內容中設定），然後重新開啟 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>無法開啟檔案 %1
系統回報：%2。請重新開啟 Setup 再試一次。</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>無法建立檔案 %1
遊戲資料夾 %2 中有一個同名的資料夾，佔據了該檔案應在的位置。請將該資料夾移走，然後再按一次 OK。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>無法建立檔案 %1
磁碟已滿。請釋放一些空間，然後再按一次 OK；檔案並未變更。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>無法建立檔案 %1
該檔案為唯讀，而且遊戲資料夾 %2 不允許建立新檔案，而安全儲存需要在舊檔案旁建立新檔案。請允許寫入兩者（在其內容中設定），然後再按一次 OK；檔案並未變更。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>無法建立檔案 %1
該檔案為唯讀。請允許寫入該檔案（在其內容中設定），然後再按一次 OK；檔案並未變更。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>無法建立檔案 %1
遊戲資料夾 %2 不允許建立新檔案。安全儲存需要在舊檔案旁建立一個新檔案，因此即使該檔案本身可寫入，也無法儲存。請允許在遊戲資料夾中建立新檔案（在其內容中設定），然後再按一次 OK；檔案並未變更。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>無法建立檔案 %1
系統回報：%2。請再按一次 OK；檔案並未變更。</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>無法開啟檔案 %1
遊戲資料夾 %2 中有一個同名的資料夾，佔據了遊戲批次檔應在的位置。請將該資料夾移走並放回批次檔，或選擇另一種圖形模式。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>無法開啟檔案 %1
它不在遊戲資料夾 %2 中。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>無法開啟檔案 %1
Windows 無法開啟它（錯誤 %2）。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>無法開啟檔案 %1
Windows 批次檔需要 Wine 才能執行。請安裝 Wine，或將環境變數 WINE 設為要使用的 Wine 程式。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>無法開啟檔案 %1
環境變數 WINE 指向 %2，但該位置不存在。請將 WINE 設為 Wine 程式，或取消設定它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>無法開啟檔案 %1
環境變數 WINE 指向 %2，但它不是可執行的程式。請將 WINE 設為 Wine 程式，或取消設定它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>無法開啟檔案 %1
無法啟動 Wine（%2）：%3。請確認它是可正常運作的 Wine 程式；環境變數 WINE 可選擇另一個。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即結束，結束狀態為 %2。它輸出的最後幾行：
%3
Wine 的所有輸出都在 %4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即結束，結束狀態為 %2。它沒有輸出任何內容。
Wine 的所有輸出都在 %3。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即被訊號 %2（%3）終止。它輸出的最後幾行：
%4
Wine 的所有輸出都在 %5。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即被訊號 %2（%3）終止。它沒有輸出任何內容。
Wine 的所有輸出都在 %4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即結束，結束狀態為 %2。
無法將 Wine 的輸出保存到 %3：%4。請檢查 Wine 及其前綴（WINEPREFIX），然後再按一次 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>無法開啟檔案 %1
遊戲未能啟動：Wine 立即被訊號 %2（%3）終止。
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
