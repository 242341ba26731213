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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Im Spielordner %2 liegt ein Ordner dieses Namens, wo die Datei sein sollte. Verschieben Sie den Ordner und legen Sie die Datei des Spiels zurück, dann öffnen Sie Setup erneut.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Sie ist nicht im Spielordner %2. Starten Sie den Launcher im Ordner des Spiels selbst, wo das Spiel sie aufbewahrt.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Sie haben keine Berechtigung, sie zu lesen. Erlauben Sie Ihrem Benutzer, die Datei zu lesen (in ihren Eigenschaften), dann öffnen Sie Setup erneut.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das System meldet: %2. Öffnen Sie Setup erneut, um es noch einmal zu versuchen.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Datei %1 kann nicht erstellt werden
Im Spielordner %2 liegt ein Ordner dieses Namens, wo die Datei sein sollte. Verschieben Sie den Ordner, dann klicken Sie erneut auf OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Datei %1 kann nicht erstellt werden
Der Datenträger ist voll. Schaffen Sie dort etwas Platz. Klicken Sie dann erneut auf OK; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Datei %1 kann nicht erstellt werden
Die Datei ist schreibgeschützt, und der Spielordner %2 erlaubt keine neuen Dateien, die ein sicheres Speichern neben der alten Datei braucht. Erlauben Sie Schreibzugriff auf beide (in ihren Eigenschaften). Klicken Sie dann erneut auf OK; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Datei %1 kann nicht erstellt werden
Die Datei ist schreibgeschützt. Erlauben Sie Schreibzugriff auf sie (in ihren Eigenschaften). Klicken Sie dann erneut auf OK; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Datei %1 kann nicht erstellt werden
Der Spielordner %2 erlaubt keine neuen Dateien. Ein sicheres Speichern braucht eine neue Datei neben der alten, daher kann die Datei nicht gespeichert werden, obwohl sie selbst beschreibbar ist. Erlauben Sie neue Dateien im Spielordner (in seinen Eigenschaften). Klicken Sie dann erneut auf OK; die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Datei %1 kann nicht erstellt werden
Das System meldet: %2. Klicken Sie dann erneut auf OK; die Datei wurde nicht verändert.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Im Spielordner %2 liegt ein Ordner dieses Namens, wo die Batchdatei des Spiels sein sollte. Verschieben Sie den Ordner und legen Sie die Batchdatei zurück, oder wählen Sie den anderen Grafikmodus.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Sie ist nicht im Spielordner %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Datei %1 kann nicht geöffnet werden
Windows konnte sie nicht öffnen (Fehler %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Windows-Batchdateien brauchen Wine, um zu laufen. Installieren Sie Wine, oder setzen Sie die Umgebungsvariable WINE auf das Wine-Programm, das verwendet werden soll.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Die Umgebungsvariable WINE nennt %2, das es nicht gibt. Setzen Sie WINE auf das Wine-Programm, oder entfernen Sie die Variable, um wine aus PATH zu verwenden.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Die Umgebungsvariable WINE nennt %2, das kein ausführbares Programm ist. Setzen Sie WINE auf das Wine-Programm, oder entfernen Sie die Variable, um wine aus PATH zu verwenden.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Wine (%2) konnte nicht gestartet werden: %3. Prüfen Sie, ob es ein funktionierendes Wine-Programm ist; die Umgebungsvariable WINE wählt ein anderes.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine endete sofort, mit dem Exit-Status %2. Die letzten Zeilen, die es ausgab:
%3
Die gesamte Ausgabe von Wine steht in %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine endete sofort, mit dem Exit-Status %2. Es gab nichts aus.
Die gesamte Ausgabe von Wine steht in %3. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine wurde sofort durch das Signal %2 (%3) beendet. Die letzten Zeilen, die es ausgab:
%4
Die gesamte Ausgabe von Wine steht in %5. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine wurde sofort durch das Signal %2 (%3) beendet. Es gab nichts aus.
Die gesamte Ausgabe von Wine steht in %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine endete sofort, mit dem Exit-Status %2.
Die Ausgabe von Wine konnte nicht in %3 festgehalten werden: %4. Prüfen Sie Wine und sein Präfix (WINEPREFIX), dann klicken Sie erneut auf Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Datei %1 kann nicht geöffnet werden
Das Spiel ist nicht gestartet: Wine wurde sofort durch das Signal %2 (%3) beendet.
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
