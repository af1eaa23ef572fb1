<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+16"/>
        <source>Sunrise and sunset %1</source>
        <translation>Gün doğumu ve gün batımı %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Civil twilight %1</source>
        <translation>Sivil alacakaranlık %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nautical twilight %1</source>
        <translation>Denizcilik alacakaranlığı %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical twilight %1</source>
        <translation>Astronomik alacakaranlık %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden hour %1</source>
        <translation>Altın saat %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour %1</source>
        <translation>Mavi saat %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour, dark end %1</source>
        <translation>Mavi saat, karanlık ucu %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <translation>Güneş diskinin merkezi ufukta %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <translation>%2 m yükseklikten görülen gün doğumu ve gün batımı %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 altitude: %1</source>
        <translation>1 yükseklik: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n altitudes; first %1</source>
        <translation>
            <numerusform>%n yükseklik; ilki: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Eşleşen yükseklik yok.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+96"/>
        <source>Sunrise is at approximately %1.</source>
        <translation>Gün doğumu yaklaşık saat %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <translation>Gün doğumu yaklaşık saat %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1.</source>
        <translation>Gün batımı yaklaşık saat %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1, %2.</source>
        <translation>Gün batımı yaklaşık saat %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Gün doğumu: yok, Güneş gün boyu %1° üzerinde kalıyor; en alçak noktası saat %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Gün doğumu: yok, Güneş gün boyu %1° üzerinde kalıyor; en alçak noktası saat %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Gün batımı: yok, Güneş gün boyu %1° üzerinde kalıyor; en alçak noktası saat %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Gün batımı: yok, Güneş gün boyu %1° üzerinde kalıyor; en alçak noktası saat %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Gün doğumu: yok, Güneş gün boyu %1° altında kalıyor; yerel öğle saat %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Gün doğumu: yok, Güneş gün boyu %1° altında kalıyor; yerel öğle saat %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Gün batımı: yok, Güneş gün boyu %1° altında kalıyor; yerel öğle saat %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Gün batımı: yok, Güneş gün boyu %1° altında kalıyor; yerel öğle saat %2, %3.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <translation>Saatler %1° içindir: gün doğumu ve gün batımı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <translation>Saatler %1° içindir: sivil şafak ve sivil alacakaranlığın sonu.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <translation>Saatler %1° içindir: denizcilik şafağı ve denizcilik alacakaranlığının sonu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <translation>Saatler %1° içindir: astronomik şafak ve astronomik alacakaranlığın sonu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <translation>Saatler %1° içindir: sabah altın saatinin sonu ve akşam altın saatinin başlangıcı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <translation>Saatler %1° içindir: sabah mavi saatinin sonu ve akşam mavi saatinin başlangıcı.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <translation>Saatler %1° içindir: Güneş diskinin merkezi ufukta, kırılma olmadan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <translation>Saatler %1° içindir: çevredeki kara ya da denizden %2 m yükseklikten görülen gün doğumu ve gün batımı.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <translation>Gün uzunluğu %1 sa %2 dk, %3° için.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <translation>Saatler, Güneş diskinin merkezi ufkun %1° üzerindeyken içindir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <translation>Saatler, Güneş diskinin merkezi ufkun %1° altındayken içindir.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+16"/>
        <source>%1 January %2</source>
        <translation>%1 Ocak %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 February %2</source>
        <translation>%1 Şubat %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 March %2</source>
        <translation>%1 Mart %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 April %2</source>
        <translation>%1 Nisan %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 May %2</source>
        <translation>%1 Mayıs %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 June %2</source>
        <translation>%1 Haziran %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 July %2</source>
        <translation>%1 Temmuz %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 August %2</source>
        <translation>%1 Ağustos %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 September %2</source>
        <translation>%1 Eylül %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 October %2</source>
        <translation>%1 Ekim %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 November %2</source>
        <translation>%1 Kasım %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 December %2</source>
        <translation>%1 Aralık %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Ayın günü, tam sayıya yuvarlanır, yarımlar çift sayıya (20.5, 20 olur; 21.5, 22 olur). Ayın sonunu aşan bir gün sonraki aya geçer (31 Nisan, 1 Mayıs olur); 0. gün önceki ayın son günüdür.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Ay, 1 ile 12 arası, %1 gibi yuvarlanır. 13. ay sonraki yılın ocak ayı, 0. ay önceki yılın aralık ayıdır.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Yıl, -32768 ile 32767 arası (ocak ve şubat için -32767&apos;den itibaren), %1 gibi yuvarlanır. Gregoryen takvim, 1582 öncesinde de (0. yıl MÖ 1&apos;dir); 0. yılın mart ayından önce tarih bir gün geç çıkar, ancak artık yılın (-4, -8, ..., -100 değil) mart ayından sonraki şubata kadar olan dönem hariç.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>J2000.0&apos;dan (1 Ocak 2000, 12:00 UT) tarihin 0:00 UT anına kadar geçen günler. %1 düğmesi bunu %2, %3 ve %4 alanlarından yazar; buraya yazılan sayı değiştirilir.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Derece cinsinden enlem, -90 ile 90 arası, kuzey pozitif (ekvatorun güneyi negatif); ondalık ayırıcı &quot;.&quot; karakteridir. Ya da bir yerin adını yazıp listeden seçin: bu, %1, %2 ve %3 alanlarını doldurur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Derece cinsinden boylam, -180 ile 180 arası, doğu pozitif (Greenwich&apos;in batısı negatif); ondalık ayırıcı &quot;.&quot; karakteridir. Ya da bir yerin adını yazıp listeden seçin: bu, %1, %2 ve %3 alanlarını doldurur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Saat dilimi farkı, saat cinsinden, UT&apos;ye eklenir, doğu pozitif: UT+1 için 1, UT-5 için -5, UT+5:30 için 5.5; ondalık ayırıcı &quot;.&quot; karakteridir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Güneş diskinin merkezinin doğduğu ve battığı yükseklik, derece cinsinden: gün doğumu ve gün batımı için -0.833, sivil alacakaranlık için -6, denizcilik için -12, astronomik için -18; ondalık ayırıcı &quot;.&quot; karakteridir.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Gün doğumunun yerel saati (UT + %1), dakikaya sıfıra doğru kesilir (-1:52, gece yarısından 1 sa 52 ile 53 dk öncesidir). Gün uzunluğu, gösterilen gün batımıyla biten günün uzunluğudur.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Gün batımının yerel saati (UT + %1), dakikaya sıfıra doğru kesilir. Gün uzunluğu, bu gün batımıyla biten günün uzunluğudur.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Alanlardan J2000 gün numarasını, gün doğumunu ve gün batımını hesaplar. Tuşlar: herhangi bir kutuda Enter ya da %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Programdan çıkar. Tuş: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Gün Doğumu/Gün Batımı</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>Dilim</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Yük.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Gün doğumu yaklaşık</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Gün batımı yaklaşık</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Hesapla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 alanındaki %2, en büyük sayıyı (yaklaşık 1.8E+308) aşıyor.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 alanındaki %2, -32768 ile 32767 aralığının dışında.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>Sayı, en büyük sayıyı (yaklaşık 1.8E+308) aşıyor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>Sayı, -32768 ile 32767 aralığının dışında.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <translation>%1 yılının ocak ve şubat ayları önceki yıla sayılır ve bu yıl -32768 ile 32767 aralığının dışında.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <translation>%1 yılı Jülyen takvimi için çok geç: yıl + 4716, -32768 ile 32767 aralığında kalmalı.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <translation>%1 ayı çok büyük: ay + 1, -32768 ile 32767 aralığında kalmalı.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>Gösterilen gün doğumu ve gün batımı, kutuların şu anki içeriğinden değil, önceki %1 işleminden.</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>&quot;%1...&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1...</source>
        <comment>the start of a long field text, not quoted</comment>
        <translation>%1...</translation>
    </message>
