<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Эта клавиша также вызывает %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Также назначено на %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Не удаётся загрузить изображение %1</translation>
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
        <translation>Не удаётся открыть файл %1
В папке игры %2 есть и %3, и %4, а Windows считает их одним и тем же файлом. Оставьте один из них, а другой удалите или переименуйте.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Не удаётся открыть файл %1
В папке игры %2 есть %3, а Windows считает их одним и тем же файлом. Оставьте один из них, а остальные удалите или переименуйте.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Не удаётся открыть файл %1
В папке игры %2 на месте файла находится папка с тем же именем. Уберите эту папку и верните файл игры на место, затем снова нажмите Setup в лаунчере.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Не удаётся открыть файл %1
Он отсутствует в папке игры %2. Игра записывает его во время работы: запустите игру один раз или скопируйте %1 с диска игры в эту папку. Затем снова нажмите Setup в лаунчере.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Не удаётся открыть файл %1
Лаунчер запущен в %2, а это не папка игры: там нет ни одного файла игры. Запускайте лаунчер в собственной папке игры, где игра хранит %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Не удаётся открыть файл %1
У вас нет прав на его чтение. Разрешите своему пользователю читать этот файл (в его свойствах), затем снова нажмите Setup в лаунчере.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Не удаётся открыть файл %1
Файл открыт другой программой, и она не даёт другим программам его читать. Закройте эту программу, затем повторите попытку.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Не удаётся открыть файл %1
Система сообщает: %2. Снова нажмите Setup в лаунчере, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
В папке игры %2 на месте файла находится папка с тем же именем. Уберите эту папку, затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
Диск заполнен; файл не изменён. Освободите место на диске, затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
Файл доступен только для чтения, а в папке игры %2 нельзя создавать новые файлы, хотя надёжному сохранению нужен новый файл рядом со старым; файл не изменён. Разрешите запись в файл и в папку (в их свойствах), затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
Файл доступен только для чтения; он не изменён. Разрешите запись в него (в его свойствах), затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
В папке игры %2 нельзя создавать новые файлы. Надёжному сохранению нужен новый файл рядом со старым, поэтому файл не удаётся сохранить, хотя сам он доступен для записи; он не изменён. Разрешите создание новых файлов в папке игры (в её свойствах), затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Не удаётся сохранить файл %1
Windows не позволяет вам изменять файлы в папке игры %2; файл не изменён. Скопируйте игру в свою собственную папку и запустите лаунчер оттуда или разрешите своему пользователю запись в эту папку (в её свойствах).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
Файл открыт другой программой, и она не даёт его заменить; файл не изменён. Закройте эту программу (программа резервного копирования, антивирус или клиент синхронизации может какое-то время удерживать файлы), затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Не удаётся сохранить файл %1
Файл открыт другой программой, и она не даёт его заменить: %2. Файл не изменён. Закройте эту программу, затем снова нажмите OK в окне Setup.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Не удаётся сохранить файл %1
Система сообщает: %2. Файл не изменён. Нажмите OK в окне Setup, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Игра не запустилась
В папке игры %2 на месте пакетного файла игры находится папка с именем %1. Уберите эту папку и верните пакетный файл на место или выберите другой графический режим.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Игра не запустилась
Пакетный файл игры %1 отсутствует в папке игры %2. Скопируйте его заново с диска игры или выберите другой графический режим.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Игра не запустилась
Windows не удалось открыть пакетный файл игры %1 (ошибка %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Игра не запустилась
Для запуска пакетных файлов Windows, таких как %1, нужен Wine, а Wine не установлен. Установите Wine или укажите в переменной окружения WINE программу Wine, которую следует использовать.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Игра не запустилась
Для запуска %1 нужен Wine, а переменная окружения WINE указывает на %2, но такого файла нет. Укажите в WINE программу Wine или удалите эту переменную, чтобы использовать wine из PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Игра не запустилась
Для запуска %1 нужен Wine, а переменная окружения WINE указывает на %2, но это не исполняемая программа. Укажите в WINE программу Wine или удалите эту переменную, чтобы использовать wine из PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Игра не запустилась
Не удалось запустить Wine (%2), чтобы выполнить %1: %3. Проверьте, что это работающая программа Wine; другую можно выбрать переменной окружения WINE.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Игра, возможно, не запустилась
Wine был запущен для выполнения %1, но система не сообщила лаунчеру, чем это закончилось: %2. Если игра не появится, снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine сразу завершился при выполнении %1 с кодом выхода %2. Последние строки, которые он вывел:
%3
Весь вывод Wine находится в %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine сразу завершился при выполнении %1 с кодом выхода %2. Он ничего не вывел.
Весь вывод Wine находится в %3. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine был сразу завершён сигналом %2 (%3) при выполнении %1. Последние строки, которые он вывел:
%4
Весь вывод Wine находится в %5. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine был сразу завершён сигналом %2 (%3) при выполнении %1. Он ничего не вывел.
Весь вывод Wine находится в %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine сразу завершился при выполнении %1 с кодом выхода %2.
Не удалось сохранить вывод Wine в %3: %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Игра не запустилась
Wine был сразу завершён сигналом %2 (%3) при выполнении %1.
Не удалось сохранить вывод Wine в %4: %5. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Нельзя сделать видимое окно модальным</translation>
    </message>
</context>
</TS>
