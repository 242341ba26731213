<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Ця клавіша також викликає %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Також призначено на %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Не вдається завантажити зображення %1</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>Верс. %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>Не вдається відкрити файл %1
Тека гри %2 містить і %3, і %4, які Windows вважає тим самим файлом. Залиште один із них, а інший видаліть або перейменуйте.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Не вдається відкрити файл %1
Тека гри %2 містить %3, які Windows вважає тим самим файлом. Залиште один із них, а решту видаліть або перейменуйте.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Не вдається відкрити файл %1
У теці гри %2 на місці файлу є тека з такою самою назвою. Перемістіть цю теку деінде та поверніть файл гри, потім знову натисніть Setup у лаунчері.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Не вдається відкрити файл %1
Його немає в теці гри %2. Гра записує його під час роботи: запустіть гру один раз або скопіюйте %1 з диска гри в цю теку. Потім знову натисніть Setup у лаунчері.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Не вдається відкрити файл %1
Лаунчер запущено в %2, а це не тека гри: там немає жодного файлу гри. Запускайте лаунчер у власній теці гри, де гра зберігає %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Не вдається відкрити файл %1
У вас немає дозволу на його читання. Дозвольте своєму користувачеві читати цей файл (у його властивостях), потім знову натисніть Setup у лаунчері.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Не вдається відкрити файл %1
Інша програма тримає цей файл відкритим і не дає жодній іншій програмі його читати. Закрийте цю програму, потім спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Не вдається відкрити файл %1
Система повідомляє: %2. Знову натисніть Setup у лаунчері, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
У теці гри %2 на місці файлу є тека з такою самою назвою. Перемістіть цю теку деінде, потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Диск заповнено; файл не змінено. Звільніть трохи місця на диску, потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Файл доступний лише для читання, а тека гри %2 не дозволяє створювати нові файли, які потрібні безпечному збереженню поруч зі старим файлом; файл не змінено. Дозвольте запис і у файл, і в теку (у їхніх властивостях), потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Файл доступний лише для читання; його не змінено. Дозвольте запис у нього (у його властивостях), потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Тека гри %2 не дозволяє створювати нові файли. Безпечному збереженню потрібен новий файл поруч зі старим, тому файл не можна зберегти, хоча сам він доступний для запису; його не змінено. Дозвольте створення нових файлів у теці гри (у її властивостях), потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Не вдається зберегти файл %1
Windows не дозволяє вам змінювати файли в теці гри %2; файл не змінено. Скопіюйте гру у власну теку й запустіть лаунчер там або дозвольте своєму користувачеві записувати в цю теку (у її властивостях).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Інша програма тримає цей файл відкритим і не дає його замінити; файл не змінено. Закрийте цю програму (програма резервного копіювання, антивірус або клієнт синхронізації може якийсь час утримувати файли), потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Не вдається зберегти файл %1
Інша програма тримає цей файл відкритим і не дає його замінити: %2. Файл не змінено. Закрийте цю програму, потім знову натисніть OK у вікні Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Не вдається зберегти файл %1
Система повідомляє: %2. Файл не змінено. Натисніть OK у вікні Setup, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Гра не запустилася
У теці гри %2 на місці пакетного файлу гри є тека з назвою %1. Перемістіть цю теку деінде та поверніть пакетний файл або виберіть інший графічний режим.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Гра не запустилася
Пакетного файлу гри %1 немає в теці гри %2. Скопіюйте його знову з диска гри або виберіть інший графічний режим.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Гра не запустилася
Windows не вдалося відкрити пакетний файл гри %1 (помилка %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Гра не запустилася
Для запуску пакетних файлів Windows, як-от %1, потрібен Wine, а Wine не встановлено. Установіть Wine або вкажіть у змінній середовища WINE програму Wine, яку слід використовувати.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Гра не запустилася
Для запуску %1 потрібен Wine, а змінна середовища WINE вказує на %2, але такого файлу немає. Вкажіть у WINE програму Wine або видаліть цю змінну, щоб використовувати wine із PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Гра не запустилася
Для запуску %1 потрібен Wine, а змінна середовища WINE вказує на %2, що не є виконуваною програмою. Вкажіть у WINE програму Wine або видаліть цю змінну, щоб використовувати wine із PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Гра не запустилася
Не вдалося запустити Wine (%2), щоб виконати %1: %3. Перевірте, що це робоча програма Wine; змінна середовища WINE дозволяє вибрати іншу.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Гра, можливо, не запустилася
Wine запущено, щоб виконати %1, але система не повідомила лаунчеру, чим це завершилося: %2. Якщо гра не з’явиться, знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершився під час виконання %1 з кодом виходу %2. Останні рядки, які він вивів:
%3
Увесь вивід Wine міститься в %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершився під час виконання %1 з кодом виходу %2. Він нічого не вивів.
Увесь вивід Wine міститься в %3. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершено сигналом %2 (%3) під час виконання %1. Останні рядки, які він вивів:
%4
Увесь вивід Wine міститься в %5. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершено сигналом %2 (%3) під час виконання %1. Він нічого не вивів.
Увесь вивід Wine міститься в %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершився під час виконання %1 з кодом виходу %2.
Не вдалося зберегти вивід Wine у %3: %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Гра не запустилася
Wine одразу завершено сигналом %2 (%3) під час виконання %1.
Не вдалося зберегти вивід Wine у %4: %5. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Не вдається зробити модальним видиме вікно</translation>
    </message>
</context>
</TS>
