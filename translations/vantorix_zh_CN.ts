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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中有一个同名文件夹，占据了该文件应在的位置。请将该文件夹移走并放回游戏的文件，然后重新打开 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>无法打开文件 %1
它不在游戏文件夹 %2 中。请在游戏本身的文件夹中运行启动器，游戏将该文件存放在那里。</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>无法打开文件 %1
您没有读取它的权限。请允许您的用户读取该文件（在文件属性中设置），然后重新打开 Setup。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>无法打开文件 %1
系统报告：%2。请重新打开 Setup 再试一次。</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>无法创建文件 %1
游戏文件夹 %2 中有一个同名文件夹，占据了该文件应在的位置。请将该文件夹移走，然后再次点击 OK。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>无法创建文件 %1
磁盘已满。请释放一些空间，然后再次点击 OK；文件未被更改。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>无法创建文件 %1
该文件为只读，并且游戏文件夹 %2 不允许创建新文件，而安全保存需要在旧文件旁边创建新文件。请允许写入两者（在其属性中设置），然后再次点击 OK；文件未被更改。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>无法创建文件 %1
该文件为只读。请允许写入该文件（在其属性中设置），然后再次点击 OK；文件未被更改。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>无法创建文件 %1
游戏文件夹 %2 不允许创建新文件。安全保存需要在旧文件旁边创建一个新文件，因此即使该文件本身可写，也无法保存。请允许在游戏文件夹中创建新文件（在其属性中设置），然后再次点击 OK；文件未被更改。</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>无法创建文件 %1
系统报告：%2。请再次点击 OK；文件未被更改。</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>无法打开文件 %1
游戏文件夹 %2 中有一个同名文件夹，占据了游戏批处理文件应在的位置。请将该文件夹移走并放回批处理文件，或选择另一种图形模式。</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>无法打开文件 %1
它不在游戏文件夹 %2 中。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>无法打开文件 %1
Windows 无法打开它（错误 %2）。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>无法打开文件 %1
Windows 批处理文件需要 Wine 才能运行。请安装 Wine，或将环境变量 WINE 设置为要使用的 Wine 程序。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>无法打开文件 %1
环境变量 WINE 指向 %2，但该位置不存在。请将 WINE 设置为 Wine 程序，或取消设置它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>无法打开文件 %1
环境变量 WINE 指向 %2，但它不是可执行程序。请将 WINE 设置为 Wine 程序，或取消设置它以使用 PATH 中的 wine。</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>无法打开文件 %1
无法启动 Wine（%2）：%3。请检查它是否是能正常工作的 Wine 程序；环境变量 WINE 可以选择另一个。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即退出，退出状态为 %2。它输出的最后几行：
%3
Wine 的全部输出位于 %4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即退出，退出状态为 %2。它没有输出任何内容。
Wine 的全部输出位于 %3。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即被信号 %2（%3）终止。它输出的最后几行：
%4
Wine 的全部输出位于 %5。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即被信号 %2（%3）终止。它没有输出任何内容。
Wine 的全部输出位于 %4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即退出，退出状态为 %2。
无法将 Wine 的输出保存到 %3：%4。请检查 Wine 及其前缀（WINEPREFIX），然后再次点击 Start。</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>无法打开文件 %1
游戏未能启动：Wine 立即被信号 %2（%3）终止。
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
