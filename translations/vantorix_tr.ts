<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>TSetupSubForm</name>
    <message>
        <source>Also bound to %1</source>
        <translation>Bu tuş %1 komutunu da çalıştırır</translation>
    </message>
    <message>
        <source>Also on %1</source>
        <translation>Ayrıca şu tuşa atanmış: %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Cannot load picture %1</source>
        <translation>%1 resmi yüklenemiyor</translation>
    </message>
</context>
<context>
    <name>TVantorixSetupMain</name>
    <message>
        <source>Ver %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>core::Messages</name>
    <message>
        <source>Cannot open file %1
The game folder %2 holds both %3 and %4, which Windows takes for the same file. Keep one of them and remove or rename the other.</source>
        <translation>%1 dosyası açılamıyor
Oyun klasörü %2 hem %3 hem de %4 dosyasını içeriyor; Windows bunları aynı dosya sayar. Birini tutun, diğerini silin ya da yeniden adlandırın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game folder %2 holds %3, which Windows takes for the same file. Keep one of them and remove or rename the others.</source>
        <translation>%1 dosyası açılamıyor
Oyun klasörü %2 şu dosyaları içeriyor: %3; Windows bunları aynı dosya sayar. Birini tutun, diğerlerini silin ya da yeniden adlandırın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then click Setup in the launcher again.</source>
        <translation>%1 dosyası açılamıyor
Oyun klasörü %2 içinde, dosyanın olması gereken yerde aynı adlı bir klasör var. Klasörü başka bir yere taşıyın ve oyunun dosyasını geri koyun, ardından başlatıcıdaki Setup düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is missing from the game folder %2. The game writes it when it runs: start the game once, or copy %1 from the game&apos;s CD into that folder. Then click Setup in the launcher again.</source>
        <translation>%1 dosyası açılamıyor
Dosya, oyun klasörü %2 içinde yok. Oyun bu dosyayı çalışırken yazar: oyunu bir kez başlatın ya da %1 dosyasını oyunun CD&apos;sinden bu klasöre kopyalayın. Ardından başlatıcıdaki Setup düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The launcher was started in %2, which is not the game&apos;s folder: none of the game&apos;s files are there. Start the launcher in the game&apos;s own folder, where the game keeps %1.</source>
        <translation>%1 dosyası açılamıyor
Başlatıcı %2 içinde başlatıldı; burası oyunun klasörü değil: oyunun dosyalarından hiçbiri orada yok. Başlatıcıyı, oyunun %1 dosyasını tuttuğu kendi klasöründe başlatın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then click Setup in the launcher again.</source>
        <translation>%1 dosyası açılamıyor
Bu dosyayı okuma izniniz yok. Kullanıcınızın dosyayı okumasına izin verin (dosyanın özelliklerinden), ardından başlatıcıdaki Setup düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Another program has the file open and lets no other program read it. Close that program, then try again.</source>
        <translation>%1 dosyası açılamıyor
Başka bir program dosyayı açık tutuyor ve başka hiçbir programın onu okumasına izin vermiyor. O programı kapatın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Click Setup in the launcher again to try once more.</source>
        <translation>%1 dosyası açılamıyor
Sistemin bildirdiği hata: %2. Yeniden denemek için başlatıcıdaki Setup düğmesine tekrar tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Oyun klasörü %2 içinde, dosyanın olması gereken yerde aynı adlı bir klasör var. Klasörü başka bir yere taşıyın, ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The disk is full; the file has not been changed. Free some space on the disk, then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Disk dolu; dosya değiştirilmedi. Diskte biraz yer açın, ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file; the file has not been changed. Allow writing to both (in their properties), then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Dosya salt okunur ve oyun klasörü %2, güvenli bir kaydın eski dosyanın yanında ihtiyaç duyduğu yeni dosyalara izin vermiyor; dosya değiştirilmedi. Her ikisine de yazma izni verin (özelliklerinden), ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The file is read-only; it has not been changed. Allow writing to it (in its properties), then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Dosya salt okunur; değiştirilmedi. Dosyaya yazma izni verin (dosyanın özelliklerinden), ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself; it has not been changed. Allow new files in the game folder (in its properties), then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Oyun klasörü %2 yeni dosyalara izin vermiyor. Güvenli bir kayıt için eski dosyanın yanında yeni bir dosya gerekir; bu yüzden dosyanın kendisi yazılabilir olsa da kaydedilemiyor. Dosya değiştirilmedi. Oyun klasöründe yeni dosyalara izin verin (klasörün özelliklerinden), ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Windows does not let you change files in the game folder %2; the file has not been changed. Copy the game to a folder of your own and start the launcher there, or allow your user to write to the folder (in its properties).</source>
        <translation>%1 dosyası kaydedilemiyor
