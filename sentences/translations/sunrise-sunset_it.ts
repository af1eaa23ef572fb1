<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+17"/>
        <source>Sunrise and sunset %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Alba e tramonto %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Civil twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Crepuscolo civile %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nautical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-12&quot;)</extracomment>
        <translation>Crepuscolo nautico %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astronomical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-18&quot;)</extracomment>
        <translation>Crepuscolo astronomico %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Golden hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;6&quot;)</extracomment>
        <translation>Ora d&apos;oro %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-4&quot;)</extracomment>
        <translation>Ora blu %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour, dark end %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Ora blu, estremo scuro %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;0&quot;)</extracomment>
        <translation>Centro del Sole sull&apos;orizzonte %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-1.8480&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Alba e tramonto visti da %2 m di altezza %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 altitude: %1</source>
        <extracomment>%1 the line of the one altitude listed (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>1 altezza: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n altitudes; first %1</source>
        <extracomment>%n the number of altitudes listed (2 to 8); %1 the first one&apos;s line (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>
            <numerusform>%n altezza; la prima: %1</numerusform>
            <numerusform>%n altezze; la prima: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 di %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Nessuna altezza corrisponde.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Back to the text typed, %1; no altitude highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in Alt, quotation marks included (&quot;civ&quot;)</extracomment>
        <translation>Ritorno al testo digitato, %1; nessuna altezza evidenziata.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Altitude list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of altitudes under Alt</extracomment>
        <translation>Elenco delle altezze chiuso.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+116"/>
        <source>Sunrise is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;04:07&quot;)</extracomment>
        <translation>L&apos;alba è verso le %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>L&apos;alba è verso le %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;19:50&quot;)</extracomment>
        <translation>Il tramonto è verso le %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>Il tramonto è verso le %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Alba: nessuna, il Sole resta sopra %1° tutto il giorno; il suo punto più basso alle %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Alba: nessuna, il Sole resta sopra %1° tutto il giorno; il suo punto più basso alle %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Tramonto: nessuno, il Sole resta sopra %1° tutto il giorno; il suo punto più basso alle %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Tramonto: nessuno, il Sole resta sopra %1° tutto il giorno; il suo punto più basso alle %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Alba: nessuna, il Sole resta sotto %1° tutto il giorno; mezzogiorno locale alle %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Alba: nessuna, il Sole resta sotto %1° tutto il giorno; mezzogiorno locale alle %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Tramonto: nessuno, il Sole resta sotto %1° tutto il giorno; mezzogiorno locale alle %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Tramonto: nessuno, il Sole resta sotto %1° tutto il giorno; mezzogiorno locale alle %2, %3.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: alba e tramonto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: inizio del crepuscolo civile del mattino e fine di quello della sera.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: inizio del crepuscolo nautico del mattino e fine di quello della sera.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: inizio del crepuscolo astronomico del mattino e fine di quello della sera.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: la fine dell&apos;ora d&apos;oro del mattino e l&apos;inizio di quella della sera.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: la fine dell&apos;ora blu del mattino e l&apos;inizio di quella della sera.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: il centro del Sole sull&apos;orizzonte, senza rifrazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Gli orari valgono per %1°: alba e tramonto visti da %2 m sopra la terra o il mare circostanti.</translation>
    </message>
    <message>
        <location line="+335"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Durata del giorno %1 h %2 min a %3°.</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;)</extracomment>
        <translation>Gli orari valgono per il centro del Sole %1° sopra l&apos;orizzonte.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <extracomment>%1 the altitude in degrees without its sign (&quot;6.85&quot; for -6.85)</extracomment>
        <translation>Gli orari valgono per il centro del Sole %1° sotto l&apos;orizzonte.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+17"/>
        <source>%1 January %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 gennaio %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 February %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 febbraio %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 March %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 marzo %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 April %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 aprile %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 May %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 maggio %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 June %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 giugno %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 July %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 luglio %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 August %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 agosto %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 September %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 settembre %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 October %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 ottobre %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 November %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 novembre %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 December %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 dicembre %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Giorno del mese, arrotondato a un numero intero, le metà verso il numero pari (20.5 dà 20, 21.5 dà 22). Un giorno oltre la fine del mese continua nel mese successivo (il giorno 31 di aprile è il 1 maggio); il giorno 0 è l&apos;ultimo giorno del mese precedente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Mese, da 1 a 12, arrotondato come %1. Il mese 13 è gennaio dell&apos;anno successivo, il mese 0 dicembre dell&apos;anno precedente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Anno, da -32768 a 32767 (gennaio e febbraio da -32767), arrotondato come %1. Calendario gregoriano, anche prima del 1582 (l&apos;anno 0 è l&apos;1 a.C.); prima di marzo dell&apos;anno 0 una data risulta un giorno in ritardo, tranne da marzo di un anno bisestile (-4, -8, ..., non -100) al febbraio successivo.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>Giorni da J2000.0 (1 gennaio 2000, 12:00 UT) alle 0:00 UT della data. %1 lo scrive a partire da %2, %3 e %4; un numero digitato qui viene sostituito.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Latitudine in gradi, da -90 a 90, positiva a nord (negativa a sud dell&apos;equatore); il separatore decimale è «.». Oppure digita il nome di un luogo e sceglilo dall&apos;elenco: questo compila %1, %2 e %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Longitudine in gradi, da -180 a 180, positiva a est (negativa a ovest di Greenwich); il separatore decimale è «.». Oppure digita il nome di un luogo e sceglilo dall&apos;elenco: questo compila %1, %2 e %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Differenza di fuso in ore, sommata a UT, positiva a est: 1 per UT+1, -5 per UT-5, 5.5 per UT+5:30; il separatore decimale è «.».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Altezza del centro del Sole in gradi alla quale sorge e tramonta: -0.833 per alba e tramonto, -6 per il crepuscolo civile, -12 per quello nautico, -18 per quello astronomico; il separatore decimale è «.».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Ora locale dell&apos;alba (UT + %1), troncata verso zero al minuto (-1:52 significa da 1 h 52 a 53 min prima di mezzanotte). La durata del giorno è quella del giorno che termina con il tramonto mostrato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Ora locale del tramonto (UT + %1), troncata verso zero al minuto. La durata del giorno è quella del giorno che termina con questo tramonto.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Calcola il numero di giorno J2000, l&apos;alba e il tramonto dai campi. Tasti: Invio in qualsiasi campo, oppure %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Chiude il programma. Tasto: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Alba/Tramonto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>Lat.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>Long.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>Fuso</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Alba verso le</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Tramonto verso le</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcola</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 supera il numero più grande, circa 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 è fuori da -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>Il numero supera il più grande, circa 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>Il numero è fuori da -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;-32768&quot;)</extracomment>
        <translation>Gennaio e febbraio dell&apos;anno %1 contano nell&apos;anno precedente, che è fuori da -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;28052&quot;)</extracomment>
        <translation>L&apos;anno %1 è troppo avanti per il calendario giuliano: anno + 4716 deve restare tra -32768 e 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <extracomment>%1 the month of the date (&quot;32767&quot;)</extracomment>
        <translation>Il mese %1 è troppo grande: mese + 1 deve restare tra -32768 e 32767.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>L&apos;alba e il tramonto mostrati vengono dal precedente «%1», non da ciò che i campi contengono ora.</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>«%1…»</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1...</source>
        <comment>the start of a long field text, not quoted</comment>
        <translation>%1…</translation>
    </message>
