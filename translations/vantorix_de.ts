<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Diese Taste löst auch %1 aus</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Ebenfalls auf %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Bild %1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>Vers. %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Der Spielordner %2 enthält sowohl %3 als auch %4, die Windows für dieselbe Datei hält. Behalten Sie eine davon und entfernen oder benennen Sie die andere um.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Der Spielordner %2 enthält %3, die Windows für dieselbe Datei hält. Behalten Sie eine davon und entfernen oder benennen Sie die anderen um.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Im Spielordner %2 liegt ein Ordner dieses Namens, wo die Datei sein sollte. Verschieben Sie den Ordner und legen Sie die Datei des Spiels zurück, dann klicken Sie im Launcher erneut auf Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Sie fehlt im Spielordner %2. Das Spiel schreibt sie, wenn es läuft: Starten Sie das Spiel einmal, oder kopieren Sie %1 von der CD des Spiels in diesen Ordner. Klicken Sie dann im Launcher erneut auf Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Der Launcher wurde in %2 gestartet, doch das ist nicht der Ordner des Spiels: Dort liegt keine Datei des Spiels. Starten Sie den Launcher im Ordner des Spiels selbst, wo das Spiel %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Sie haben keine Berechtigung, sie zu lesen. Erlauben Sie Ihrem Benutzer, die Datei zu lesen (in ihren Eigenschaften), dann klicken Sie im Launcher erneut auf Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Ein anderes Programm hat die Datei geöffnet und lässt sie von keinem anderen Programm lesen. Schließen Sie dieses Programm, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das System meldet: %2. Klicken Sie im Launcher erneut auf Setup, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Im Spielordner %2 liegt ein Ordner dieses Namens, wo die Datei sein sollte. Verschieben Sie den Ordner, dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Der Datenträger ist voll; die Datei wurde nicht verändert. Schaffen Sie etwas Platz auf dem Datenträger, dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Die Datei ist schreibgeschützt, und der Spielordner %2 erlaubt keine neuen Dateien, die ein sicheres Speichern neben der alten Datei braucht; die Datei wurde nicht verändert. Erlauben Sie Schreibzugriff auf beide (in ihren Eigenschaften), dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Die Datei ist schreibgeschützt; sie wurde nicht verändert. Erlauben Sie Schreibzugriff auf sie (in ihren Eigenschaften), dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Der Spielordner %2 erlaubt keine neuen Dateien. Ein sicheres Speichern braucht eine neue Datei neben der alten, daher kann die Datei nicht gespeichert werden, obwohl sie selbst beschreibbar ist; sie wurde nicht verändert. Erlauben Sie neue Dateien im Spielordner (in seinen Eigenschaften), dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Datei %1 kann nicht gespeichert werden
Windows lässt Sie keine Dateien im Spielordner %2 ändern; die Datei wurde nicht verändert. Kopieren Sie das Spiel in einen eigenen Ordner und starten Sie den Launcher dort, oder erlauben Sie Ihrem Benutzer, in den Ordner zu schreiben (in seinen Eigenschaften).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Ein anderes Programm hat die Datei geöffnet und lässt nicht zu, dass sie ersetzt wird; die Datei wurde nicht verändert. Schließen Sie dieses Programm (ein Backup-Programm, ein Virenscanner oder ein Sync-Client kann Dateien eine Weile festhalten), dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Ein anderes Programm hat die Datei geöffnet und lässt nicht zu, dass sie ersetzt wird: %2. Die Datei wurde nicht verändert. Schließen Sie dieses Programm, dann klicken Sie im Setup-Fenster erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Datei %1 kann nicht gespeichert werden
Das System meldet: %2. Die Datei wurde nicht verändert. Klicken Sie im Setup-Fenster auf OK, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Das Spiel ist nicht gestartet
Im Spielordner %2 liegt ein Ordner namens %1, wo die Batchdatei des Spiels sein sollte. Verschieben Sie den Ordner und legen Sie die Batchdatei zurück, oder wählen Sie den anderen Grafikmodus.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Das Spiel ist nicht gestartet
Die Batchdatei %1 des Spiels fehlt im Spielordner %2. Kopieren Sie sie von der CD des Spiels zurück, oder wählen Sie den anderen Grafikmodus.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Das Spiel ist nicht gestartet
Windows konnte die Batchdatei %1 des Spiels nicht öffnen (Fehler %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Das Spiel ist nicht gestartet
Windows-Batchdateien wie %1 brauchen Wine, um zu laufen, und Wine ist nicht installiert. Installieren Sie Wine, oder setzen Sie die Umgebungsvariable WINE auf das Wine-Programm, das verwendet werden soll.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Das Spiel ist nicht gestartet
Um %1 auszuführen, wird Wine benötigt, und die Umgebungsvariable WINE nennt %2, das es nicht gibt. Setzen Sie WINE auf das Wine-Programm, oder entfernen Sie die Variable, um wine aus PATH zu verwenden.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Das Spiel ist nicht gestartet
Um %1 auszuführen, wird Wine benötigt, und die Umgebungsvariable WINE nennt %2, das kein ausführbares Programm ist. Setzen Sie WINE auf das Wine-Programm, oder entfernen Sie die Variable, um wine aus PATH zu verwenden.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Das Spiel ist nicht gestartet
Wine (%2) konnte nicht gestartet werden, um %1 auszuführen: %3. Prüfen Sie, ob es ein funktionierendes Wine-Programm ist; die Umgebungsvariable WINE wählt ein anderes.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Das Spiel ist möglicherweise nicht gestartet
Wine wurde gestartet, um %1 auszuführen, aber das System teilte dem Launcher nicht mit, wie es verlief: %2. Wenn das Spiel nicht erscheint, klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine endete sofort beim Ausführen von %1, mit dem Exit-Status %2. Die letzten Zeilen, die es ausgab:
%3
Die gesamte Ausgabe von Wine steht in %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine endete sofort beim Ausführen von %1, mit dem Exit-Status %2. Es gab nichts aus.
Die gesamte Ausgabe von Wine steht in %3. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine wurde beim Ausführen von %1 sofort durch das Signal %2 (%3) beendet. Die letzten Zeilen, die es ausgab:
%4
Die gesamte Ausgabe von Wine steht in %5. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine wurde beim Ausführen von %1 sofort durch das Signal %2 (%3) beendet. Es gab nichts aus.
Die gesamte Ausgabe von Wine steht in %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine endete sofort beim Ausführen von %1, mit dem Exit-Status %2.
Die Ausgabe von Wine konnte nicht in %3 festgehalten werden: %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Das Spiel ist nicht gestartet
Wine wurde beim Ausführen von %1 sofort durch das Signal %2 (%3) beendet.
Die Ausgabe von Wine konnte nicht in %4 festgehalten werden: %5. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Ein sichtbares Fenster kann nicht modal gemacht werden</translation>
    </message>
</context>
</TS>
