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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Un dossier de ce nom se trouve dans le dossier du jeu %2, à la place du fichier. Déplacez ce dossier ailleurs et remettez le fichier du jeu, puis rouvrez Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Il n&apos;est pas dans le dossier du jeu %2. Démarrez le lanceur dans le dossier du jeu lui-même, là où le jeu le garde.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Vous n&apos;avez pas le droit de le lire. Autorisez votre utilisateur à lire le fichier (dans ses propriétés), puis rouvrez Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le système signale : %2. Rouvrez Setup pour réessayer.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Impossible de créer le fichier %1
Un dossier de ce nom se trouve dans le dossier du jeu %2, à la place du fichier. Déplacez ce dossier ailleurs, puis cliquez de nouveau sur OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Impossible de créer le fichier %1
Le disque est plein. Libérez-y de la place. Puis cliquez de nouveau sur OK ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossible de créer le fichier %1
Le fichier est en lecture seule, et le dossier du jeu %2 n&apos;accepte pas de nouveaux fichiers, dont un enregistrement sûr a besoin à côté de l&apos;ancien fichier. Autorisez l&apos;écriture dans les deux (dans leurs propriétés). Puis cliquez de nouveau sur OK ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossible de créer le fichier %1
Le fichier est en lecture seule. Autorisez l&apos;écriture dans ce fichier (dans ses propriétés). Puis cliquez de nouveau sur OK ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Impossible de créer le fichier %1
Le dossier du jeu %2 n&apos;accepte pas de nouveaux fichiers. Un enregistrement sûr a besoin d&apos;un nouveau fichier à côté de l&apos;ancien : le fichier ne peut donc pas être enregistré, bien qu&apos;il soit lui-même modifiable. Autorisez les nouveaux fichiers dans le dossier du jeu (dans ses propriétés). Puis cliquez de nouveau sur OK ; le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Impossible de créer le fichier %1
Le système signale : %2. Puis cliquez de nouveau sur OK ; le fichier n&apos;a pas été modifié.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Un dossier de ce nom se trouve dans le dossier du jeu %2, à la place du fichier de commandes du jeu. Déplacez ce dossier ailleurs et remettez le fichier de commandes, ou choisissez l&apos;autre mode graphique.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Il n&apos;est pas dans le dossier du jeu %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Windows n&apos;a pas pu l&apos;ouvrir (erreur %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Les fichiers de commandes Windows ont besoin de Wine pour fonctionner. Installez Wine, ou indiquez dans la variable d&apos;environnement WINE le programme Wine à utiliser.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
La variable d&apos;environnement WINE désigne %2, qui n&apos;existe pas. Indiquez dans WINE le programme Wine, ou supprimez-la pour utiliser le wine de PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
La variable d&apos;environnement WINE désigne %2, qui n&apos;est pas un programme exécutable. Indiquez dans WINE le programme Wine, ou supprimez-la pour utiliser le wine de PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Wine (%2) n&apos;a pas pu être lancé : %3. Vérifiez qu&apos;il s&apos;agit d&apos;un programme Wine qui fonctionne ; la variable d&apos;environnement WINE en choisit un autre.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine s&apos;est arrêté aussitôt, avec le code de sortie %2. Les dernières lignes qu&apos;il a affichées :
%3
Toute la sortie de Wine se trouve dans %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine s&apos;est arrêté aussitôt, avec le code de sortie %2. Il n&apos;a rien affiché.
Toute la sortie de Wine se trouve dans %3. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine a été arrêté aussitôt par le signal %2 (%3). Les dernières lignes qu&apos;il a affichées :
%4
Toute la sortie de Wine se trouve dans %5. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine a été arrêté aussitôt par le signal %2 (%3). Il n&apos;a rien affiché.
Toute la sortie de Wine se trouve dans %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine s&apos;est arrêté aussitôt, avec le code de sortie %2.
La sortie de Wine n&apos;a pas pu être conservée dans %3 : %4. Vérifiez Wine et son préfixe (WINEPREFIX), puis cliquez de nouveau sur Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le jeu n&apos;a pas démarré : Wine a été arrêté aussitôt par le signal %2 (%3).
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
