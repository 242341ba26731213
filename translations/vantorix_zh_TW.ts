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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation type="unfinished"></translation>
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
