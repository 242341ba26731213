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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>Nie można otworzyć pliku %1
W folderze gry %2, w miejscu tego pliku, znajduje się folder o tej samej nazwie. Przenieś ten folder gdzie indziej i przywróć plik gry, a następnie ponownie otwórz Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Nie można otworzyć pliku %1
Nie ma go w folderze gry %2. Uruchom launcher we własnym folderze gry, tam gdzie gra go przechowuje.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Nie można otworzyć pliku %1
Nie masz uprawnień do jego odczytu. Zezwól swojemu użytkownikowi na odczyt pliku (w jego właściwościach), a następnie ponownie otwórz Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Nie można otworzyć pliku %1
System zgłasza: %2. Otwórz ponownie Setup, aby spróbować jeszcze raz.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Nie można utworzyć pliku %1
W folderze gry %2, w miejscu tego pliku, znajduje się folder o tej samej nazwie. Przenieś ten folder gdzie indziej, a następnie ponownie kliknij OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Nie można utworzyć pliku %1
Dysk jest pełny. Zwolnij na nim trochę miejsca. Następnie ponownie kliknij OK; plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Nie można utworzyć pliku %1
Plik jest tylko do odczytu, a folder gry %2 nie pozwala na tworzenie nowych plików, czego bezpieczny zapis wymaga obok starego pliku. Zezwól na zapis w obu (w ich właściwościach). Następnie ponownie kliknij OK; plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Nie można utworzyć pliku %1
Plik jest tylko do odczytu. Zezwól na zapis do niego (w jego właściwościach). Następnie ponownie kliknij OK; plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Nie można utworzyć pliku %1
Folder gry %2 nie pozwala na tworzenie nowych plików. Bezpieczny zapis wymaga nowego pliku obok starego, więc pliku nie można zapisać, choć sam jest zapisywalny. Zezwól na tworzenie nowych plików w folderze gry (w jego właściwościach). Następnie ponownie kliknij OK; plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Nie można utworzyć pliku %1
System zgłasza: %2. Następnie ponownie kliknij OK; plik nie został zmieniony.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Nie można otworzyć pliku %1
W folderze gry %2, w miejscu pliku wsadowego gry, znajduje się folder o tej samej nazwie. Przenieś ten folder gdzie indziej i przywróć plik wsadowy albo wybierz drugi tryb grafiki.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Nie można otworzyć pliku %1
Nie ma go w folderze gry %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Nie można otworzyć pliku %1
Windows nie mógł go otworzyć (błąd %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Nie można otworzyć pliku %1
Pliki wsadowe Windows wymagają do działania programu Wine. Zainstaluj Wine albo ustaw zmienną środowiskową WINE na program Wine, którego chcesz użyć.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Nie można otworzyć pliku %1
Zmienna środowiskowa WINE wskazuje %2, ale nic takiego nie istnieje. Ustaw WINE na program Wine albo usuń tę zmienną, aby użyć wine z PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Nie można otworzyć pliku %1
Zmienna środowiskowa WINE wskazuje %2, ale to nie jest program wykonywalny. Ustaw WINE na program Wine albo usuń tę zmienną, aby użyć wine z PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Nie można otworzyć pliku %1
Nie można uruchomić Wine (%2): %3. Sprawdź, czy to działający program Wine; zmienna środowiskowa WINE pozwala wybrać inny.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine od razu zakończył działanie z kodem wyjścia %2. Ostatnie wypisane przez niego wiersze:
%3
Całe wyjście Wine znajduje się w %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine od razu zakończył działanie z kodem wyjścia %2. Niczego nie wypisał.
Całe wyjście Wine znajduje się w %3. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine został od razu zakończony sygnałem %2 (%3). Ostatnie wypisane przez niego wiersze:
%4
Całe wyjście Wine znajduje się w %5. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine został od razu zakończony sygnałem %2 (%3). Niczego nie wypisał.
Całe wyjście Wine znajduje się w %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine od razu zakończył działanie z kodem wyjścia %2.
Nie udało się zachować wyjścia Wine w %3: %4. Sprawdź Wine i jego prefiks (WINEPREFIX), a następnie ponownie kliknij Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Nie można otworzyć pliku %1
Gra się nie uruchomiła: Wine został od razu zakończony sygnałem %2 (%3).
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
