<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+16"/>
        <source>Sunrise and sunset %1</source>
        <translation>Sonnenauf- und -untergang %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Civil twilight %1</source>
        <translation>Bürgerliche Dämmerung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nautical twilight %1</source>
        <translation>Nautische Dämmerung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical twilight %1</source>
        <translation>Astronomische Dämmerung %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden hour %1</source>
        <translation>Goldene Stunde %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour %1</source>
        <translation>Blaue Stunde %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour, dark end %1</source>
        <translation>Blaue Stunde, dunkles Ende %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <translation>Sonnenmitte am Horizont %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <translation>Sonnenauf- und -untergang aus %2 m Höhe %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 altitude: %1</source>
        <translation>1 Höhe: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n altitudes; first %1</source>
        <translation>
            <numerusform>%n Höhe; erste: %1</numerusform>
            <numerusform>%n Höhen; erste: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Keine Höhe passt.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+96"/>
        <source>Sunrise is at approximately %1.</source>
        <translation>Sonnenaufgang ist etwa um %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <translation>Sonnenaufgang ist etwa um %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1.</source>
        <translation>Sonnenuntergang ist etwa um %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1, %2.</source>
        <translation>Sonnenuntergang ist etwa um %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Sonnenaufgang: keiner, die Sonne bleibt den ganzen Tag über %1°; ihr tiefster Stand um %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Sonnenaufgang: keiner, die Sonne bleibt den ganzen Tag über %1°; ihr tiefster Stand um %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Sonnenuntergang: keiner, die Sonne bleibt den ganzen Tag über %1°; ihr tiefster Stand um %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Sonnenuntergang: keiner, die Sonne bleibt den ganzen Tag über %1°; ihr tiefster Stand um %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Sonnenaufgang: keiner, die Sonne bleibt den ganzen Tag unter %1°; Ortsmittag um %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Sonnenaufgang: keiner, die Sonne bleibt den ganzen Tag unter %1°; Ortsmittag um %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Sonnenuntergang: keiner, die Sonne bleibt den ganzen Tag unter %1°; Ortsmittag um %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Sonnenuntergang: keiner, die Sonne bleibt den ganzen Tag unter %1°; Ortsmittag um %2, %3.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <translation>Die Zeiten gelten für %1°: Sonnenaufgang und Sonnenuntergang.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <translation>Die Zeiten gelten für %1°: der Beginn der morgendlichen und das Ende der abendlichen bürgerlichen Dämmerung.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <translation>Die Zeiten gelten für %1°: der Beginn der morgendlichen und das Ende der abendlichen nautischen Dämmerung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <translation>Die Zeiten gelten für %1°: der Beginn der morgendlichen und das Ende der abendlichen astronomischen Dämmerung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <translation>Die Zeiten gelten für %1°: das Ende der morgendlichen und der Beginn der abendlichen Goldenen Stunde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <translation>Die Zeiten gelten für %1°: das Ende der morgendlichen und der Beginn der abendlichen Blauen Stunde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <translation>Die Zeiten gelten für %1°: die Sonnenmitte am Horizont, ohne Refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <translation>Die Zeiten gelten für %1°: Sonnenaufgang und Sonnenuntergang aus %2 m Höhe über dem umgebenden Land oder Meer.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <translation>Tageslänge %1 h %2 min bei %3°.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <translation>Die Zeiten gelten für die Sonnenmitte %1° über dem Horizont.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <translation>Die Zeiten gelten für die Sonnenmitte %1° unter dem Horizont.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+16"/>
        <source>%1 January %2</source>
        <translation>%1. Januar %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 February %2</source>
        <translation>%1. Februar %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 March %2</source>
        <translation>%1. März %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 April %2</source>
        <translation>%1. April %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 May %2</source>
        <translation>%1. Mai %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 June %2</source>
        <translation>%1. Juni %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 July %2</source>
        <translation>%1. Juli %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 August %2</source>
        <translation>%1. August %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 September %2</source>
        <translation>%1. September %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 October %2</source>
        <translation>%1. Oktober %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 November %2</source>
        <translation>%1. November %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 December %2</source>
        <translation>%1. Dezember %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Tag des Monats, auf eine ganze Zahl gerundet, genau halbe Werte zur geraden hin (20.5 wird 20, 21.5 wird 22). Ein Tag nach dem Monatsende zählt in den nächsten Monat weiter (Tag 31 im April ist der 1. Mai); Tag 0 ist der letzte Tag des Vormonats.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Monat, 1 bis 12, gerundet wie %1. Monat 13 ist der Januar des nächsten Jahres, Monat 0 der Dezember des Vorjahres.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Jahr, -32768 bis 32767 (Januar und Februar ab -32767), gerundet wie %1. Gregorianischer Kalender, auch vor 1582 (Jahr 0 ist 1 v. Chr.); vor März des Jahres 0 kommt ein Datum einen Tag zu spät heraus, außer von März eines Schaltjahres (-4, -8, ..., nicht -100) bis zum Februar danach.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>Tage von J2000.0 (1. Januar 2000, 12:00 UT) bis 0:00 UT des Datums. %1 schreibt sie aus %2, %3 und %4; eine hier eingegebene Zahl wird ersetzt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Breite in Grad, -90 bis 90, Nord positiv (südlich des Äquators negativ); das Dezimaltrennzeichen ist „.“. Oder den Namen eines Ortes eingeben und ihn aus der Liste wählen: Das füllt %1, %2 und %3 aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Länge in Grad, -180 bis 180, Ost positiv (westlich von Greenwich negativ); das Dezimaltrennzeichen ist „.“. Oder den Namen eines Ortes eingeben und ihn aus der Liste wählen: Das füllt %1, %2 und %3 aus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Zeitzonenversatz in Stunden, zu UT addiert, Ost positiv: 1 für UT+1, -5 für UT-5, 5.5 für UT+5:30; das Dezimaltrennzeichen ist „.“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Höhe der Sonnenmitte in Grad, bei der sie auf- und untergeht: -0.833 für Sonnenaufgang und -untergang, -6 für die bürgerliche, -12 für die nautische, -18 für die astronomische Dämmerung; das Dezimaltrennzeichen ist „.“.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Ortszeit des Sonnenaufgangs (UT + %1), zur Null hin auf die Minute abgeschnitten (-1:52 heißt 1 h 52 bis 53 min vor Mitternacht). Die Tageslänge ist die des Tages, der mit dem angezeigten Sonnenuntergang endet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Ortszeit des Sonnenuntergangs (UT + %1), zur Null hin auf die Minute abgeschnitten. Die Tageslänge ist die des Tages, der mit diesem Sonnenuntergang endet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Berechnet die J2000-Tageszahl, Sonnenaufgang und -untergang aus den Feldern. Tasten: Eingabetaste in einem beliebigen Feld oder %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Beendet das Programm. Taste: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Sonnenaufgang/-untergang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>Breite</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Sonnenaufgang etwa um</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Sonnenuntergang etwa um</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>Bere&amp;chnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 ist größer als die größte Zahl, etwa 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 liegt außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>Die Zahl ist größer als die größte, etwa 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>Die Zahl liegt außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <translation>Januar und Februar des Jahres %1 zählen zum Vorjahr, das außerhalb von -32768 bis 32767 liegt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <translation>Jahr %1 ist zu spät für den julianischen Kalender: Jahr + 4716 muss innerhalb von -32768 bis 32767 bleiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <translation>Monat %1 ist zu groß: Monat + 1 muss innerhalb von -32768 bis 32767 bleiben.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>Der angezeigte Sonnenaufgang und -untergang stammen vom vorigen %1, nicht aus dem, was jetzt in den Feldern steht.</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>„%1 …“</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1...</source>
        <comment>the start of a long field text, not quoted</comment>
        <translation>%1 …</translation>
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
        <translation>%1 (anders geschrieben)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 Ort: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n Ort; erster: %1</numerusform>
            <numerusform>%n Orte; erster: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 von %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No place matches.</source>
        <translation>Kein Ort passt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>Die Ortsliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>Die Ortsliste konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 ist unvollständig: %2 von %3 Bytes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 ist beschädigt (Abschnitt %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 hat sich während der Verwendung geändert</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 ist kein Ortsindex</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 ist ein Ortsindex einer anderen Version des Programms</translation>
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
        <translation>%1 am nächsten Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on the previous day</source>
        <translation>%1 am Vortag</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, %n days later</source>
        <translation>
            <numerusform>%1, %n Tag später</numerusform>
            <numerusform>%1, %n Tage später</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %n days earlier</source>
        <translation>
            <numerusform>%1, %n Tag früher</numerusform>
            <numerusform>%1, %n Tage früher</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Die Sonne bleibt den ganzen Tag über %1°: kein Sonnenaufgang. Die angezeigte Zeit ist der tiefste Stand der Sonne.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Die Sonne bleibt den ganzen Tag über %1°: kein Sonnenuntergang. Die angezeigte Zeit ist der tiefste Stand der Sonne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <translation>Die Sonne bleibt den ganzen Tag unter %1°: kein Sonnenaufgang. Die angezeigte Zeit ist der Ortsmittag.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <translation>Die Sonne bleibt den ganzen Tag unter %1°: kein Sonnenuntergang. Die angezeigte Zeit ist der Ortsmittag.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <translation>Am %1, dem eingegebenen Datum, ist der Sonnenaufgang um %2 (der Sonnenaufgang des Modells für das UT-Datum %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <translation>Am %1, dem eingegebenen Datum, ist der Sonnenuntergang um %2 (der Sonnenuntergang des Modells für das UT-Datum %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <translation>Am %1, dem eingegebenen Datum, bleibt die Sonne den ganzen Tag über %2°: kein Sonnenaufgang; ihr tiefster Stand ist um %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <translation>Am %1, dem eingegebenen Datum, bleibt die Sonne den ganzen Tag über %2°: kein Sonnenuntergang; ihr tiefster Stand ist um %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <translation>Am %1, dem eingegebenen Datum, bleibt die Sonne den ganzen Tag unter %2°: kein Sonnenaufgang; der Ortsmittag ist um %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <translation>Am %1, dem eingegebenen Datum, bleibt die Sonne den ganzen Tag unter %2°: kein Sonnenuntergang; der Ortsmittag ist um %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <translation>Bei %1°: Sonnenaufgang, der obere Sonnenrand am Horizont.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <translation>Bei %1°: Sonnenuntergang, der obere Sonnenrand am Horizont.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <translation>Bei %1°: der Beginn der bürgerlichen Morgendämmerung und der morgendlichen Blauen Stunde.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+22"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <translation>Bei %1°: das Ende der bürgerlichen Abenddämmerung und der abendlichen Blauen Stunde.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <translation>Bei %1°: der Beginn der nautischen Morgendämmerung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <translation>Bei %1°: das Ende der nautischen Abenddämmerung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <translation>Bei %1°: das Ende der Nacht und der Beginn der astronomischen Morgendämmerung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <translation>Bei %1°: das Ende der astronomischen Abenddämmerung und der Beginn der Nacht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <translation>Bei %1°: das Ende der morgendlichen Goldenen Stunde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <translation>Bei %1°: der Beginn der abendlichen Goldenen Stunde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <translation>Bei %1°: das Ende der morgendlichen Blauen Stunde und der Beginn der Goldenen Stunde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <translation>Bei %1°: das Ende der abendlichen Goldenen Stunde und der Beginn der Blauen Stunde.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <translation>Bei %1°: die Sonnenmitte am Horizont beim Aufgehen, ohne Refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <translation>Bei %1°: die Sonnenmitte am Horizont beim Untergehen, ohne Refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <translation>Bei %1°: Sonnenaufgang aus %2 m Höhe über dem umgebenden Land oder Meer gesehen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <translation>Bei %1°: Sonnenuntergang aus %2 m Höhe über dem umgebenden Land oder Meer gesehen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <translation>Bei %1°: die Sonnenmitte %2° unter dem Horizont, aufgehend.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <translation>Bei %1°: die Sonnenmitte %2° unter dem Horizont, untergehend.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <translation>Bei %1°: die Sonnenmitte %2° über dem Horizont, aufgehend.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <translation>Bei %1°: die Sonnenmitte %2° über dem Horizont, untergehend.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <translation>Sonnenaufgang bei %1° für das eingegebene Datum: %2 am %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <translation>Sonnenuntergang bei %1° für das eingegebene Datum: %2 am %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Kein Sonnenaufgang bei %1° für das eingegebene Datum: Die Sonne bleibt den ganzen Tag darüber.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Kein Sonnenuntergang bei %1° für das eingegebene Datum: Die Sonne bleibt den ganzen Tag darüber.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Kein Sonnenaufgang bei %1° für das eingegebene Datum: Die Sonne bleibt den ganzen Tag darunter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Kein Sonnenuntergang bei %1° für das eingegebene Datum: Die Sonne bleibt den ganzen Tag darunter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>Der nächste Sonnenaufgang bei %1° ist am %2, %3; der vorige war am %4, %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>Der nächste Sonnenuntergang bei %1° ist am %2, %3; der vorige war am %4, %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Im Jahr danach gibt es keinen Sonnenaufgang bei %1°; der vorige war am %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Im Jahr danach gibt es keinen Sonnenuntergang bei %1°; der vorige war am %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <translation>Weder im Jahr davor noch im Jahr danach gibt es einen Sonnenaufgang bei %1°.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <translation>Weder im Jahr davor noch im Jahr danach gibt es einen Sonnenuntergang bei %1°.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <translation>%5 %1 ist nicht der Versatz von %2: Die Zeitzone des Ortes, %3, ergibt %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <translation>%6 %1 ist nicht der Versatz von %2 am %3: Die Zeitzone des Ortes, %4, ergibt %6 %5.</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <translation>Der nächste Sonnenaufgang bei %1° ist am %2, %3; im Jahr davor gab es keinen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <translation>Der nächste Sonnenuntergang bei %1° ist am %2, %3; im Jahr davor gab es keinen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, der letzte Tag des Vormonats.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, der Dezember des Vorjahres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, 1 v. Chr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, der Äquator.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, der Meridian von Greenwich.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, UT.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <translation>%1 ist leer und wurde als 0 gelesen, die Sonnenmitte am Horizont.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0.</source>
        <translation>%1 ist leer und wurde als 0 gelesen.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Nach diesem Modell fallen zwei Sonnenaufgänge auf den %1, das eingegebene Datum: um %2 und um %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Nach diesem Modell fallen zwei Sonnenuntergänge auf den %1, das eingegebene Datum: um %2 und um %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <translation>Nach diesem Modell fällt kein Sonnenaufgang auf den %1, das eingegebene Datum.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <translation>Nach diesem Modell fällt kein Sonnenuntergang auf den %1, das eingegebene Datum.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <translation>%1 %2 ist keine Zahl und wurde als 0 gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 ist keine Zahl und wurde als 0 gelesen; um einen Ort zu verwenden, ihn mit Pfeil nach unten und Eingabetaste aus der Liste wählen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 ist keine Zahl und wurde als 0 gelesen; um eine benannte Höhe zu verwenden, sie mit Pfeil nach unten und Eingabetaste aus der Liste wählen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <translation>%1 %2 ist keine Zahl und wurde als 0 gelesen; das Dezimaltrennzeichen ist „.“, gleich in welcher Sprache der Desktop ist.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <translation>%1 %2 wurde als %3 gelesen: Das Dezimaltrennzeichen ist „.“.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <translation>%1 %2 wurde als %3 gelesen, die Zahl, mit der es beginnt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day length %1 h %2 min at %3°</source>
        <translation>Tageslänge %1 h %2 min bei %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+38"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <translation>Vor %1, dem Beginn der Aufzeichnungen der Zeitzone dieses Computers, %2, galt die mittlere Ortszeit: die Länge jedes Ortes / 15.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <translation>Am %1 ist die Zeitzone dieses Computers, %2, %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <translation>Am %1 ist die Zeitzone dieses Computers, %2, %3 (Normalzeit): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <translation>Am %1 ist die Zeitzone dieses Computers, %2, %3 (Sommerzeit): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <translation>Am %1 ist die Zeitzone dieses Computers, %2, %3 (Uhren zurückgestellt): %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>Am %1 ist die Zeitzone von %2, %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>Am %1 ist die Zeitzone von %2, %3, %4 (Normalzeit): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>Am %1 ist die Zeitzone von %2, %3, %4 (Sommerzeit): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>Am %1 ist die Zeitzone von %2, %3, %4 (Uhren zurückgestellt): %6 %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>Das eingegebene Datum liegt außerhalb der Jahre -32768 bis 32767, daher erhielt %6 den heutigen Versatz: Am %1 ist die Zeitzone von %2, %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>Das eingegebene Datum liegt außerhalb der Jahre -32768 bis 32767, daher erhielt %6 den heutigen Versatz: Am %1 ist die Zeitzone von %2, %3, %4 (Normalzeit): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>Das eingegebene Datum liegt außerhalb der Jahre -32768 bis 32767, daher erhielt %6 den heutigen Versatz: Am %1 ist die Zeitzone von %2, %3, %4 (Sommerzeit): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>Das eingegebene Datum liegt außerhalb der Jahre -32768 bis 32767, daher erhielt %6 den heutigen Versatz: Am %1 ist die Zeitzone von %2, %3, %4 (Uhren zurückgestellt): %6 %5.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <translation>Vor %1, dem Beginn der Aufzeichnungen der Zeitzone von %2, %3, galt die mittlere Ortszeit: %5 ist die Länge des Ortes / 15, %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <translation>Die Zeitzone dieses Computers, %1, ist unverständlich: Sie ist weder der Name einer Zone noch eine Zeitzonenregel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <translation>Die Zeitzone dieses Computers, %1, ist unverständlich: %2 ist ein Ordner mit Zonen, keine Zone.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <translation>Die Zonendaten konnten nicht gelesen werden: %2 existiert nicht (Zeitzone dieses Computers: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <translation>Die Zonendaten konnten nicht gelesen werden: %2 kann nicht geöffnet oder gelesen werden (Zeitzone dieses Computers: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <translation>Die Zeitzone dieses Computers, %1, ist unverständlich: %2 ist zu groß für eine Zonendatei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <translation>Die Zeitzone dieses Computers, %1, ist unverständlich: %2 ist keine Zonendatei, die dieses Programm liest.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <translation>Die Zeitzone von %1, %2, ist unverständlich: Sie ist weder der Name einer Zone noch eine Zeitzonenregel. %4 blieb unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <translation>Die Zeitzone von %1, %2, ist unverständlich: %3 ist ein Ordner von Zonen, keine Zone. %4 blieb unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <translation>Die Zonendaten konnten nicht gelesen werden: %3 existiert nicht, daher blieb %4 für %1 (%2) unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <translation>Die Zonendaten konnten nicht gelesen werden: %3 kann nicht geöffnet oder gelesen werden, daher blieb %4 für %1 (%2) unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <translation>Die Zeitzone von %1, %2, ist unverständlich: %3 ist zu groß für eine Zonendatei. %4 blieb unverändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <translation>Die Zeitzone von %1, %2, ist unverständlich: %3 ist keine Zonendatei, die dieses Programm liest. %4 blieb unverändert.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
