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
There is a folder of that name in the game folder %2, where the file should be. Move the folder away and put the game&apos;s file back, then open Setup again.</source>
        <translation>%1 dosyası açılamıyor
Oyun klasörü %2 içinde, dosyanın olması gereken yerde aynı adlı bir klasör var. Klasörü başka bir yere taşıyın ve oyunun dosyasını geri koyun, ardından Setup&apos;ı yeniden açın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2. Start the launcher in the game&apos;s own folder, where the game keeps it.</source>
        <translation>%1 dosyası açılamıyor
Dosya, oyun klasörü %2 içinde değil. Başlatıcıyı, oyunun bu dosyayı tuttuğu kendi klasöründe başlatın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
You have no permission to read it. Allow your user to read the file (in its properties), then open Setup again.</source>
        <translation>%1 dosyası açılamıyor
Bu dosyayı okuma izniniz yok. Kullanıcınızın dosyayı okumasına izin verin (dosyanın özelliklerinden), ardından Setup&apos;ı yeniden açın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The system reports: %2. Open Setup again to try once more.</source>
        <translation>%1 dosyası açılamıyor
Sistemin bildirdiği hata: %2. Yeniden denemek için Setup&apos;ı tekrar açın.</translation>
    </message>
    <message>
        <source>Cannot create file %1
There is a folder of that name in the game folder %2, where the file should be. Move the folder away, then click OK again.</source>
        <translation>%1 dosyası oluşturulamıyor
Oyun klasörü %2 içinde, dosyanın olması gereken yerde aynı adlı bir klasör var. Klasörü başka bir yere taşıyın, ardından yeniden OK düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The disk is full. Free some space on it. Then click OK again; the file has not been changed.</source>
        <translation>%1 dosyası oluşturulamıyor
Disk dolu. Diskte biraz yer açın. Ardından yeniden OK düğmesine tıklayın; dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only, and the game folder %2 does not allow new files, which a safe save needs beside the old file. Allow writing to both (in their properties). Then click OK again; the file has not been changed.</source>
        <translation>%1 dosyası oluşturulamıyor
Dosya salt okunur ve oyun klasörü %2 yeni dosyalara izin vermiyor; güvenli bir kayıt için eski dosyanın yanında yeni bir dosya gerekir. Her ikisine de yazma izni verin (özelliklerinden). Ardından yeniden OK düğmesine tıklayın; dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The file is read-only. Allow writing to it (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>%1 dosyası oluşturulamıyor
Dosya salt okunur. Dosyaya yazma izni verin (özelliklerinden). Ardından yeniden OK düğmesine tıklayın; dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The game folder %2 does not allow new files. A safe save needs a new file beside the old one, so the file cannot be saved although it is writable itself. Allow new files in the game folder (in its properties). Then click OK again; the file has not been changed.</source>
        <translation>%1 dosyası oluşturulamıyor
Oyun klasörü %2 yeni dosyalara izin vermiyor. Güvenli bir kayıt için eski dosyanın yanında yeni bir dosya gerekir; bu yüzden dosyanın kendisi yazılabilir olsa da kaydedilemiyor. Oyun klasöründe yeni dosyalara izin verin (klasörün özelliklerinden). Ardından yeniden OK düğmesine tıklayın; dosya değiştirilmedi.</translation>
    </message>
    <message>
        <source>Cannot create file %1
The system reports: %2. Then click OK again; the file has not been changed.</source>
        <translation>%1 dosyası oluşturulamıyor
Sistemin bildirdiği hata: %2. Ardından yeniden OK düğmesine tıklayın; dosya değiştirilmedi.</translation>
    </message>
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
There is a folder of that name in the game folder %2, where the game&apos;s batch file should be. Move the folder away and put the batch file back, or choose the other graphics mode.</source>
        <translation>%1 dosyası açılamıyor
Oyun klasörü %2 içinde, oyunun toplu iş dosyasının olması gereken yerde aynı adlı bir klasör var. Klasörü başka bir yere taşıyıp toplu iş dosyasını geri koyun ya da diğer grafik modunu seçin.</translation>
    </message>
    <message>
        <source>Cannot open file %1
It is not in the game folder %2.</source>
        <translation>%1 dosyası açılamıyor
Dosya, oyun klasörü %2 içinde değil.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows could not open it (error %2).</source>
        <translation>%1 dosyası açılamıyor
Windows dosyayı açamadı (hata %2).</translation>
    </message>
    <message>
        <source>Cannot open file %1
Windows batch files need Wine to run. Install Wine, or set the WINE environment variable to the Wine program to use.</source>
        <translation>%1 dosyası açılamıyor
Windows toplu iş dosyalarının çalışması için Wine gerekir. Wine&apos;ı kurun ya da WINE ortam değişkenini kullanılacak Wine programına ayarlayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not there. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>%1 dosyası açılamıyor
WINE ortam değişkeni %2 yolunu gösteriyor, ancak orada hiçbir şey yok. WINE değişkenini Wine programına ayarlayın ya da PATH&apos;teki wine&apos;ı kullanmak için değişkeni kaldırın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The WINE environment variable names %2, which is not an executable program. Set WINE to the Wine program, or unset it to use wine from PATH.</source>
        <translation>%1 dosyası açılamıyor
WINE ortam değişkeni %2 yolunu gösteriyor, ancak bu çalıştırılabilir bir program değil. WINE değişkenini Wine programına ayarlayın ya da PATH&apos;teki wine&apos;ı kullanmak için değişkeni kaldırın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
Wine (%2) could not be started: %3. Check that it is a working Wine program; the WINE environment variable chooses another one.</source>
        <translation>%1 dosyası açılamıyor
Wine (%2) başlatılamadı: %3. Bunun çalışan bir Wine programı olduğunu denetleyin; WINE ortam değişkeniyle başka birini seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. The last lines it printed:
%3
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine hemen, %2 çıkış durumuyla sona erdi. Yazdırdığı son satırlar:
%3
Wine&apos;ın tüm çıktısı %4 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2. It printed nothing.
All of Wine&apos;s output is in %3. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine hemen, %2 çıkış durumuyla sona erdi. Hiçbir şey yazdırmadı.
Wine&apos;ın tüm çıktısı %3 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). The last lines it printed:
%4
All of Wine&apos;s output is in %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine, %2 (%3) sinyaliyle hemen sonlandırıldı. Yazdırdığı son satırlar:
%4
Wine&apos;ın tüm çıktısı %5 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3). It printed nothing.
All of Wine&apos;s output is in %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine, %2 (%3) sinyaliyle hemen sonlandırıldı. Hiçbir şey yazdırmadı.
Wine&apos;ın tüm çıktısı %4 içinde. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine ended at once, with exit status %2.
Wine&apos;s output could not be kept in %3: %4. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine hemen, %2 çıkış durumuyla sona erdi.
Wine&apos;ın çıktısı %3 içinde saklanamadı: %4. Wine&apos;ı ve önekini (WINEPREFIX) denetleyin, ardından yeniden Start düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Cannot open file %1
The game did not start: Wine was ended at once by signal %2 (%3).
Wine&apos;s output could not be kept in %4: %5. Check Wine and its prefix (WINEPREFIX), then click Start again.</source>
        <translation>%1 dosyası açılamıyor
Oyun başlamadı: Wine, %2 (%3) sinyaliyle hemen sonlandırıldı.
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
