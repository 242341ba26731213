<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Questo tasto attiva anche %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Anche su %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Impossibile caricare l&apos;immagine %1</translation>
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
        <translation>Impossibile aprire il file %1
Nella cartella del gioco %2 c&apos;è una cartella con quel nome, al posto del file. Sposta altrove la cartella e rimetti il file del gioco, poi riapri Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Impossibile aprire il file %1
Non si trova nella cartella del gioco %2. Avvia il launcher nella cartella stessa del gioco, dove il gioco lo tiene.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Impossibile aprire il file %1
Non hai il permesso di leggerlo. Consenti al tuo utente di leggere il file (nelle sue proprietà), poi riapri Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Impossibile aprire il file %1
Il sistema segnala: %2. Riapri Setup per riprovare.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Impossibile creare il file %1
Nella cartella del gioco %2 c&apos;è una cartella con quel nome, al posto del file. Sposta altrove la cartella, poi fai di nuovo clic su OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Impossibile creare il file %1
Il disco è pieno. Libera un po&apos; di spazio. Poi fai di nuovo clic su OK; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossibile creare il file %1
Il file è di sola lettura, e la cartella del gioco %2 non consente nuovi file, che un salvataggio sicuro deve creare accanto al vecchio file. Consenti la scrittura in entrambi (nelle loro proprietà). Poi fai di nuovo clic su OK; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossibile creare il file %1
Il file è di sola lettura. Consenti la scrittura nel file (nelle sue proprietà). Poi fai di nuovo clic su OK; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossibile creare il file %1
La cartella del gioco %2 non consente nuovi file. Un salvataggio sicuro ha bisogno di un nuovo file accanto al vecchio, quindi il file non può essere salvato anche se di per sé è scrivibile. Consenti nuovi file nella cartella del gioco (nelle sue proprietà). Poi fai di nuovo clic su OK; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Impossibile creare il file %1
Il sistema segnala: %2. Poi fai di nuovo clic su OK; il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>Impossibile aprire il file %1
La cartella del gioco %2 contiene sia %3 sia %4, che Windows considera lo stesso file. Tienine uno e rimuovi o rinomina l&apos;altro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Impossibile aprire il file %1
La cartella del gioco %2 contiene %3, che Windows considera lo stesso file. Tienine uno e rimuovi o rinomina gli altri.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Impossibile aprire il file %1
Nella cartella del gioco %2 c&apos;è una cartella con quel nome, al posto del file batch del gioco. Sposta altrove la cartella e rimetti il file batch, oppure scegli l&apos;altra modalità grafica.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Impossibile aprire il file %1
Non si trova nella cartella del gioco %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Impossibile aprire il file %1
Windows non è riuscito ad aprirlo (errore %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Impossibile aprire il file %1
I file batch di Windows hanno bisogno di Wine per essere eseguiti. Installa Wine, oppure imposta la variabile d&apos;ambiente WINE sul programma Wine da usare.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Impossibile aprire il file %1
La variabile d&apos;ambiente WINE indica %2, che non esiste. Imposta WINE sul programma Wine, oppure eliminala per usare il wine di PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Impossibile aprire il file %1
La variabile d&apos;ambiente WINE indica %2, che non è un programma eseguibile. Imposta WINE sul programma Wine, oppure eliminala per usare il wine di PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Impossibile aprire il file %1
Impossibile avviare Wine (%2): %3. Verifica che sia un programma Wine funzionante; con la variabile d&apos;ambiente WINE se ne può scegliere un altro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è terminato subito, con codice di uscita %2. Le ultime righe che ha stampato:
%3
Tutto l&apos;output di Wine si trova in %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è terminato subito, con codice di uscita %2. Non ha stampato nulla.
Tutto l&apos;output di Wine si trova in %3. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è stato terminato subito dal segnale %2 (%3). Le ultime righe che ha stampato:
%4
Tutto l&apos;output di Wine si trova in %5. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è stato terminato subito dal segnale %2 (%3). Non ha stampato nulla.
Tutto l&apos;output di Wine si trova in %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è terminato subito, con codice di uscita %2.
Non è stato possibile conservare l&apos;output di Wine in %3: %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossibile aprire il file %1
Il gioco non è partito: Wine è stato terminato subito dal segnale %2 (%3).
Non è stato possibile conservare l&apos;output di Wine in %4: %5. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Impossibile rendere modale una finestra visibile</translation>
    </message>
</context>
</TS>
