<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Esta tecla también ejecuta %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>También en %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>No se puede cargar la imagen %1</translation>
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
        <translation>No se puede abrir el archivo %1
La carpeta del juego %2 contiene a la vez %3 y %4, que Windows considera el mismo archivo. Conserve uno de ellos y elimine o cambie el nombre del otro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>No se puede abrir el archivo %1
La carpeta del juego %2 contiene %3, que Windows considera el mismo archivo. Conserve uno de ellos y elimine o cambie el nombre de los demás.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>No se puede abrir el archivo %1
Hay una carpeta con ese nombre en la carpeta del juego %2, donde debería estar el archivo. Mueva la carpeta a otro lugar y coloque de nuevo el archivo del juego; después vuelva a hacer clic en Setup en el lanzador.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>No se puede abrir el archivo %1
Falta en la carpeta del juego %2. El juego lo escribe al ejecutarse: inicie el juego una vez, o copie %1 del CD del juego en esa carpeta. Después vuelva a hacer clic en Setup en el lanzador.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>No se puede abrir el archivo %1
El lanzador se inició en %2, que no es la carpeta del juego: allí no hay ninguno de los archivos del juego. Inicie el lanzador en la propia carpeta del juego, donde el juego guarda %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>No se puede abrir el archivo %1
No tiene permiso para leerlo. Permita a su usuario leer el archivo (en sus propiedades) y después vuelva a hacer clic en Setup en el lanzador.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>No se puede abrir el archivo %1
Otro programa tiene abierto el archivo y no deja que ningún otro programa lo lea. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>No se puede abrir el archivo %1
El sistema informa: %2. Vuelva a hacer clic en Setup en el lanzador para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
Hay una carpeta con ese nombre en la carpeta del juego %2, donde debería estar el archivo. Mueva la carpeta a otro lugar y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
El disco está lleno; el archivo no se ha modificado. Libere algo de espacio en el disco y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
El archivo es de solo lectura y la carpeta del juego %2 no permite archivos nuevos, que un guardado seguro necesita crear junto al archivo antiguo; el archivo no se ha modificado. Permita la escritura en ambos (en sus propiedades) y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
El archivo es de solo lectura; no se ha modificado. Permita la escritura en él (en sus propiedades) y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
La carpeta del juego %2 no permite archivos nuevos. Un guardado seguro necesita un archivo nuevo junto al antiguo, así que el archivo no se puede guardar aunque en sí admita escritura; no se ha modificado. Permita archivos nuevos en la carpeta del juego (en sus propiedades) y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>No se puede guardar el archivo %1
Windows no le permite modificar archivos en la carpeta del juego %2; el archivo no se ha modificado. Copie el juego en una carpeta propia e inicie allí el lanzador, o permita a su usuario escribir en la carpeta (en sus propiedades).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
Otro programa tiene abierto el archivo y no permite que se reemplace; el archivo no se ha modificado. Cierre ese programa (una herramienta de copia de seguridad, un antivirus o un cliente de sincronización pueden mantener archivos abiertos durante un tiempo) y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>No se puede guardar el archivo %1
Otro programa tiene abierto el archivo y no permite que se reemplace: %2. El archivo no se ha modificado. Cierre ese programa y después vuelva a hacer clic en OK en la ventana de Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>No se puede guardar el archivo %1
El sistema informa: %2. El archivo no se ha modificado. Haga clic en OK en la ventana de Setup para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>El juego no se ha iniciado
Hay una carpeta llamada %1 en la carpeta del juego %2, donde debería estar el archivo por lotes del juego. Mueva la carpeta a otro lugar y vuelva a poner el archivo por lotes, o elija el otro modo gráfico.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>El juego no se ha iniciado
Falta su archivo por lotes %1 en la carpeta del juego %2. Vuelva a copiarlo desde el CD del juego, o elija el otro modo gráfico.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>El juego no se ha iniciado
Windows no ha podido abrir el archivo por lotes %1 del juego (error %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>El juego no se ha iniciado
Los archivos por lotes de Windows como %1 necesitan Wine para ejecutarse, y Wine no está instalado. Instale Wine o indique en la variable de entorno WINE el programa Wine que se debe usar.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>El juego no se ha iniciado
Se necesita Wine para ejecutar %1, y la variable de entorno WINE indica %2, que no existe. Indique en WINE el programa Wine, o elimine la variable para usar el wine de PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>El juego no se ha iniciado
Se necesita Wine para ejecutar %1, y la variable de entorno WINE indica %2, que no es un programa ejecutable. Indique en WINE el programa Wine, o elimine la variable para usar el wine de PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>El juego no se ha iniciado
No se ha podido iniciar Wine (%2) para ejecutar %1: %3. Compruebe que es un programa Wine que funciona; la variable de entorno WINE permite elegir otro.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Es posible que el juego no se haya iniciado
Se ha iniciado Wine para ejecutar %1, pero el sistema no ha informado al lanzador de cómo ha ido: %2. Si el juego no aparece, vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine terminó de inmediato mientras ejecutaba %1, con el código de salida %2. Las últimas líneas que mostró:
%3
Toda la salida de Wine está en %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine terminó de inmediato mientras ejecutaba %1, con el código de salida %2. No mostró nada.
Toda la salida de Wine está en %3. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine fue detenido de inmediato por la señal %2 (%3) mientras ejecutaba %1. Las últimas líneas que mostró:
%4
Toda la salida de Wine está en %5. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine fue detenido de inmediato por la señal %2 (%3) mientras ejecutaba %1. No mostró nada.
Toda la salida de Wine está en %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine terminó de inmediato mientras ejecutaba %1, con el código de salida %2.
No se ha podido guardar la salida de Wine en %3: %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>El juego no se ha iniciado
Wine fue detenido de inmediato por la señal %2 (%3) mientras ejecutaba %1.
No se ha podido guardar la salida de Wine en %4: %5. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>No se puede hacer modal una ventana visible</translation>
    </message>
</context>
</TS>