</context>
<context>
    <name>PlaceList</name>
    <message>
        <location filename="../place_lines.cpp" line="+20"/>
        <source>%1, %2</source>
        <comment>a place&apos;s name, then its region, country, zone</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (spelled differently)</source>
        <comment>a place&apos;s line, where the place&apos;s name is one letter away from what was typed</comment>
        <translation>%1 (farklı yazılış)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 yer: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n yer; ilki: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 / %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No place matches.</source>
        <translation>Eşleşen yer yok.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>Yer listesi okunamadı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>Yer listesi okunamadı: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 dosyası yok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 dosyası okunamıyor (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 normal bir dosya değil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 dosyası yarıda kesilmiş: %3 baytın %2 baytı</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 dosyası bozuk (bölüm %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 dosyası kullanılırken değişti</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 bir yer dizini değil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1, programın başka bir sürümüne ait bir yer dizini</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: %4 %2, %5 %3.</source>
        <comment>%4 %5 the captions of the Lat and Lon boxes</comment>
        <translation>%1: %4 %2, %5 %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %5 %2, %6 %3, %7 %4.</source>
        <comment>%5 %6 %7 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>%1: %5 %2, %6 %3, %7 %4.</translation>
    </message>
</context>
<context>
    <name>ResultNotes</name>
    <message>
        <location filename="../result_notes.cpp" line="-525"/>
        <source>%1 on the next day</source>
        <translation>ertesi gün %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on the previous day</source>
        <translation>önceki gün %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, %n days later</source>
        <translation>
            <numerusform>%1, %n gün sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %n days earlier</source>
        <translation>
            <numerusform>%1, %n gün önce</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Güneş gün boyu %1° üzerinde kalıyor: gün doğumu yok. Gösterilen saat, Güneş&apos;in en alçak noktası.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Güneş gün boyu %1° üzerinde kalıyor: gün batımı yok. Gösterilen saat, Güneş&apos;in en alçak noktası.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <translation>Güneş gün boyu %1° altında kalıyor: gün doğumu yok. Gösterilen saat, yerel öğle.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <translation>Güneş gün boyu %1° altında kalıyor: gün batımı yok. Gösterilen saat, yerel öğle.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <translation>Yazılan tarih olan %1 tarihinde gün doğumu saat %2 (modelin UT&apos;ye göre %3 tarihi için gün doğumu).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <translation>Yazılan tarih olan %1 tarihinde gün batımı saat %2 (modelin UT&apos;ye göre %3 tarihi için gün batımı).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <translation>Yazılan tarih olan %1 tarihinde Güneş gün boyu %2° üzerinde kalıyor: gün doğumu yok; en alçak noktası saat %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <translation>Yazılan tarih olan %1 tarihinde Güneş gün boyu %2° üzerinde kalıyor: gün batımı yok; en alçak noktası saat %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <translation>Yazılan tarih olan %1 tarihinde Güneş gün boyu %2° altında kalıyor: gün doğumu yok; yerel öğle saat %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <translation>Yazılan tarih olan %1 tarihinde Güneş gün boyu %2° altında kalıyor: gün batımı yok; yerel öğle saat %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <translation>%1° için: gün doğumu, Güneş diskinin üst kenarı ufukta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <translation>%1° için: gün batımı, Güneş diskinin üst kenarı ufukta.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <translation>%1° için: sivil şafak, sivil alacakaranlığın ve sabah mavi saatinin başladığı an.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+22"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <translation>%1° için: sivil alacakaranlığın ve akşam mavi saatinin bittiği an.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <translation>%1° için: denizcilik şafağı, denizcilik alacakaranlığının başladığı an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <translation>%1° için: denizcilik alacakaranlığının bittiği an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <translation>%1° için: astronomik şafak, gecenin bittiği ve astronomik alacakaranlığın başladığı an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <translation>%1° için: astronomik alacakaranlığın bittiği ve gecenin başladığı an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <translation>%1° için: sabah altın saatinin sonu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <translation>%1° için: akşam altın saatinin başlangıcı.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <translation>%1° için: sabah mavi saatinin sonu ve altın saatin başlangıcı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <translation>%1° için: akşam altın saatinin sonu ve mavi saatin başlangıcı.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <translation>%1° için: Güneş diskinin merkezi doğarken ufukta, kırılma olmadan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <translation>%1° için: Güneş diskinin merkezi batarken ufukta, kırılma olmadan.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <translation>%1° için: çevredeki kara ya da denizden %2 m yükseklikten görülen gün doğumu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <translation>%1° için: çevredeki kara ya da denizden %2 m yükseklikten görülen gün batımı.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <translation>%1° için: Güneş diskinin merkezi ufkun %2° altında, yükseliyor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <translation>%1° için: Güneş diskinin merkezi ufkun %2° altında, alçalıyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <translation>%1° için: Güneş diskinin merkezi ufkun %2° üzerinde, yükseliyor.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <translation>%1° için: Güneş diskinin merkezi ufkun %2° üzerinde, alçalıyor.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <translation>Yazılan tarihte %1° için gün doğumu: %3 tarihinde saat %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <translation>Yazılan tarihte %1° için gün batımı: %3 tarihinde saat %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Yazılan tarihte %1° için gün doğumu yok: Güneş gün boyu bu yüksekliğin üzerinde kalıyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Yazılan tarihte %1° için gün batımı yok: Güneş gün boyu bu yüksekliğin üzerinde kalıyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Yazılan tarihte %1° için gün doğumu yok: Güneş gün boyu bu yüksekliğin altında kalıyor.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Yazılan tarihte %1° için gün batımı yok: Güneş gün boyu bu yüksekliğin altında kalıyor.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>%1° için sonraki gün doğumu %2 tarihinde saat %3; öncekisi %4 tarihinde saat %5 idi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>%1° için sonraki gün batımı %2 tarihinde saat %3; öncekisi %4 tarihinde saat %5 idi.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Sonraki yıl içinde %1° için gün doğumu yok; öncekisi %2 tarihinde saat %3 idi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Sonraki yıl içinde %1° için gün batımı yok; öncekisi %2 tarihinde saat %3 idi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <translation>Önceki ve sonraki yıl içinde %1° için gün doğumu yok.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <translation>Önceki ve sonraki yıl içinde %1° için gün batımı yok.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <translation>%5 %1, %2 için doğru fark değil: saat dilimi %3, %5 %4 verir.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <translation>%6 %1, %3 tarihinde %2 için doğru fark değil: saat dilimi %4, %6 %5 verir.</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <translation>%1° için sonraki gün doğumu %2 tarihinde saat %3; önceki yıl içinde hiç yoktu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <translation>%1° için sonraki gün batımı %2 tarihinde saat %3; önceki yıl içinde hiç yoktu.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: önceki ayın son günü.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: önceki yılın aralık ayı.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: MÖ 1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: ekvator.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: Greenwich meridyeni.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: UT.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <translation>%1 alanı boş ve 0 olarak okundu: Güneş diskinin merkezi ufukta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0.</source>
        <translation>%1 alanı boş ve 0 olarak okundu.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Bu modele göre yazılan tarih olan %1 tarihine iki gün doğumu düşüyor: saat %2 ve saat %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Bu modele göre yazılan tarih olan %1 tarihine iki gün batımı düşüyor: saat %2 ve saat %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <translation>Bu modele göre yazılan tarih olan %1 tarihine hiç gün doğumu düşmüyor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <translation>Bu modele göre yazılan tarih olan %1 tarihine hiç gün batımı düşmüyor.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <translation>%1 alanındaki %2 bir sayı değil ve 0 olarak okundu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <translation>%1 alanındaki %2 bir sayı değil ve 0 olarak okundu; bir yeri kullanmak için onu listeden Aşağı ok ve Enter ile seçin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <translation>%1 alanındaki %2 bir sayı değil ve 0 olarak okundu; adı olan bir yüksekliği kullanmak için onu listeden Aşağı ok ve Enter ile seçin.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <translation>%1 alanındaki %2 bir sayı değil ve 0 olarak okundu; masaüstünün dili ne olursa olsun ondalık ayırıcı &quot;.&quot; karakteridir.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <translation>%1 alanındaki %2, %3 olarak okundu: ondalık ayırıcı &quot;.&quot; karakteridir.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <translation>%1 alanındaki %2, başladığı sayı olan %3 olarak okundu.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day length %1 h %2 min at %3°</source>
        <translation>Gün uzunluğu %1 sa %2 dk, %3° için</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+38"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <translation>Bu bilgisayarın saat dilimi %2 için kayıtların başladığı %1 öncesinde saatler yerel ortalama zamanı gösteriyordu: her yerin boylamı / 15.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <translation>%1 tarihinde bu bilgisayarın saat dilimi %2, %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <translation>%1 tarihinde bu bilgisayarın saat dilimi %2, %3 (standart saat): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <translation>%1 tarihinde bu bilgisayarın saat dilimi %2, %3 (yaz saati): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <translation>%1 tarihinde bu bilgisayarın saat dilimi %2, %3 (saatler geri alınmış): %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>%1 tarihinde %2 yerinin saat dilimi %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>%1 tarihinde %2 yerinin saat dilimi %3, %4 (standart saat): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>%1 tarihinde %2 yerinin saat dilimi %3, %4 (yaz saati): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>%1 tarihinde %2 yerinin saat dilimi %3, %4 (saatler geri alınmış): %6 %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>Yazılan tarih -32768 ile 32767 yılları arasının dışında, bu yüzden %6 alanına bugünkü fark yazıldı: %1 tarihinde %2 yerinin saat dilimi %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>Yazılan tarih -32768 ile 32767 yılları arasının dışında, bu yüzden %6 alanına bugünkü fark yazıldı: %1 tarihinde %2 yerinin saat dilimi %3, %4 (standart saat): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>Yazılan tarih -32768 ile 32767 yılları arasının dışında, bu yüzden %6 alanına bugünkü fark yazıldı: %1 tarihinde %2 yerinin saat dilimi %3, %4 (yaz saati): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>Yazılan tarih -32768 ile 32767 yılları arasının dışında, bu yüzden %6 alanına bugünkü fark yazıldı: %1 tarihinde %2 yerinin saat dilimi %3, %4 (saatler geri alınmış): %6 %5.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <translation>%2 yerinin saat dilimi %3 için kayıtların başladığı %1 öncesinde saatler yerel ortalama zamanı gösteriyordu: %5, yerin boylamı / 15, yani %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <translation>Bu bilgisayarın saat dilimi %1 anlaşılamadı: ne bir dilim adı ne de bir saat dilimi kuralı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <translation>Bu bilgisayarın saat dilimi %1 anlaşılamadı: %2 bir dilim değil, bir dilim klasörü.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <translation>Dilim verileri okunamadı: %2 yok (bu bilgisayarın saat dilimi: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <translation>Dilim verileri okunamadı: %2 açılamıyor ya da okunamıyor (bu bilgisayarın saat dilimi: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <translation>Bu bilgisayarın saat dilimi %1 anlaşılamadı: %2, bir dilim dosyası olamayacak kadar büyük.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <translation>Bu bilgisayarın saat dilimi %1 anlaşılamadı: %2, bu programın okuduğu bir dilim dosyası değil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <translation>%1 yerinin saat dilimi %2 anlaşılamadı: ne bir dilim adı ne de bir saat dilimi kuralı. %4 alanı olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <translation>%1 yerinin saat dilimi %2 anlaşılamadı: %3 bir dilim değil, bir dilim klasörü. %4 alanı olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <translation>Dilim verileri okunamadı: %3 yok, bu yüzden %4 alanı %1 (%2) için olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <translation>Dilim verileri okunamadı: %3 açılamıyor ya da okunamıyor, bu yüzden %4 alanı %1 (%2) için olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <translation>%1 yerinin saat dilimi %2 anlaşılamadı: %3, bir dilim dosyası olamayacak kadar büyük. %4 alanı olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <translation>%1 yerinin saat dilimi %2 anlaşılamadı: %3, bu programın okuduğu bir dilim dosyası değil. %4 alanı olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
