<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Cette touche déclenche aussi %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Également sur %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Impossible de charger l&apos;image %1</translation>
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
        <translation>Impossible d&apos;ouvrir le fichier %1
Le dossier du jeu %2 contient à la fois %3 et %4, que Windows prend pour le même fichier. Gardez-en un et supprimez ou renommez l&apos;autre.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le dossier du jeu %2 contient %3, que Windows prend pour le même fichier. Gardez-en un et supprimez ou renommez les autres.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Un dossier de ce nom se trouve dans le dossier du jeu %2, à la place du fichier. Déplacez ce dossier ailleurs et remettez le fichier du jeu, puis cliquez de nouveau sur Setup dans le lanceur.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Il est absent du dossier du jeu %2. Le jeu l&apos;écrit lors de son exécution : démarrez le jeu une fois, ou copiez %1 depuis le CD du jeu dans ce dossier. Puis cliquez de nouveau sur Setup dans le lanceur.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le lanceur a été démarré dans %2, qui n&apos;est pas le dossier du jeu : aucun des fichiers du jeu ne s&apos;y trouve. Démarrez le lanceur dans le dossier du jeu lui-même, là où le jeu garde %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Vous n&apos;avez pas le droit de le lire. Autorisez votre utilisateur à lire le fichier (dans ses propriétés), puis cliquez de nouveau sur Setup dans le lanceur.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Un autre programme a ouvert le fichier et ne laisse aucun autre programme le lire. Fermez ce programme, puis réessayez.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le système signale : %2. Cliquez de nouveau sur Setup dans le lanceur pour réessayer.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Un dossier de ce nom se trouve dans le dossier du jeu %2, à la place du fichier. Déplacez ce dossier ailleurs, puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Le disque est plein ; le fichier n&apos;a pas été modifié. Libérez de la place sur le disque, puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Le fichier est en lecture seule, et le dossier du jeu %2 n&apos;accepte pas de nouveaux fichiers, dont un enregistrement sûr a besoin à côté de l&apos;ancien fichier ; le fichier n&apos;a pas été modifié. Autorisez l&apos;écriture dans les deux (dans leurs propriétés), puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Le fichier est en lecture seule ; il n&apos;a pas été modifié. Autorisez l&apos;écriture dans ce fichier (dans ses propriétés), puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Le dossier du jeu %2 n&apos;accepte pas de nouveaux fichiers. Un enregistrement sûr a besoin d&apos;un nouveau fichier à côté de l&apos;ancien : le fichier ne peut donc pas être enregistré, bien qu&apos;il soit lui-même modifiable ; il n&apos;a pas été modifié. Autorisez les nouveaux fichiers dans le dossier du jeu (dans ses propriétés), puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Windows ne vous permet pas de modifier les fichiers du dossier du jeu %2 ; le fichier n&apos;a pas été modifié. Copiez le jeu dans un dossier à vous et démarrez-y le lanceur, ou autorisez votre utilisateur à écrire dans le dossier (dans ses propriétés).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Un autre programme a ouvert le fichier et ne permet pas de le remplacer ; le fichier n&apos;a pas été modifié. Fermez ce programme (un outil de sauvegarde, un antivirus ou un client de synchronisation peut garder des fichiers ouverts quelque temps), puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Un autre programme a ouvert le fichier et ne permet pas de le remplacer : %2. Le fichier n&apos;a pas été modifié. Fermez ce programme, puis cliquez de nouveau sur OK dans la fenêtre Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1
Le système signale : %2. Le fichier n&apos;a pas été modifié. Cliquez sur OK dans la fenêtre Setup pour réessayer.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Le jeu n&apos;a pas démarré
Un dossier nommé %1 se trouve dans le dossier du jeu %2, à la place du fichier de commandes du jeu. Déplacez ce dossier ailleurs et remettez le fichier de commandes, ou choisissez l&apos;autre mode graphique.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Le jeu n&apos;a pas démarré
Le fichier de commandes %1 du jeu est absent du dossier du jeu %2. Recopiez-le depuis le CD du jeu, ou choisissez l&apos;autre mode graphique.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Le jeu n&apos;a pas démarré
Windows n&apos;a pas pu ouvrir le fichier de commandes %1 du jeu (erreur %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Le jeu n&apos;a pas démarré
Les fichiers de commandes Windows tels que %1 ont besoin de Wine pour fonctionner, et Wine n&apos;est pas installé. Installez Wine, ou indiquez dans la variable d&apos;environnement WINE le programme Wine à utiliser.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine est nécessaire pour exécuter %1, et la variable d&apos;environnement WINE désigne %2, qui n&apos;existe pas. Indiquez dans WINE le programme Wine, ou supprimez-la pour utiliser le wine de PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine est nécessaire pour exécuter %1, et la variable d&apos;environnement WINE désigne %2, qui n&apos;est pas un programme exécutable. Indiquez dans WINE le programme Wine, ou supprimez-la pour utiliser le wine de PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine (%2) n&apos;a pas pu être lancé pour exécuter %1 : %3. Vérifiez qu&apos;il s&apos;agit d&apos;un programme Wine qui fonctionne ; la variable d&apos;environnement WINE en choisit un autre.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Le jeu n&apos;a peut-être pas démarré
Wine a été lancé pour exécuter %1, mais le système n&apos;a pas indiqué au lanceur comment cela s&apos;est passé : %2. Si le jeu n&apos;apparaît pas, cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine s&apos;est arrêté aussitôt pendant l&apos;exécution de %1, avec le code de sortie %2. Les dernières lignes qu&apos;il a affichées :
%3
Toute la sortie de Wine se trouve dans %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine s&apos;est arrêté aussitôt pendant l&apos;exécution de %1, avec le code de sortie %2. Il n&apos;a rien affiché.
Toute la sortie de Wine se trouve dans %3. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine a été arrêté aussitôt par le signal %2 (%3) pendant l&apos;exécution de %1. Les dernières lignes qu&apos;il a affichées :
%4
Toute la sortie de Wine se trouve dans %5. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine a été arrêté aussitôt par le signal %2 (%3) pendant l&apos;exécution de %1. Il n&apos;a rien affiché.
Toute la sortie de Wine se trouve dans %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine s&apos;est arrêté aussitôt pendant l&apos;exécution de %1, avec le code de sortie %2.
La sortie de Wine n&apos;a pas pu être conservée dans %3 : %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Le jeu n&apos;a pas démarré
Wine a été arrêté aussitôt par le signal %2 (%3) pendant l&apos;exécution de %1.
La sortie de Wine n&apos;a pas pu être conservée dans %4 : %5. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Impossible de rendre modale une fenêtre visible</translation>
    </message>
</context>
</TS>
