<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>이 키에는 %1도 할당되어 있습니다</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>%1 키에도 할당되어 있습니다</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>%1 그림을 불러올 수 없습니다</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>%1 파일을 열 수 없습니다
게임 폴더 %2에 %3 및 %4 파일이 모두 있으며, Windows는 이들을 같은 파일로 인식합니다. 하나만 남기고 다른 하나는 삭제하거나 이름을 바꾸세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>%1 파일을 열 수 없습니다
게임 폴더 %2에 %3 파일이 있으며, Windows는 이들을 같은 파일로 인식합니다. 하나만 남기고 나머지는 삭제하거나 이름을 바꾸세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>%1 파일을 열 수 없습니다
게임 폴더 %2에서 이 파일이 있어야 할 자리에 같은 이름의 폴더가 있습니다. 그 폴더를 다른 곳으로 옮기고 게임 파일을 다시 넣은 다음 런처에서 Setup을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>%1 파일을 열 수 없습니다
게임 폴더 %2에 이 파일이 없습니다. 게임은 실행될 때 이 파일을 기록합니다. 게임을 한 번 실행하거나, 게임 CD에서 %1 파일을 그 폴더로 복사하세요. 그런 다음 런처에서 Setup을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>%1 파일을 열 수 없습니다
런처가 %2에서 실행되었는데, 이곳은 게임 폴더가 아닙니다. 게임 파일이 하나도 없습니다. 게임이 %1 파일을 두는 게임 자체의 폴더에서 런처를 실행하세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>%1 파일을 열 수 없습니다
이 파일을 읽을 권한이 없습니다. 사용자에게 파일 읽기를 허용한 다음(파일 속성에서) 런처에서 Setup을 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>%1 파일을 열 수 없습니다
다른 프로그램이 이 파일을 열고 있으며, 다른 프로그램이 읽지 못하게 하고 있습니다. 그 프로그램을 닫은 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>%1 파일을 열 수 없습니다
시스템 보고: %2. 런처에서 Setup을 다시 클릭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
게임 폴더 %2에서 이 파일이 있어야 할 자리에 같은 이름의 폴더가 있습니다. 그 폴더를 다른 곳으로 옮긴 다음 Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
디스크가 꽉 찼습니다. 파일은 변경되지 않았습니다. 디스크 공간을 확보한 다음 Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
파일이 읽기 전용이고 게임 폴더 %2에서 새 파일을 만들 수 없습니다. 안전하게 저장하려면 기존 파일 옆에 새 파일이 필요합니다. 파일은 변경되지 않았습니다. 둘 다 쓰기를 허용한 다음(각각의 속성에서) Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
파일이 읽기 전용입니다. 파일은 변경되지 않았습니다. 파일에 쓰기를 허용한 다음(파일 속성에서) Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
게임 폴더 %2에서 새 파일을 만들 수 없습니다. 안전하게 저장하려면 기존 파일 옆에 새 파일이 필요하므로, 파일 자체는 쓰기가 가능해도 저장할 수 없습니다. 파일은 변경되지 않았습니다. 게임 폴더에서 새 파일을 만들 수 있도록 허용한 다음(폴더 속성에서) Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>%1 파일을 저장할 수 없습니다
Windows가 게임 폴더 %2의 파일 변경을 허용하지 않습니다. 파일은 변경되지 않았습니다. 게임을 본인 소유의 폴더로 복사하여 그곳에서 런처를 실행하거나, 사용자에게 이 폴더 쓰기를 허용하세요(폴더 속성에서).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
다른 프로그램이 이 파일을 열고 있으며, 파일을 교체하지 못하게 하고 있습니다. 파일은 변경되지 않았습니다. 그 프로그램을 닫은 다음(백업 도구, 백신 프로그램, 동기화 클라이언트는 한동안 파일을 열어 둘 수 있습니다) Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>%1 파일을 저장할 수 없습니다
다른 프로그램이 이 파일을 열고 있으며, 파일을 교체하지 못하게 하고 있습니다: %2. 파일은 변경되지 않았습니다. 그 프로그램을 닫은 다음 Setup 창에서 OK를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>%1 파일을 저장할 수 없습니다
시스템 보고: %2. 파일은 변경되지 않았습니다. Setup 창에서 OK를 클릭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>게임이 시작되지 않았습니다
게임 폴더 %2에서 게임의 배치 파일이 있어야 할 자리에 이름이 %1인 폴더가 있습니다. 그 폴더를 다른 곳으로 옮기고 배치 파일을 다시 넣거나, 다른 그래픽 모드를 선택하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>게임이 시작되지 않았습니다
게임의 배치 파일 %1이(가) 게임 폴더 %2에 없습니다. 게임 CD에서 다시 복사하거나, 다른 그래픽 모드를 선택하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>게임이 시작되지 않았습니다
Windows가 게임의 배치 파일 %1을(를) 열지 못했습니다(오류 %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>게임이 시작되지 않았습니다
%1 같은 Windows 배치 파일을 실행하려면 Wine이 필요한데, Wine이 설치되어 있지 않습니다. Wine을 설치하거나, WINE 환경 변수를 사용할 Wine 프로그램으로 설정하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하려면 Wine이 필요한데, WINE 환경 변수가 가리키는 %2이(가) 존재하지 않습니다. WINE을 Wine 프로그램으로 설정하거나, WINE 설정을 해제하여 PATH의 wine을 사용하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하려면 Wine이 필요한데, WINE 환경 변수가 가리키는 %2은(는) 실행 가능한 프로그램이 아닙니다. WINE을 Wine 프로그램으로 설정하거나, WINE 설정을 해제하여 PATH의 wine을 사용하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하기 위해 Wine(%2)을 시작하지 못했습니다: %3. 제대로 작동하는 Wine 프로그램인지 확인하세요. WINE 환경 변수로 다른 프로그램을 선택할 수 있습니다.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>게임이 시작되지 않았을 수 있습니다
%1을(를) 실행하기 위해 Wine을 시작했지만, 시스템이 런처에 그 결과를 알려 주지 않았습니다: %2. 게임이 나타나지 않으면 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 종료 상태 %2(으)로 바로 끝났습니다. 마지막으로 출력된 줄:
%3
Wine의 전체 출력은 %4에 있습니다. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 종료 상태 %2(으)로 바로 끝났습니다. 아무것도 출력하지 않았습니다.
Wine의 전체 출력은 %3에 있습니다. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 시그널 %2(%3)에 의해 바로 종료되었습니다. 마지막으로 출력된 줄:
%4
Wine의 전체 출력은 %5에 있습니다. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 시그널 %2(%3)에 의해 바로 종료되었습니다. 아무것도 출력하지 않았습니다.
Wine의 전체 출력은 %4에 있습니다. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 종료 상태 %2(으)로 바로 끝났습니다.
Wine의 출력을 %3에 저장하지 못했습니다: %4. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>게임이 시작되지 않았습니다
%1을(를) 실행하는 중에 Wine이 시그널 %2(%3)에 의해 바로 종료되었습니다.
Wine의 출력을 %4에 저장하지 못했습니다: %5. Wine과 Wine 프리픽스(WINEPREFIX)를 확인한 다음 Start를 다시 클릭하세요.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>보이는 창을 모달로 만들 수 없습니다</translation>
    </message>
</context>
</TS>
