<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>此按键还绑定了 %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>也绑定在 %1 上</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>无法加载图片 %1</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中同时有 %3 和 %4，Windows 会将它们视为同一个文件。请保留其中一个，删除或重命名另一个。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中有 %3，Windows 会将它们视为同一个文件。请保留其中一个，删除或重命名其余的文件。</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中有一个同名文件夹，占据了该文件应在的位置。请将该文件夹移走并放回游戏的文件，然后在启动器中再次点击 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中缺少该文件。游戏运行时会写入该文件：请启动一次游戏，或将 %1 从游戏光盘复制到该文件夹。然后在启动器中再次点击 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>无法打开文件 %1
启动器是在 %2 中运行的，但这不是游戏的文件夹：其中没有任何游戏文件。请在游戏本身的文件夹中运行启动器，游戏将 %1 存放在那里。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>无法打开文件 %1
您没有读取它的权限。请允许您的用户读取该文件（在文件属性中设置），然后在启动器中再次点击 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>无法打开文件 %1
另一个程序打开了该文件，并且不允许其他程序读取它。请关闭该程序，然后重试。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>无法打开文件 %1
系统报告：%2。请在启动器中再次点击 Setup 以重试。</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
游戏文件夹 %2 中有一个同名文件夹，占据了该文件应在的位置。请将该文件夹移走，然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
磁盘已满；文件未被更改。请释放磁盘上的一些空间，然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
该文件为只读，并且游戏文件夹 %2 不允许创建新文件，而安全保存需要在旧文件旁边创建新文件；文件未被更改。请允许写入两者（在其属性中设置），然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
该文件为只读；文件未被更改。请允许写入该文件（在其属性中设置），然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
游戏文件夹 %2 不允许创建新文件。安全保存需要在旧文件旁边创建一个新文件，因此即使该文件本身可写，也无法保存；文件未被更改。请允许在游戏文件夹中创建新文件（在其属性中设置），然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>无法保存文件 %1
Windows 不允许您更改游戏文件夹 %2 中的文件；文件未被更改。请将游戏复制到您自己的文件夹中并在那里运行启动器，或允许您的用户写入该文件夹（在其属性中设置）。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
另一个程序打开了该文件，并且不允许替换它；文件未被更改。请关闭该程序（备份工具、杀毒软件或同步客户端可能会暂时占用文件），然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>无法保存文件 %1
另一个程序打开了该文件，并且不允许替换它：%2。文件未被更改。请关闭该程序，然后在 Setup 窗口中再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>无法保存文件 %1
系统报告：%2。文件未被更改。请在 Setup 窗口中点击 OK 以重试。</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>游戏未能启动
游戏文件夹 %2 中有一个名为 %1 的文件夹，占据了游戏批处理文件应在的位置。请将该文件夹移走并放回批处理文件，或选择另一种图形模式。</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>游戏未能启动
游戏文件夹 %2 中缺少游戏的批处理文件 %1。请从游戏光盘将其复制回来，或选择另一种图形模式。</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>游戏未能启动
Windows 无法打开游戏的批处理文件 %1（错误 %2）。</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>游戏未能启动
像 %1 这样的 Windows 批处理文件需要 Wine 才能运行，而 Wine 尚未安装。请安装 Wine，或将环境变量 WINE 设置为要使用的 Wine 程序。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>游戏未能启动
运行 %1 需要 Wine，而环境变量 WINE 指向的 %2 并不存在。请将 WINE 设置为 Wine 程序，或取消设置它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>游戏未能启动
运行 %1 需要 Wine，而环境变量 WINE 指向的 %2 不是可执行程序。请将 WINE 设置为 Wine 程序，或取消设置它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>游戏未能启动
无法启动 Wine（%2）来运行 %1：%3。请检查它是否是能正常工作的 Wine 程序；环境变量 WINE 可以选择另一个。</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>游戏可能未能启动
已启动 Wine 来运行 %1，但系统未向启动器告知其结果：%2。如果游戏没有出现，请再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即退出，退出状态为 %2。它输出的最后几行：
%3
Wine 的全部输出位于 %4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即退出，退出状态为 %2。它没有输出任何内容。
Wine 的全部输出位于 %3。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即被信号 %2（%3）终止。它输出的最后几行：
%4
Wine 的全部输出位于 %5。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即被信号 %2（%3）终止。它没有输出任何内容。
Wine 的全部输出位于 %4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即退出，退出状态为 %2。
无法将 Wine 的输出保存到 %3：%4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>游戏未能启动
Wine 在运行 %1 时立即被信号 %2（%3）终止。
无法将 Wine 的输出保存到 %4：%5。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>无法将可见窗口设为模态</translation>
    </message>
</context>
</TS>
