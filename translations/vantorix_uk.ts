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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>Не вдається відкрити файл %1
У теці гри %2 на місці файлу є тека з такою самою назвою. Перемістіть цю теку деінде та поверніть файл гри, потім знову відкрийте Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Не вдається відкрити файл %1
Його немає в теці гри %2. Запускайте лаунчер у власній теці гри, де гра його зберігає.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Не вдається відкрити файл %1
У вас немає дозволу на його читання. Дозвольте своєму користувачеві читати цей файл (у його властивостях), потім знову відкрийте Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Не вдається відкрити файл %1
Система повідомляє: %2. Відкрийте Setup знову, щоб спробувати ще раз.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Не вдається створити файл %1
У теці гри %2 на місці файлу є тека з такою самою назвою. Перемістіть цю теку деінде, потім знову натисніть OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Не вдається створити файл %1
Диск заповнено. Звільніть на ньому трохи місця. Потім знову натисніть OK; файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Не вдається створити файл %1
Файл доступний лише для читання, а тека гри %2 не дозволяє створювати нові файли, які потрібні безпечному збереженню поруч зі старим файлом. Дозвольте запис в обидва (у їхніх властивостях). Потім знову натисніть OK; файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Не вдається створити файл %1
Файл доступний лише для читання. Дозвольте запис у нього (у його властивостях). Потім знову натисніть OK; файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Не вдається створити файл %1
Тека гри %2 не дозволяє створювати нові файли. Безпечному збереженню потрібен новий файл поруч зі старим, тому файл не можна зберегти, хоча сам він доступний для запису. Дозвольте створення нових файлів у теці гри (у її властивостях). Потім знову натисніть OK; файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Не вдається створити файл %1
Система повідомляє: %2. Потім знову натисніть OK; файл не змінено.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Не вдається відкрити файл %1
У теці гри %2 на місці пакетного файлу гри є тека з такою самою назвою. Перемістіть цю теку деінде та поверніть пакетний файл або виберіть інший графічний режим.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Не вдається відкрити файл %1
Його немає в теці гри %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Не вдається відкрити файл %1
Windows не вдалося його відкрити (помилка %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Не вдається відкрити файл %1
Для запуску пакетних файлів Windows потрібен Wine. Установіть Wine або вкажіть у змінній середовища WINE програму Wine, яку слід використовувати.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Не вдається відкрити файл %1
Змінна середовища WINE вказує на %2, якого не існує. Вкажіть у WINE програму Wine або видаліть цю змінну, щоб використовувати wine із PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Не вдається відкрити файл %1
Змінна середовища WINE вказує на %2, що не є виконуваною програмою. Вкажіть у WINE програму Wine або видаліть цю змінну, щоб використовувати wine із PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Не вдається відкрити файл %1
Не вдалося запустити Wine (%2): %3. Перевірте, що це робоча програма Wine; змінна середовища WINE дозволяє вибрати іншу.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершився з кодом виходу %2. Останні рядки, які він вивів:
%3
Увесь вивід Wine міститься в %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершився з кодом виходу %2. Він нічого не вивів.
Увесь вивід Wine міститься в %3. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершено сигналом %2 (%3). Останні рядки, які він вивів:
%4
Увесь вивід Wine міститься в %5. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершено сигналом %2 (%3). Він нічого не вивів.
Увесь вивід Wine міститься в %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершився з кодом виходу %2.
Не вдалося зберегти вивід Wine у %3: %4. Перевірте Wine та його префікс (WINEPREFIX), потім знову натисніть Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не вдається відкрити файл %1
Гра не запустилася: Wine одразу завершено сигналом %2 (%3).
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