Windows, oyun klasörü %2 içindeki dosyaları değiştirmenize izin vermiyor; dosya değiştirilmedi. Oyunu size ait bir klasöre kopyalayıp başlatıcıyı orada başlatın ya da kullanıcınızın klasöre yazmasına izin verin (klasörün özelliklerinden).</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced; the file has not been changed. Close that program (a backup tool, a virus scanner or a sync client may hold files for a while), then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Başka bir program dosyayı açık tutuyor ve dosyanın yenisiyle değiştirilmesine izin vermiyor; dosya değiştirilmedi. O programı kapatın (bir yedekleme aracı, bir antivirüs programı ya da bir eşitleme istemcisi dosyaları bir süre açık tutabilir), ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
Another program has the file open and does not let it be replaced: %2. The file has not been changed. Close that program, then click OK in the Setup window again.</source>
        <translation>%1 dosyası kaydedilemiyor
Başka bir program dosyayı açık tutuyor ve dosyanın yenisiyle değiştirilmesine izin vermiyor: %2. Dosya değiştirilmedi. O programı kapatın, ardından Setup penceresindeki OK düğmesine yeniden tıklayın.</translation>
    </message>
    <message>
        <source>Cannot save file %1
The system reports: %2. The file has not been changed. Click OK in the Setup window to try once more.</source>
        <translation>%1 dosyası kaydedilemiyor
Sistemin bildirdiği hata: %2. Dosya değiştirilmedi. Yeniden denemek için Setup penceresindeki OK düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
There is a folder named %1 in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>Oyun başlamadı
Oyun klasörü %2 içinde, oyunun toplu iş dosyasının olması gereken yerde %1 adlı bir klasör var. Klasörü başka bir yere taşıyıp toplu iş dosyasını geri koyun ya da diğer grafik modunu seçin.</translation>
    </message>
    <message>
        <source>The game did not start
Its batch file %1 is missing from the game folder %2. Copy it back from the game&apos;s CD, or choose the other graphics mode.</source>
        <translation>Oyun başlamadı
Oyunun toplu iş dosyası %1, oyun klasörü %2 içinde yok. Dosyayı oyunun CD&apos;sinden yeniden kopyalayın ya da diğer grafik modunu seçin.</translation>
    </message>
    <message>
        <source>The game did not start
Windows could not open its batch file %1 (error %2).</source>
        <translation>Oyun başlamadı
Windows, oyunun %1 toplu iş dosyasını açamadı (hata %2).</translation>
    </message>
    <message>
        <source>The game did not start
Windows batch files such as %1 need Wine to run, and Wine is not installed. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>Oyun başlamadı
%1 gibi Windows toplu iş dosyalarının çalışması için Wine gerekir, ancak Wine kurulu değil. Wine&apos;ı kurun ya da WINE ortam değişkenini kullanılacak Wine programına ayarlayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Oyun başlamadı
%1 dosyasını çalıştırmak için Wine gerekir, ancak WINE ortam değişkeni %2 yolunu gösteriyor ve orada hiçbir şey yok. WINE değişkenini Wine programına ayarlayın ya da PATH&apos;teki wine&apos;ı kullanmak için değişkeni kaldırın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine is needed to run %1, and the WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>Oyun başlamadı
%1 dosyasını çalıştırmak için Wine gerekir, ancak WINE ortam değişkeni %2 yolunu gösteriyor ve bu çalıştırılabilir bir program değil. WINE değişkenini Wine programına ayarlayın ya da PATH&apos;teki wine&apos;ı kullanmak için değişkeni kaldırın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine (%2) could not be started to run %1: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>Oyun başlamadı
%1 dosyasını çalıştırmak için Wine (%2) başlatılamadı: %3. Bunun çalışan bir Wine programı olduğunu denetleyin; WINE ortam değişkeniyle başka birini seçebilirsiniz.</translation>
    </message>
    <message>
        <source>The game may not have started
Wine was started to run %1, but the system would not tell the launcher how it went: %2. If the game does not appear, click Start again.</source>
        <translation>Oyun başlamamış olabilir
Wine, %1 dosyasını çalıştırmak için başlatıldı, ancak sistem başlatıcıya bunun nasıl sonuçlandığını bildirmedi: %2. Oyun görünmezse yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken hemen, %2 çıkış durumuyla sona erdi. Yazdırdığı son satırlar:
%3
Wine&apos;ın tüm çıktısı %4 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken hemen, %2 çıkış durumuyla sona erdi. Hiçbir şey yazdırmadı.
Wine&apos;ın tüm çıktısı %3 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken %2 (%3) sinyaliyle hemen sonlandırıldı. Yazdırdığı son satırlar:
%4
Wine&apos;ın tüm çıktısı %5 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1. It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken %2 (%3) sinyaliyle hemen sonlandırıldı. Hiçbir şey yazdırmadı.
Wine&apos;ın tüm çıktısı %4 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine ended at once while running %1, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken hemen, %2 çıkış durumuyla sona erdi.
Wine&apos;ın çıktısı %3 içinde saklanamadı: %4. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>The game did not start
Wine was ended at once by signal %2 (%3) while running %1.
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>Oyun başlamadı
Wine, %1 dosyasını çalıştırırken %2 (%3) sinyaliyle hemen sonlandırıldı.
Wine&apos;ın çıktısı %4 içinde saklanamadı: %5. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>forms::Form</name>
    <message>
        <source>Cannot make a visible window modal</source>
        <translation>Görünür bir pencere kalıcı (modal) yapılamaz</translation>
    </message>
</context>
</TS>
