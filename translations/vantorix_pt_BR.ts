<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Esta tecla também aciona %1</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Também em %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>Não é possível carregar a imagem %1</translation>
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
        <translation>Não é possível abrir o arquivo %1
Há uma pasta com esse nome na pasta do jogo %2, onde o arquivo deveria estar. Mova a pasta para outro lugar e coloque de volta o arquivo do jogo; depois abra o Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>Não é possível abrir o arquivo %1
Ele não está na pasta do jogo %2. Inicie o inicializador na própria pasta do jogo, onde o jogo o guarda.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>Não é possível abrir o arquivo %1
Você não tem permissão para lê-lo. Permita que seu usuário leia o arquivo (nas propriedades dele) e depois abra o Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>Não é possível abrir o arquivo %1
O sistema informa: %2. Abra o Setup novamente para tentar outra vez.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>Não é possível criar o arquivo %1
Há uma pasta com esse nome na pasta do jogo %2, onde o arquivo deveria estar. Mova a pasta para outro lugar e depois clique em OK novamente.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>Não é possível criar o arquivo %1
O disco está cheio. Libere algum espaço nele. Depois clique em OK novamente; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>Não é possível criar o arquivo %1
O arquivo é somente leitura, e a pasta do jogo %2 não permite novos arquivos, que um salvamento seguro precisa criar ao lado do arquivo antigo. Permita a gravação em ambos (nas propriedades deles). Depois clique em OK novamente; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Não é possível criar o arquivo %1
O arquivo é somente leitura. Permita a gravação nele (nas propriedades dele). Depois clique em OK novamente; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>Não é possível criar o arquivo %1
A pasta do jogo %2 não permite novos arquivos. Um salvamento seguro precisa de um novo arquivo ao lado do antigo, por isso o arquivo não pode ser salvo, embora ele próprio permita gravação. Permita novos arquivos na pasta do jogo (nas propriedades dela). Depois clique em OK novamente; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>Não é possível criar o arquivo %1
O sistema informa: %2. Depois clique em OK novamente; o arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>Não é possível abrir o arquivo %1
A pasta do jogo %2 contém tanto %3 quanto %4, que o Windows considera o mesmo arquivo. Mantenha um deles e remova ou renomeie o outro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>Não é possível abrir o arquivo %1
A pasta do jogo %2 contém %3, que o Windows considera o mesmo arquivo. Mantenha um deles e remova ou renomeie os outros.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Não é possível abrir o arquivo %1
Há uma pasta com esse nome na pasta do jogo %2, onde deveria estar o arquivo em lotes do jogo. Mova a pasta para outro lugar e coloque de volta o arquivo em lotes, ou escolha o outro modo gráfico.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>Não é possível abrir o arquivo %1
Ele não está na pasta do jogo %2.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>Não é possível abrir o arquivo %1
O Windows não conseguiu abri-lo (erro %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Não é possível abrir o arquivo %1
Arquivos em lotes do Windows precisam do Wine para serem executados. Instale o Wine ou defina a variável de ambiente WINE com o programa Wine a ser usado.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Não é possível abrir o arquivo %1
A variável de ambiente WINE indica %2, que não existe. Defina WINE com o programa Wine, ou remova a variável para usar o wine do PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Não é possível abrir o arquivo %1
A variável de ambiente WINE indica %2, que não é um programa executável. Defina WINE com o programa Wine, ou remova a variável para usar o wine do PATH.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Não é possível abrir o arquivo %1
Não foi possível iniciar o Wine (%2): %3. Verifique se é um programa Wine que funciona; a variável de ambiente WINE permite escolher outro.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine terminou imediatamente, com o código de saída %2. As últimas linhas que ele exibiu:
%3
Toda a saída do Wine está em %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine terminou imediatamente, com o código de saída %2. Ele não exibiu nada.
Toda a saída do Wine está em %3. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine foi encerrado imediatamente pelo sinal %2 (%3). As últimas linhas que ele exibiu:
%4
Toda a saída do Wine está em %5. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine foi encerrado imediatamente pelo sinal %2 (%3). Ele não exibiu nada.
Toda a saída do Wine está em %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine terminou imediatamente, com o código de saída %2.
Não foi possível guardar a saída do Wine em %3: %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Não é possível abrir o arquivo %1
O jogo não iniciou: o Wine foi encerrado imediatamente pelo sinal %2 (%3).
Não foi possível guardar a saída do Wine em %4: %5. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Não é possível tornar modal uma janela visível</translation>
    </message>
</context>
</TS>
