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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>Não é possível abrir o arquivo %1
Há uma pasta com esse nome na pasta do jogo %2, onde o arquivo deveria estar. Mova a pasta para outro lugar e coloque de volta o arquivo do jogo; depois clique em Setup no inicializador novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>Não é possível abrir o arquivo %1
Ele está faltando na pasta do jogo %2. O jogo o grava quando é executado: inicie o jogo uma vez ou copie %1 do CD do jogo para essa pasta. Depois clique em Setup no inicializador novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>Não é possível abrir o arquivo %1
O inicializador foi executado em %2, que não é a pasta do jogo: nenhum dos arquivos do jogo está lá. Execute o inicializador na própria pasta do jogo, onde o jogo guarda %1.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>Não é possível abrir o arquivo %1
Você não tem permissão para lê-lo. Permita que seu usuário leia o arquivo (nas propriedades dele) e depois clique em Setup no inicializador novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>Não é possível abrir o arquivo %1
Outro programa está com o arquivo aberto e não deixa nenhum outro programa lê-lo. Feche esse programa e tente novamente.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>Não é possível abrir o arquivo %1
O sistema informa: %2. Clique em Setup no inicializador novamente para tentar outra vez.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
Há uma pasta com esse nome na pasta do jogo %2, onde o arquivo deveria estar. Mova a pasta para outro lugar e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
O disco está cheio; o arquivo não foi alterado. Libere algum espaço no disco e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
O arquivo é somente leitura, e a pasta do jogo %2 não permite novos arquivos, que um salvamento seguro precisa criar ao lado do arquivo antigo; o arquivo não foi alterado. Permita a gravação em ambos (nas propriedades deles) e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
O arquivo é somente leitura; ele não foi alterado. Permita a gravação nele (nas propriedades dele) e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
A pasta do jogo %2 não permite novos arquivos. Um salvamento seguro precisa de um novo arquivo ao lado do antigo, por isso o arquivo não pode ser salvo, embora ele próprio permita gravação; ele não foi alterado. Permita novos arquivos na pasta do jogo (nas propriedades dela) e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>Não é possível salvar o arquivo %1
O Windows não permite que você altere arquivos na pasta do jogo %2; o arquivo não foi alterado. Copie o jogo para uma pasta sua e execute o inicializador nela, ou permita que seu usuário grave na pasta (nas propriedades dela).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
Outro programa está com o arquivo aberto e não permite que ele seja substituído; o arquivo não foi alterado. Feche esse programa (uma ferramenta de backup, um antivírus ou um cliente de sincronização pode manter arquivos abertos por algum tempo) e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>Não é possível salvar o arquivo %1
Outro programa está com o arquivo aberto e não permite que ele seja substituído: %2. O arquivo não foi alterado. Feche esse programa e depois clique em OK na janela do Setup novamente.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>Não é possível salvar o arquivo %1
O sistema informa: %2. O arquivo não foi alterado. Clique em OK na janela do Setup para tentar outra vez.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>O jogo não iniciou
Há uma pasta chamada %1 na pasta do jogo %2, onde deveria estar o arquivo em lotes do jogo. Mova a pasta para outro lugar e coloque de volta o arquivo em lotes, ou escolha o outro modo gráfico.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>O jogo não iniciou
O arquivo em lotes %1 do jogo está faltando na pasta do jogo %2. Copie-o de volta do CD do jogo ou escolha o outro modo gráfico.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>O jogo não iniciou
O Windows não conseguiu abrir o arquivo em lotes %1 do jogo (erro %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>O jogo não iniciou
Arquivos em lotes do Windows como %1 precisam do Wine para serem executados, e o Wine não está instalado. Instale o Wine ou defina a variável de ambiente WINE com o programa Wine a ser usado.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>O jogo não iniciou
O Wine é necessário para executar %1, e a variável de ambiente WINE indica %2, que não existe. Defina WINE com o programa Wine, ou remova a variável para usar o wine do PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>O jogo não iniciou
O Wine é necessário para executar %1, e a variável de ambiente WINE indica %2, que não é um programa executável. Defina WINE com o programa Wine, ou remova a variável para usar o wine do PATH.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>O jogo não iniciou
Não foi possível iniciar o Wine (%2) para executar %1: %3. Verifique se é um programa Wine que funciona; a variável de ambiente WINE permite escolher outro.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>O jogo pode não ter iniciado
O Wine foi iniciado para executar %1, mas o sistema não informou ao inicializador o que aconteceu: %2. Se o jogo não aparecer, clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine terminou imediatamente durante a execução de %1, com o código de saída %2. As últimas linhas que ele exibiu:
%3
Toda a saída do Wine está em %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine terminou imediatamente durante a execução de %1, com o código de saída %2. Ele não exibiu nada.
Toda a saída do Wine está em %3. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine foi encerrado imediatamente pelo sinal %2 (%3) durante a execução de %1. As últimas linhas que ele exibiu:
%4
Toda a saída do Wine está em %5. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine foi encerrado imediatamente pelo sinal %2 (%3) durante a execução de %1. Ele não exibiu nada.
Toda a saída do Wine está em %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine terminou imediatamente durante a execução de %1, com o código de saída %2.
Não foi possível guardar a saída do Wine em %3: %4. Verifique o Wine e o prefixo dele (WINEPREFIX) e depois clique em Start novamente.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>O jogo não iniciou
O Wine foi encerrado imediatamente pelo sinal %2 (%3) durante a execução de %1.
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