</context>
<context>
    <name>PlaceList</name>
    <message>
        <location filename="../place_lines.cpp" line="+22"/>
        <source>%1, %2</source>
        <comment>a place&apos;s name, then its region, country, zone</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (spelled differently)</source>
        <comment>a place&apos;s line, where the place&apos;s name is one letter away from what was typed</comment>
        <translation>%1 (scritto diversamente)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 luogo: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n luogo; il primo: %1</numerusform>
            <numerusform>%n luoghi; il primo: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n places; first %1; %2 shown, type more to narrow</source>
        <comment>the places that match, the first of them, the rows the list shows</comment>
        <extracomment>Said as the list opens when more places match than it shows. %n the places that match (always more than %2); %1 the first place&apos;s line (&quot;Rio de Janeiro, Brazil&quot;); %2 the rows the list shows (&quot;20&quot;)</extracomment>
        <translation>
            <numerusform>%n luogo; il primo: %1; %2 nell&apos;elenco, digita altro per restringere</numerusform>
            <numerusform>%n luoghi; il primo: %1; %2 nell&apos;elenco, digita altro per restringere</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 di %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to the text typed, %1; no place highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in the box, quotation marks included (&quot;Ri&quot;)</extracomment>
        <translation>Ritorno al testo digitato, %1; nessun luogo evidenziato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Place list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of places under the box</extracomment>
        <translation>Elenco dei luoghi chiuso.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No place matches.</source>
        <translation>Nessun luogo corrisponde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>Impossibile leggere l&apos;elenco dei luoghi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>Impossibile leggere l&apos;elenco dei luoghi: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 non può essere letto (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 è troncato: %2 di %3 byte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 è danneggiato (sezione %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 è cambiato durante l’uso</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 non è un indice di luoghi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 è un indice di luoghi di un&apos;altra versione del programma</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cannot be read: no thread could be started to read it (%2)</source>
        <extracomment>%1 the place index&apos;s path; %2 the system&apos;s reason, as it gives it (&quot;Resource temporarily unavailable&quot;)</extracomment>
        <translation>%1 non può essere letto: non è stato possibile avviare un thread per leggerlo (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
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
        <location filename="../result_notes.cpp" line="-316"/>
        <source>%1 on the next day</source>
        <extracomment>%1 a clock time on the day after the date typed (&quot;00:45&quot;)</extracomment>
        <translation>%1 del giorno dopo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on the previous day</source>
        <extracomment>%1 a clock time on the day before the date typed (&quot;22:07&quot;)</extracomment>
        <translation>%1 del giorno prima</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days later</source>
        <extracomment>%1 a clock time (&quot;03:10&quot;); %n the days after the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n giorno dopo</numerusform>
            <numerusform>%1, %n giorni dopo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days earlier</source>
        <extracomment>%1 a clock time (&quot;21:50&quot;); %n the days before the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n giorno prima</numerusform>
            <numerusform>%1, %n giorni prima</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Il Sole resta sopra %1° tutto il giorno: nessuna alba. L&apos;ora mostrata è il punto più basso del Sole.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Il Sole resta sopra %1° tutto il giorno: nessun tramonto. L&apos;ora mostrata è il punto più basso del Sole.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Il Sole resta sotto %1° tutto il giorno: nessuna alba. L&apos;ora mostrata è il mezzogiorno locale.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Il Sole resta sotto %1° tutto il giorno: nessun tramonto. L&apos;ora mostrata è il mezzogiorno locale.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;06:48&quot;); %3 the UT date (&quot;24 December 2026&quot;)</extracomment>
        <translation>Il %1, la data digitata, l&apos;alba è alle %2 (l&apos;alba del modello per la data UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;16:50&quot;); %3 the UT date (&quot;26 December 2026&quot;)</extracomment>
        <translation>Il %1, la data digitata, il tramonto è alle %2 (il tramonto del modello per la data UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>Il %1, la data digitata, il Sole resta sopra %2° tutto il giorno: nessuna alba; il suo punto più basso è alle %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>Il %1, la data digitata, il Sole resta sopra %2° tutto il giorno: nessun tramonto; il suo punto più basso è alle %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>Il %1, la data digitata, il Sole resta sotto %2° tutto il giorno: nessuna alba; il mezzogiorno locale è alle %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>Il %1, la data digitata, il Sole resta sotto %2° tutto il giorno: nessun tramonto; il mezzogiorno locale è alle %3.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>A %1°: alba, il bordo superiore del Sole sull&apos;orizzonte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>A %1°: tramonto, il bordo superiore del Sole sull&apos;orizzonte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>A %1°: aurora civile, dove iniziano il crepuscolo civile e l&apos;ora blu del mattino.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+32"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>A %1°: la fine del crepuscolo civile serale e dell&apos;ora blu della sera.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>A %1°: aurora nautica, dove inizia il crepuscolo nautico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>A %1°: la fine del crepuscolo nautico serale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>A %1°: aurora astronomica, dove finisce la notte e inizia il crepuscolo astronomico.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>A %1°: la fine del crepuscolo astronomico serale e l&apos;inizio della notte.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>A %1°: la fine dell&apos;ora d&apos;oro del mattino.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>A %1°: l&apos;inizio dell&apos;ora d&apos;oro della sera.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>A %1°: la fine dell&apos;ora blu del mattino e l&apos;inizio dell&apos;ora d&apos;oro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>A %1°: la fine dell&apos;ora d&apos;oro della sera e l&apos;inizio dell&apos;ora blu.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>A %1°: il centro del Sole sull&apos;orizzonte mentre sorge, senza rifrazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>A %1°: il centro del Sole sull&apos;orizzonte mentre tramonta, senza rifrazione.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>A %1°: l&apos;alba vista da %2 m sopra la terra o il mare circostanti.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>A %1°: il tramonto visto da %2 m sopra la terra o il mare circostanti.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>A %1°: il centro del Sole %2° sotto l&apos;orizzonte, mentre sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>A %1°: il centro del Sole %2° sotto l&apos;orizzonte, mentre scende.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>A %1°: il centro del Sole %2° sopra l&apos;orizzonte, mentre sale.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>A %1°: il centro del Sole %2° sopra l&apos;orizzonte, mentre scende.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;); %2 a local time (&quot;04:50&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Alba a %1° per la data digitata: alle %2 del %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;); %2 a local time (&quot;19:07&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Tramonto a %1° per la data digitata: alle %2 del %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Nessuna alba a %1° per la data digitata: il Sole resta sopra tutto il giorno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Nessun tramonto a %1° per la data digitata: il Sole resta sopra tutto il giorno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Nessuna alba a %1° per la data digitata: il Sole resta sotto tutto il giorno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Nessun tramonto a %1° per la data digitata: il Sole resta sotto tutto il giorno.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunrise (&quot;28 July 2000&quot;, &quot;00:41&quot;); %4 %5 those of the previous one (&quot;16 May 2000&quot;, &quot;00:11&quot;)</extracomment>
        <translation>La prossima alba a %1° è il %2, %3; la precedente è stata il %4, %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunset (&quot;28 July 2000&quot;, &quot;23:16&quot;); %4 %5 those of the previous one (&quot;15 May 2000&quot;, &quot;23:39&quot;)</extracomment>
        <translation>Il prossimo tramonto a %1° è il %2, %3; il precedente è stato il %4, %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunrise&apos;s date and time (&quot;24 November 2000&quot;, &quot;11:14&quot;)</extracomment>
        <translation>Non c&apos;è alba a %1° nell&apos;anno successivo; la precedente è stata il %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunset&apos;s date and time (&quot;24 November 2000&quot;, &quot;12:17&quot;)</extracomment>
        <translation>Non c&apos;è tramonto a %1° nell&apos;anno successivo; il precedente è stato il %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Non c&apos;è alba a %1° né nell&apos;anno precedente né in quello successivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Non c&apos;è tramonto a %1° né nell&apos;anno precedente né in quello successivo.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the zone&apos;s offset in hours (&quot;9.5&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%5 %1 non è la differenza di fuso di %2: il suo fuso orario, %3, dà %5 %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 a date (&quot;15 January 2025&quot;); %4 its zone (&quot;Australia/Adelaide&quot;); %5 its offset in hours (&quot;10.5&quot;)</extracomment>
        <translation>%6 %1 non è la differenza di fuso di %2 il %3: il suo fuso orario, %4, dà %6 %5.</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunrise&apos;s date and time (&quot;15 January 2027&quot;, &quot;11:30&quot;)</extracomment>
        <translation>La prossima alba a %1° è il %2, %3; nell&apos;anno precedente non ce n&apos;è stata nessuna.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunset&apos;s date and time (&quot;15 January 2027&quot;, &quot;12:16&quot;)</extracomment>
        <translation>Il prossimo tramonto a %1° è il %2, %3; nell&apos;anno precedente non ce n&apos;è stato nessuno.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <extracomment>%1 the caption of the Day box (&quot;Day&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, l&apos;ultimo giorno del mese precedente.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <extracomment>%1 the caption of the Month box (&quot;Month&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, dicembre dell&apos;anno precedente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <extracomment>%1 the caption of the Year box (&quot;Year&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, l&apos;1 a.C.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <extracomment>%1 the caption of the Lat box (&quot;Lat&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, l&apos;equatore.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <extracomment>%1 the caption of the Lon box (&quot;Lon&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, il meridiano di Greenwich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <extracomment>%1 the caption of the TZone box (&quot;TZone&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, UT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0, il centro del Sole sull&apos;orizzonte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;)</extracomment>
        <translation>%1 è vuoto ed è stato letto come 0.</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Secondo questo modello il %1, la data digitata, ci sono due albe: alle %2 e alle %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Secondo questo modello il %1, la data digitata, ci sono due tramonti: alle %2 e alle %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Secondo questo modello il %1, la data digitata, non c&apos;è alba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Secondo questo modello il %1, la data digitata, non c&apos;è tramonto.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;x1&quot;)</extracomment>
        <translation>%1 %2 non è un numero ed è stato letto come 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Lat or Lon box (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;london&quot;)</extracomment>
        <translation>%1 %2 non è un numero ed è stato letto come 0; per usare un luogo, sceglilo dall&apos;elenco con Freccia giù e Invio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;); %2 its text, quotation marks included (&quot;civil&quot;)</extracomment>
        <translation>%1 %2 non è un numero ed è stato letto come 0; per usare un&apos;altezza con nome, sceglila dall&apos;elenco con Freccia giù e Invio.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <extracomment>%1 a box&apos;s caption (&quot;TZone&quot;); %2 its text, quotation marks included (&quot;0,5&quot;)</extracomment>
        <translation>%1 %2 non è un numero ed è stato letto come 0; il separatore decimale è «.», qualunque sia la lingua del desktop.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;52,2163&quot;); %3 the number read from it (&quot;52&quot;)</extracomment>
        <translation>%1 %2 è stato letto come %3: il separatore decimale è «.».</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;12abc&quot;); %3 the number read from it (&quot;12&quot;)</extracomment>
        <translation>%1 %2 è stato letto come %3, il numero con cui inizia.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Day length %1 h %2 min at %3°</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Durata del giorno %1 h %2 min a %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+66"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1893&quot;); %2 the zone (&quot;Europe/Berlin&quot;)</extracomment>
        <translation>Prima del %1, anno in cui iniziano i dati del fuso orario di questo computer, %2, gli orologi seguivano il tempo medio locale: la longitudine / 15 di ogni luogo.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <extracomment>%1 a date (&quot;21 April 1999&quot;); %2 the zone (&quot;Etc/UTC&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Il %1 il fuso orario di questo computer, %2, è %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 December 1999&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+1&quot;); %4 the offset in hours as TZone takes it (&quot;1&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Il %1 il fuso orario di questo computer, %2, è %3 (ora solare): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 June 2000&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+2&quot;); %4 the offset in hours as TZone takes it (&quot;2&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Il %1 il fuso orario di questo computer, %2, è %3 (ora legale): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 January 2024&quot;); %2 the zone (&quot;Europe/Dublin&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Il %1 il fuso orario di questo computer, %2, è %3 (orologi spostati indietro): %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone (&quot;Asia/Kolkata&quot;); %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Il %1 il fuso orario di %2, %3, è %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the offset (&quot;UT+9:30&quot;); %5 it in hours as TZone takes it (&quot;9.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Il %1 il fuso orario di %2, %3, è %4 (ora solare): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Il %1 il fuso orario di %2, %3, è %4 (ora legale): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone (&quot;Europe/Dublin&quot;); %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Il %1 il fuso orario di %2, %3, è %4 (orologi spostati indietro): %6 %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone; %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La data digitata è fuori dagli anni da -32768 a 32767, quindi %6 ha ricevuto la differenza di fuso di oggi: il %1 il fuso orario di %2, %3, è %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La data digitata è fuori dagli anni da -32768 a 32767, quindi %6 ha ricevuto la differenza di fuso di oggi: il %1 il fuso orario di %2, %3, è %4 (ora solare): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La data digitata è fuori dagli anni da -32768 a 32767, quindi %6 ha ricevuto la differenza di fuso di oggi: il %1 il fuso orario di %2, %3, è %4 (ora legale): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone; %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La data digitata è fuori dagli anni da -32768 a 32767, quindi %6 ha ricevuto la differenza di fuso di oggi: il %1 il fuso orario di %2, %3, è %4 (orologi spostati indietro): %6 %5.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1895&quot;); %2 a place (&quot;Sydney&quot;); %3 its zone (&quot;Australia/Sydney&quot;); %4 its longitude / 15 in hours (&quot;10.0806&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>Prima del %1, anno in cui iniziano i dati del fuso orario di %2, %3, gli orologi seguivano il tempo medio locale: %5 è la longitudine del luogo / 15, %4.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <extracomment>%1 the zone&apos;s text, cut after 24 characters (&quot;XXX-1YYY,M13.5.0,M10.5.0&quot;)</extracomment>
        <translation>Il fuso orario di questo computer, %1, non è comprensibile: non è né il nome di un fuso né una regola di fuso orario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <extracomment>%1 the zone (&quot;Europe&quot;); %2 the file (&quot;/usr/share/zoneinfo/Europe&quot;)</extracomment>
        <translation>Il fuso orario di questo computer, %1, non è comprensibile: %2 è una cartella di fusi, non un fuso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>Impossibile leggere i dati dei fusi: %2 non esiste (fuso orario di questo computer: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>Impossibile leggere i dati dei fusi: %2 non può essere aperto o letto (fuso orario di questo computer: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>Il fuso orario di questo computer, %1, non è comprensibile: %2 è troppo grande per essere un file di fuso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>Il fuso orario di questo computer, %1, non è comprensibile: %2 non è un file di fuso che questo programma legge.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Anchorage&quot;); %2 its zone, cut after 24 characters (&quot;XXX-1YYY,M13.5.0&quot;); %4 the caption of the TZone box; there is no %3 (the three fill %1 %2 %4 in rank order)</extracomment>
        <translation>Il fuso orario di %1, %2, non è comprensibile: non è né il nome di un fuso né una regola di fuso orario. %4 è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Il fuso orario di %1, %2, non è comprensibile: %3 è una cartella di fusi, non un fuso. %4 è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Impossibile leggere i dati dei fusi: %3 non esiste, quindi %4 è stato lasciato com&apos;era per %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Impossibile leggere i dati dei fusi: %3 non può essere aperto o letto, quindi %4 è stato lasciato com&apos;era per %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Il fuso orario di %1, %2, non è comprensibile: %3 è troppo grande per essere un file di fuso. %4 è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Il fuso orario di %1, %2, non è comprensibile: %3 non è un file di fuso che questo programma sa leggere. %4 è stato lasciato com&apos;era.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
