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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>Не удаётся открыть файл %1
В папке игры %2 на месте файла находится папка с тем же именем. Уберите эту папку и верните файл игры на место, затем снова откройте Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Не удаётся открыть файл %1
Его нет в папке игры %2. Запускайте лаунчер в собственной папке игры, где игра его хранит.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Не удаётся открыть файл %1
У вас нет прав на его чтение. Разрешите своему пользователю читать этот файл (в его свойствах), затем снова откройте Setup.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Не удаётся открыть файл %1
Система сообщает: %2. Откройте Setup снова, чтобы повторить попытку.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Не удаётся создать файл %1
В папке игры %2 на месте файла находится папка с тем же именем. Уберите эту папку, затем снова нажмите OK.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Не удаётся создать файл %1
Диск заполнен. Освободите на нём место. Затем снова нажмите OK; файл не изменён.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Не удаётся создать файл %1
Файл доступен только для чтения, а в папке игры %2 нельзя создавать новые файлы, хотя надёжному сохранению нужен новый файл рядом со старым. Разрешите запись в файл и в папку (в их свойствах). Затем снова нажмите OK; файл не изменён.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Не удаётся создать файл %1
Файл доступен только для чтения. Разрешите запись в него (в его свойствах). Затем снова нажмите OK; файл не изменён.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Не удаётся создать файл %1
В папке игры %2 нельзя создавать новые файлы. Надёжному сохранению нужен новый файл рядом со старым, поэтому файл не удаётся сохранить, хотя сам он доступен для записи. Разрешите создание новых файлов в папке игры (в её свойствах). Затем снова нажмите OK; файл не изменён.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Не удаётся создать файл %1
Система сообщает: %2. Затем снова нажмите OK; файл не изменён.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Не удаётся открыть файл %1
В папке игры %2 на месте пакетного файла игры находится папка с тем же именем. Уберите эту папку и верните пакетный файл на место или выберите другой графический режим.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Не удаётся открыть файл %1
Его нет в папке игры %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Не удаётся открыть файл %1
Windows не удалось его открыть (ошибка %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Не удаётся открыть файл %1
Для запуска пакетных файлов Windows нужен Wine. Установите Wine или укажите в переменной окружения WINE программу Wine, которую следует использовать.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Не удаётся открыть файл %1
Переменная окружения WINE указывает на %2, но такого файла нет. Укажите в WINE программу Wine или удалите эту переменную, чтобы использовать wine из PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Не удаётся открыть файл %1
Переменная окружения WINE указывает на %2, но это не исполняемая программа. Укажите в WINE программу Wine или удалите эту переменную, чтобы использовать wine из PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Не удаётся открыть файл %1
Не удалось запустить Wine (%2): %3. Проверьте, что это работающая программа Wine; другую можно выбрать переменной окружения WINE.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine сразу завершился с кодом выхода %2. Последние строки, которые он вывел:
%3
Весь вывод Wine находится в %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine сразу завершился с кодом выхода %2. Он ничего не вывел.
Весь вывод Wine находится в %3. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine был сразу завершён сигналом %2 (%3). Последние строки, которые он вывел:
%4
Весь вывод Wine находится в %5. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine был сразу завершён сигналом %2 (%3). Он ничего не вывел.
Весь вывод Wine находится в %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine сразу завершился с кодом выхода %2.
Не удалось сохранить вывод Wine в %3: %4. Проверьте Wine и его префикс (WINEPREFIX), затем снова нажмите Start.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Не удаётся открыть файл %1
Игра не запустилась: Wine был сразу завершён сигналом %2 (%3).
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
