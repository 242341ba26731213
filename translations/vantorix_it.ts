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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Impossibile aprire il file %1
Nella cartella del gioco %2 c&apos;è una cartella con quel nome, al posto del file. Sposta altrove la cartella e rimetti il file del gioco, poi fai di nuovo clic su Setup nel launcher.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Impossibile aprire il file %1
Manca nella cartella del gioco %2. Il gioco lo scrive quando è in esecuzione: avvia il gioco una volta, oppure copia %1 dal CD del gioco in quella cartella. Poi fai di nuovo clic su Setup nel launcher.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Impossibile aprire il file %1
Il launcher è stato avviato in %2, che non è la cartella del gioco: lì non c&apos;è nessuno dei file del gioco. Avvia il launcher nella cartella stessa del gioco, dove il gioco tiene %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Impossibile aprire il file %1
Non hai il permesso di leggerlo. Consenti al tuo utente di leggere il file (nelle sue proprietà), poi fai di nuovo clic su Setup nel launcher.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Impossibile aprire il file %1
Un altro programma ha aperto il file e non permette a nessun altro programma di leggerlo. Chiudi quel programma, poi riprova.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Impossibile aprire il file %1
Il sistema segnala: %2. Fai di nuovo clic su Setup nel launcher per riprovare.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Nella cartella del gioco %2 c&apos;è una cartella con quel nome, al posto del file. Sposta altrove la cartella, poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Il disco è pieno; il file non è stato modificato. Libera un po&apos; di spazio sul disco, poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Il file è di sola lettura, e la cartella del gioco %2 non consente nuovi file, che un salvataggio sicuro deve creare accanto al vecchio file; il file non è stato modificato. Consenti la scrittura in entrambi (nelle loro proprietà), poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Il file è di sola lettura; non è stato modificato. Consenti la scrittura nel file (nelle sue proprietà), poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
La cartella del gioco %2 non consente nuovi file. Un salvataggio sicuro ha bisogno di un nuovo file accanto al vecchio, quindi il file non può essere salvato anche se di per sé è scrivibile; non è stato modificato. Consenti nuovi file nella cartella del gioco (nelle sue proprietà), poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Impossibile salvare il file %1
Windows non ti permette di modificare i file nella cartella del gioco %2; il file non è stato modificato. Copia il gioco in una cartella tua e avvia lì il launcher, oppure consenti al tuo utente di scrivere nella cartella (nelle sue proprietà).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Un altro programma ha aperto il file e non permette di sostituirlo; il file non è stato modificato. Chiudi quel programma (un programma di backup, un antivirus o un client di sincronizzazione può tenere occupati i file per un po&apos;), poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Impossibile salvare il file %1
Un altro programma ha aperto il file e non permette di sostituirlo: %2. Il file non è stato modificato. Chiudi quel programma, poi fai di nuovo clic su OK nella finestra Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Impossibile salvare il file %1
Il sistema segnala: %2. Il file non è stato modificato. Fai clic su OK nella finestra Setup per riprovare.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Il gioco non è partito
Nella cartella del gioco %2 c&apos;è una cartella di nome %1, al posto del file batch del gioco. Sposta altrove la cartella e rimetti il file batch, oppure scegli l&apos;altra modalità grafica.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Il gioco non è partito
Il file batch %1 del gioco manca nella cartella del gioco %2. Ricopialo dal CD del gioco, oppure scegli l&apos;altra modalità grafica.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Il gioco non è partito
Windows non è riuscito ad aprire il file batch %1 del gioco (errore %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Il gioco non è partito
I file batch di Windows come %1 hanno bisogno di Wine per essere eseguiti, e Wine non è installato. Installa Wine, oppure imposta la variabile d&apos;ambiente WINE sul programma Wine da usare.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Il gioco non è partito
Per eseguire %1 serve Wine, ma la variabile d&apos;ambiente WINE indica %2, che non esiste. Imposta WINE sul programma Wine, oppure eliminala per usare il wine di PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Il gioco non è partito
Per eseguire %1 serve Wine, ma la variabile d&apos;ambiente WINE indica %2, che non è un programma eseguibile. Imposta WINE sul programma Wine, oppure eliminala per usare il wine di PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Il gioco non è partito
Impossibile avviare Wine (%2) per eseguire %1: %3. Verifica che sia un programma Wine funzionante; con la variabile d&apos;ambiente WINE se ne può scegliere un altro.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Il gioco potrebbe non essere partito
Wine è stato avviato per eseguire %1, ma il sistema non ha comunicato al launcher com&apos;è andata: %2. Se il gioco non compare, fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è terminato subito durante l&apos;esecuzione di %1, con codice di uscita %2. Le ultime righe che ha stampato:
%3
Tutto l&apos;output di Wine si trova in %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è terminato subito durante l&apos;esecuzione di %1, con codice di uscita %2. Non ha stampato nulla.
Tutto l&apos;output di Wine si trova in %3. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è stato terminato subito dal segnale %2 (%3) durante l&apos;esecuzione di %1. Le ultime righe che ha stampato:
%4
Tutto l&apos;output di Wine si trova in %5. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è stato terminato subito dal segnale %2 (%3) durante l&apos;esecuzione di %1. Non ha stampato nulla.
Tutto l&apos;output di Wine si trova in %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è terminato subito durante l&apos;esecuzione di %1, con codice di uscita %2.
Non è stato possibile conservare l&apos;output di Wine in %3: %4. Controlla Wine e il suo prefisso (WINEPREFIX), poi fai di nuovo clic su Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Il gioco non è partito
Wine è stato terminato subito dal segnale %2 (%3) durante l&apos;esecuzione di %1.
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
