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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>No se puede abrir el archivo %1
Hay una carpeta con ese nombre en la carpeta del juego %2, donde debería estar el archivo. Mueva la carpeta a otro lugar y vuelva a poner el archivo del juego; después abra Setup de nuevo.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>No se puede abrir el archivo %1
No está en la carpeta del juego %2. Inicie el lanzador en la propia carpeta del juego, donde el juego lo guarda.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>No se puede abrir el archivo %1
No tiene permiso para leerlo. Permita a su usuario leer el archivo (en sus propiedades) y después abra Setup de nuevo.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>No se puede abrir el archivo %1
El sistema informa: %2. Abra Setup de nuevo para volver a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>No se puede crear el archivo %1
Hay una carpeta con ese nombre en la carpeta del juego %2, donde debería estar el archivo. Mueva la carpeta a otro lugar y después vuelva a hacer clic en OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>No se puede crear el archivo %1
El disco está lleno. Libere algo de espacio en él. Después vuelva a hacer clic en OK; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>No se puede crear el archivo %1
El archivo es de solo lectura y la carpeta del juego %2 no permite archivos nuevos, que un guardado seguro necesita crear junto al archivo antiguo. Permita la escritura en ambos (en sus propiedades). Después vuelva a hacer clic en OK; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>No se puede crear el archivo %1
El archivo es de solo lectura. Permita la escritura en él (en sus propiedades). Después vuelva a hacer clic en OK; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>No se puede crear el archivo %1
La carpeta del juego %2 no permite archivos nuevos. Un guardado seguro necesita un archivo nuevo junto al antiguo, así que el archivo no se puede guardar aunque en sí admita escritura. Permita archivos nuevos en la carpeta del juego (en sus propiedades). Después vuelva a hacer clic en OK; el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>No se puede crear el archivo %1
El sistema informa: %2. Después vuelva a hacer clic en OK; el archivo no se ha modificado.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>No se puede abrir el archivo %1
Hay una carpeta con ese nombre en la carpeta del juego %2, donde debería estar el archivo por lotes del juego. Mueva la carpeta a otro lugar y vuelva a poner el archivo por lotes, o elija el otro modo gráfico.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>No se puede abrir el archivo %1
No está en la carpeta del juego %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>No se puede abrir el archivo %1
Windows no ha podido abrirlo (error %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>No se puede abrir el archivo %1
Los archivos por lotes de Windows necesitan Wine para ejecutarse. Instale Wine o indique en la variable de entorno WINE el programa Wine que se debe usar.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>No se puede abrir el archivo %1
La variable de entorno WINE indica %2, que no existe. Indique en WINE el programa Wine, o elimine la variable para usar el wine de PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>No se puede abrir el archivo %1
La variable de entorno WINE indica %2, que no es un programa ejecutable. Indique en WINE el programa Wine, o elimine la variable para usar el wine de PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>No se puede abrir el archivo %1
No se ha podido iniciar Wine (%2): %3. Compruebe que es un programa Wine que funciona; la variable de entorno WINE permite elegir otro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine terminó de inmediato, con el código de salida %2. Las últimas líneas que mostró:
%3
Toda la salida de Wine está en %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine terminó de inmediato, con el código de salida %2. No mostró nada.
Toda la salida de Wine está en %3. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine fue detenido de inmediato por la señal %2 (%3). Las últimas líneas que mostró:
%4
Toda la salida de Wine está en %5. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine fue detenido de inmediato por la señal %2 (%3). No mostró nada.
Toda la salida de Wine está en %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine terminó de inmediato, con el código de salida %2.
No se ha podido guardar la salida de Wine en %3: %4. Compruebe Wine y su prefijo (WINEPREFIX) y después vuelva a hacer clic en Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>No se puede abrir el archivo %1
El juego no se ha iniciado: Wine fue detenido de inmediato por la señal %2 (%3).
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
