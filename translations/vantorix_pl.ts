<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Ten klawisz wywołuje także %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Przypisane także do %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Nie można wczytać obrazu %1</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>Wer. %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>Nie można otworzyć pliku %1
Folder gry %2 zawiera zarówno %3, jak i %4, które Windows uznaje za ten sam plik. Zachowaj jeden z nich, a drugi usuń lub zmień jego nazwę.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Nie można otworzyć pliku %1
Folder gry %2 zawiera %3, które Windows uznaje za ten sam plik. Zachowaj jeden z nich, a pozostałe usuń lub zmień ich nazwy.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Nie można otworzyć pliku %1
W folderze gry %2, w miejscu tego pliku, znajduje się folder o tej samej nazwie. Przenieś ten folder gdzie indziej i przywróć plik gry, a następnie ponownie kliknij Setup w launcherze.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Nie można otworzyć pliku %1
Nie ma go w folderze gry %2. Gra zapisuje go podczas działania: uruchom grę jeden raz albo skopiuj %1 z płyty CD gry do tego folderu. Następnie ponownie kliknij Setup w launcherze.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Nie można otworzyć pliku %1
Launcher uruchomiono w %2, a to nie jest folder gry: nie ma tam żadnego z plików gry. Uruchom launcher we własnym folderze gry, tam gdzie gra przechowuje %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Nie można otworzyć pliku %1
Nie masz uprawnień do jego odczytu. Zezwól swojemu użytkownikowi na odczyt pliku (w jego właściwościach), a następnie ponownie kliknij Setup w launcherze.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Nie można otworzyć pliku %1
Inny program ma ten plik otwarty i nie pozwala go odczytać żadnemu innemu programowi. Zamknij ten program, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Nie można otworzyć pliku %1
System zgłasza: %2. Ponownie kliknij Setup w launcherze, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
W folderze gry %2, w miejscu tego pliku, znajduje się folder o tej samej nazwie. Przenieś ten folder gdzie indziej, a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Dysk jest pełny; plik nie został zmieniony. Zwolnij trochę miejsca na dysku, a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Plik jest tylko do odczytu, a folder gry %2 nie pozwala na tworzenie nowych plików, których bezpieczny zapis potrzebuje obok starego pliku; plik nie został zmieniony. Zezwól na zapis w pliku i w folderze (w ich właściwościach), a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Plik jest tylko do odczytu; nie został zmieniony. Zezwól na zapis do niego (w jego właściwościach), a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Folder gry %2 nie pozwala na tworzenie nowych plików. Bezpieczny zapis wymaga nowego pliku obok starego, więc pliku nie można zapisać, choć sam jest zapisywalny; nie został on zmieniony. Zezwól na tworzenie nowych plików w folderze gry (w jego właściwościach), a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Nie można zapisać pliku %1
Windows nie pozwala ci zmieniać plików w folderze gry %2; plik nie został zmieniony. Skopiuj grę do własnego folderu i uruchom tam launcher albo zezwól swojemu użytkownikowi na zapis w tym folderze (w jego właściwościach).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Inny program ma ten plik otwarty i nie pozwala go zastąpić; plik nie został zmieniony. Zamknij ten program (narzędzie do kopii zapasowych, program antywirusowy lub klient synchronizacji może przez jakiś czas blokować pliki), a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Nie można zapisać pliku %1
Inny program ma ten plik otwarty i nie pozwala go zastąpić: %2. Plik nie został zmieniony. Zamknij ten program, a następnie ponownie kliknij OK w oknie Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Nie można zapisać pliku %1
System zgłasza: %2. Plik nie został zmieniony. Kliknij OK w oknie Setup, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Gra się nie uruchomiła
W folderze gry %2, w miejscu pliku wsadowego gry, znajduje się folder o nazwie %1. Przenieś ten folder gdzie indziej i przywróć plik wsadowy albo wybierz drugi tryb grafiki.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Gra się nie uruchomiła
W folderze gry %2 brakuje jej pliku wsadowego %1. Skopiuj go ponownie z płyty CD gry albo wybierz drugi tryb grafiki.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Gra się nie uruchomiła
Windows nie mógł otworzyć jej pliku wsadowego %1 (błąd %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Gra się nie uruchomiła
Pliki wsadowe Windows, takie jak %1, wymagają do działania programu Wine, a Wine nie jest zainstalowany. Zainstaluj Wine albo ustaw zmienną środowiskową WINE na program Wine, którego chcesz użyć.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Gra się nie uruchomiła
Do uruchomienia %1 potrzebny jest Wine, jednak zmienna środowiskowa WINE wskazuje %2, a nic takiego nie istnieje. Ustaw WINE na program Wine albo usuń tę zmienną, aby użyć wine z PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Gra się nie uruchomiła
Do uruchomienia %1 potrzebny jest Wine, jednak zmienna środowiskowa WINE wskazuje %2, a to nie jest program wykonywalny. Ustaw WINE na program Wine albo usuń tę zmienną, aby użyć wine z PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Gra się nie uruchomiła
Nie udało się uruchomić Wine (%2) w celu wykonania %1: %3. Sprawdź, czy to działający program Wine; zmienna środowiskowa WINE pozwala wybrać inny.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Gra mogła się nie uruchomić
Uruchomiono Wine w celu wykonania %1, ale system nie przekazał launcherowi, jak to przebiegło: %2. Jeśli gra się nie pojawi, ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine od razu zakończył działanie z kodem wyjścia %2 podczas wykonywania %1. Ostatnie wypisane przez niego wiersze:
%3
Całe wyjście Wine znajduje się w %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine od razu zakończył działanie z kodem wyjścia %2 podczas wykonywania %1. Niczego nie wypisał.
Całe wyjście Wine znajduje się w %3. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine został od razu zakończony sygnałem %2 (%3) podczas wykonywania %1. Ostatnie wypisane przez niego wiersze:
%4
Całe wyjście Wine znajduje się w %5. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine został od razu zakończony sygnałem %2 (%3) podczas wykonywania %1. Niczego nie wypisał.
Całe wyjście Wine znajduje się w %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine od razu zakończył działanie z kodem wyjścia %2 podczas wykonywania %1.
Nie udało się zachować wyjścia Wine w %3: %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Gra się nie uruchomiła
Wine został od razu zakończony sygnałem %2 (%3) podczas wykonywania %1.
Nie udało się zachować wyjścia Wine w %4: %5. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Nie można ustawić widocznego okna jako modalnego</translation>
    </message>
</context>
</TS>
