<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+16"/>
        <source>Sunrise and sunset %1</source>
        <translation>Soluppgång och solnedgång %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Civil twilight %1</source>
        <translation>Borgerlig skymning %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nautical twilight %1</source>
        <translation>Nautisk skymning %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical twilight %1</source>
        <translation>Astronomisk skymning %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden hour %1</source>
        <translation>Gyllene timmen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour %1</source>
        <translation>Blå timmen %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour, dark end %1</source>
        <translation>Blå timmen, mörka änden %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <translation>Solskivans mittpunkt vid horisonten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <translation>Soluppgång och solnedgång sedda från %2 m höjd %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 altitude: %1</source>
        <translation>1 höjd: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n altitudes; first %1</source>
        <translation>
            <numerusform>%n höjd; första: %1</numerusform>
            <numerusform>%n höjder; första: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 av %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Ingen höjd matchar.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+96"/>
        <source>Sunrise is at approximately %1.</source>
        <translation>Soluppgången är ungefär kl. %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <translation>Soluppgången är ungefär kl. %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1.</source>
        <translation>Solnedgången är ungefär kl. %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1, %2.</source>
        <translation>Solnedgången är ungefär kl. %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Soluppgång: ingen, solen stannar över %1° hela dagen; dess lägsta punkt kl. %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Soluppgång: ingen, solen stannar över %1° hela dagen; dess lägsta punkt kl. %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Solnedgång: ingen, solen stannar över %1° hela dagen; dess lägsta punkt kl. %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Solnedgång: ingen, solen stannar över %1° hela dagen; dess lägsta punkt kl. %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Soluppgång: ingen, solen stannar under %1° hela dagen; lokal middag kl. %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Soluppgång: ingen, solen stannar under %1° hela dagen; lokal middag kl. %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Solnedgång: ingen, solen stannar under %1° hela dagen; lokal middag kl. %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Solnedgång: ingen, solen stannar under %1° hela dagen; lokal middag kl. %2, %3.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <translation>Tiderna gäller %1°: soluppgång och solnedgång.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <translation>Tiderna gäller %1°: borgerlig gryning och skymning.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <translation>Tiderna gäller %1°: nautisk gryning och skymning.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <translation>Tiderna gäller %1°: astronomisk gryning och skymning.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <translation>Tiderna gäller %1°: slutet på morgonens och början på kvällens gyllene timme.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <translation>Tiderna gäller %1°: slutet på morgonens och början på kvällens blå timme.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <translation>Tiderna gäller %1°: solskivans mittpunkt vid horisonten, utan refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <translation>Tiderna gäller %1°: soluppgång och solnedgång sedda från %2 m över omgivande land eller hav.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <translation>Dagslängd %1 h %2 min vid %3°.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <translation>Tiderna gäller solskivans mittpunkt %1° över horisonten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <translation>Tiderna gäller solskivans mittpunkt %1° under horisonten.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+16"/>
        <source>%1 January %2</source>
        <translation>%1 januari %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 February %2</source>
        <translation>%1 februari %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 March %2</source>
        <translation>%1 mars %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 April %2</source>
        <translation>%1 april %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 May %2</source>
        <translation>%1 maj %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 June %2</source>
        <translation>%1 juni %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 July %2</source>
        <translation>%1 juli %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 August %2</source>
        <translation>%1 augusti %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 September %2</source>
        <translation>%1 september %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 October %2</source>
        <translation>%1 oktober %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 November %2</source>
        <translation>%1 november %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 December %2</source>
        <translation>%1 december %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Dag i månaden, avrundad till ett heltal, en halv till det jämna (20.5 blir 20, 21.5 blir 22). En dag efter månadens slut räknas vidare in i nästa månad (31 april blir 1 maj); dag 0 är sista dagen i föregående månad.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Månad, 1 till 12, avrundad som %1. Månad 13 är januari nästa år, månad 0 december året före.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>År, -32768 till 32767 (januari och februari från -32767), avrundat som %1. Gregoriansk kalender, även före 1582 (år 0 är 1 f.Kr.); före mars år 0 blir ett datum en dag för sent, utom från mars ett skottår (-4, -8, ..., inte -100) till februari efter det.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>Dagar från J2000.0 (1 januari 2000, 12:00 UT) till 0:00 UT på datumet. %1 skriver det utifrån %2, %3 och %4; ett tal som skrivs här ersätts.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Latitud i grader, -90 till 90, norr positiv (söder om ekvatorn negativ); decimaltecknet är &quot;.&quot;. Eller skriv en orts namn och välj den i listan: det fyller i %1, %2 och %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Longitud i grader, -180 till 180, öster positiv (väster om Greenwich negativ); decimaltecknet är &quot;.&quot;. Eller skriv en orts namn och välj den i listan: det fyller i %1, %2 och %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Tidszonens förskjutning i timmar, adderad till UT, öster positiv: 1 för UT+1, -5 för UT-5, 5.5 för UT+5:30; decimaltecknet är &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Höjden för solskivans mittpunkt i grader där solen går upp och ner: -0.833 för soluppgång och solnedgång, -6 för borgerlig, -12 för nautisk, -18 för astronomisk skymning; decimaltecknet är &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Lokal tid för soluppgången (UT + %1), trunkerad mot noll till minuten (-1:52 är 1 h 52 till 53 min före midnatt). Dagslängden är den för dagen som slutar med solnedgången som visas.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Lokal tid för solnedgången (UT + %1), trunkerad mot noll till minuten. Dagslängden är den för dagen som slutar med denna solnedgång.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Beräknar J2000-dagnumret, soluppgången och solnedgången från fälten. Tangenter: Enter i valfri ruta, eller %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Avslutar programmet. Tangent: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Soluppgång/Solnedgång</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>Längd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>Zon</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Soluppgång ungefär</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Solnedgång ungefär</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Beräkna</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 är större än det största talet, omkring 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 ligger utanför -32768 till 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>Talet är större än det största, omkring 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>Talet ligger utanför -32768 till 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <translation>Januari och februari år %1 räknas till året före, som ligger utanför -32768 till 32767.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <translation>År %1 är för sent för den julianska kalendern: år + 4716 måste hålla sig inom -32768 till 32767.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <translation>Månad %1 är för stor: månad + 1 måste hålla sig inom -32768 till 32767.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>Soluppgången och solnedgången som visas är från förra %1, inte från det som rutorna innehåller nu.</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>”%1”</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>”%1...”</translation>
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
        <translation>%1 (annan stavning)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 ort: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n ort; första: %1</numerusform>
            <numerusform>%n orter; första: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 av %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No place matches.</source>
        <translation>Ingen ort matchar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>Ortslistan kunde inte läsas.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>Ortslistan kunde inte läsas: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 finns inte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kan inte läsas (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 är inte en vanlig fil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 är avkortad: %2 av %3 byte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 är skadad (avsnitt %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 ändrades medan den användes</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 är inte ett ortsindex</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 är ett ortsindex för en annan version av programmet</translation>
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
        <translation>%1 nästa dag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on the previous day</source>
        <translation>%1 föregående dag</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, %n days later</source>
        <translation>
            <numerusform>%1, %n dag senare</numerusform>
            <numerusform>%1, %n dagar senare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %n days earlier</source>
        <translation>
            <numerusform>%1, %n dag tidigare</numerusform>
            <numerusform>%1, %n dagar tidigare</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Solen stannar över %1° hela dagen: ingen soluppgång. Tiden som visas är solens lägsta punkt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <translation>Solen stannar över %1° hela dagen: ingen solnedgång. Tiden som visas är solens lägsta punkt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <translation>Solen stannar under %1° hela dagen: ingen soluppgång. Tiden som visas är lokal middag.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <translation>Solen stannar under %1° hela dagen: ingen solnedgång. Tiden som visas är lokal middag.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <translation>Den %1, det inskrivna datumet, är soluppgången kl. %2 (modellens soluppgång för UT-datumet %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <translation>Den %1, det inskrivna datumet, är solnedgången kl. %2 (modellens solnedgång för UT-datumet %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <translation>Den %1, det inskrivna datumet, stannar solen över %2° hela dagen: ingen soluppgång; dess lägsta punkt är kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <translation>Den %1, det inskrivna datumet, stannar solen över %2° hela dagen: ingen solnedgång; dess lägsta punkt är kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <translation>Den %1, det inskrivna datumet, stannar solen under %2° hela dagen: ingen soluppgång; lokal middag är kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <translation>Den %1, det inskrivna datumet, stannar solen under %2° hela dagen: ingen solnedgång; lokal middag är kl. %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <translation>Vid %1°: soluppgång, solskivans övre kant vid horisonten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <translation>Vid %1°: solnedgång, solskivans övre kant vid horisonten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <translation>Vid %1°: borgerlig gryning, där borgerlig skymning och morgonens blå timme börjar.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+22"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <translation>Vid %1°: slutet på den borgerliga skymningen och kvällens blå timme.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <translation>Vid %1°: nautisk gryning, där nautisk skymning börjar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <translation>Vid %1°: slutet på den nautiska skymningen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <translation>Vid %1°: astronomisk gryning, där natten slutar och astronomisk skymning börjar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <translation>Vid %1°: slutet på den astronomiska skymningen, där natten börjar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <translation>Vid %1°: slutet på morgonens gyllene timme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <translation>Vid %1°: början på kvällens gyllene timme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <translation>Vid %1°: slutet på morgonens blå timme och början på den gyllene timmen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <translation>Vid %1°: slutet på kvällens gyllene timme och början på den blå timmen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <translation>Vid %1°: solskivans mittpunkt vid horisonten när solen går upp, utan refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <translation>Vid %1°: solskivans mittpunkt vid horisonten när solen går ner, utan refraktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <translation>Vid %1°: soluppgång sedd från %2 m över omgivande land eller hav.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <translation>Vid %1°: solnedgång sedd från %2 m över omgivande land eller hav.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <translation>Vid %1°: solskivans mittpunkt %2° under horisonten, på väg upp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <translation>Vid %1°: solskivans mittpunkt %2° under horisonten, på väg ner.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <translation>Vid %1°: solskivans mittpunkt %2° över horisonten, på väg upp.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <translation>Vid %1°: solskivans mittpunkt %2° över horisonten, på väg ner.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <translation>Soluppgång vid %1° för det inskrivna datumet: kl. %2 den %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <translation>Solnedgång vid %1° för det inskrivna datumet: kl. %2 den %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Ingen soluppgång vid %1° för det inskrivna datumet: solen stannar över den höjden hela dagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>Ingen solnedgång vid %1° för det inskrivna datumet: solen stannar över den höjden hela dagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Ingen soluppgång vid %1° för det inskrivna datumet: solen stannar under den höjden hela dagen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>Ingen solnedgång vid %1° för det inskrivna datumet: solen stannar under den höjden hela dagen.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>Nästa soluppgång vid %1° är den %2, kl. %3; den föregående var den %4, kl. %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>Nästa solnedgång vid %1° är den %2, kl. %3; den föregående var den %4, kl. %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Det finns ingen soluppgång vid %1° under året efter; den föregående var den %2, kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>Det finns ingen solnedgång vid %1° under året efter; den föregående var den %2, kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <translation>Det finns ingen soluppgång vid %1° under året före eller året efter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <translation>Det finns ingen solnedgång vid %1° under året före eller året efter.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <translation>%5 %1 är inte förskjutningen för %2: dess tidszon, %3, ger %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <translation>%6 %1 är inte förskjutningen för %2 den %3: dess tidszon, %4, ger %6 %5.</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <translation>Nästa soluppgång vid %1° är den %2, kl. %3; det fanns ingen under året före.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <translation>Nästa solnedgång vid %1° är den %2, kl. %3; det fanns ingen under året före.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <translation>Fältet %1 är tomt och lästes som 0, sista dagen i föregående månad.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <translation>Fältet %1 är tomt och lästes som 0, december året före.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <translation>Fältet %1 är tomt och lästes som 0, 1 f.Kr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <translation>Fältet %1 är tomt och lästes som 0, ekvatorn.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <translation>Fältet %1 är tomt och lästes som 0, Greenwichmeridianen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <translation>Fältet %1 är tomt och lästes som 0, UT.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <translation>Fältet %1 är tomt och lästes som 0, solskivans mittpunkt vid horisonten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0.</source>
        <translation>Fältet %1 är tomt och lästes som 0.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Enligt denna modell infaller två soluppgångar den %1, det inskrivna datumet: kl. %2 och kl. %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Enligt denna modell infaller två solnedgångar den %1, det inskrivna datumet: kl. %2 och kl. %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <translation>Enligt denna modell infaller ingen soluppgång den %1, det inskrivna datumet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <translation>Enligt denna modell infaller ingen solnedgång den %1, det inskrivna datumet.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <translation>%1 %2 är inte ett tal och lästes som 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 är inte ett tal och lästes som 0; för att använda en ort, välj den i listan med Nedåtpil och Enter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 är inte ett tal och lästes som 0; för att använda en namngiven höjd, välj den i listan med Nedåtpil och Enter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <translation>%1 %2 är inte ett tal och lästes som 0; decimaltecknet är &quot;.&quot;, oavsett skrivbordets språk.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <translation>%1 %2 lästes som %3: decimaltecknet är &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <translation>%1 %2 lästes som %3, talet som det börjar med.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day length %1 h %2 min at %3°</source>
        <translation>Dagslängd %1 h %2 min vid %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+38"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <translation>Före %1, när uppgifterna för datorns tidszon, %2, börjar, gick klockorna efter lokal medeltid: varje orts longitud / 15.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <translation>Den %1 är datorns tidszon, %2, %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <translation>Den %1 är datorns tidszon, %2, %3 (normaltid): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <translation>Den %1 är datorns tidszon, %2, %3 (sommartid): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <translation>Den %1 är datorns tidszon, %2, %3 (klockan tillbakaställd): %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>Den %1 är tidszonen för %2, %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>Den %1 är tidszonen för %2, %3, %4 (normaltid): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>Den %1 är tidszonen för %2, %3, %4 (sommartid): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>Den %1 är tidszonen för %2, %3, %4 (klockan tillbakaställd): %6 %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>Det inskrivna datumet ligger utanför åren -32768 till 32767, så %6 fick dagens förskjutning: den %1 är tidszonen för %2, %3, %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>Det inskrivna datumet ligger utanför åren -32768 till 32767, så %6 fick dagens förskjutning: den %1 är tidszonen för %2, %3, %4 (normaltid): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>Det inskrivna datumet ligger utanför åren -32768 till 32767, så %6 fick dagens förskjutning: den %1 är tidszonen för %2, %3, %4 (sommartid): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>Det inskrivna datumet ligger utanför åren -32768 till 32767, så %6 fick dagens förskjutning: den %1 är tidszonen för %2, %3, %4 (klockan tillbakaställd): %6 %5.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <translation>Före %1, när uppgifterna för tidszonen för %2, %3, börjar, gick klockorna efter lokal medeltid: %5 är ortens longitud / 15, %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <translation>Datorns tidszon, %1, förstås inte: den är varken namnet på en zon eller en tidszonsregel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <translation>Datorns tidszon, %1, förstås inte: %2 är en mapp med zoner, inte en zon.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <translation>Zondata kunde inte läsas: %2 finns inte (datorns tidszon, %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <translation>Zondata kunde inte läsas: %2 kan inte öppnas eller läsas (datorns tidszon, %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <translation>Datorns tidszon, %1, förstås inte: %2 är för stor för att vara en zonfil.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <translation>Datorns tidszon, %1, förstås inte: %2 är inte en zonfil som programmet kan läsa.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <translation>Tidszonen för %1, %2, förstås inte: den är varken namnet på en zon eller en tidszonsregel. %4 lämnades som den var.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <translation>Tidszonen för %1, %2, förstås inte: %3 är en mapp med zoner, inte en zon. %4 lämnades som den var.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <translation>Zondata kunde inte läsas: %3 finns inte, så %4 lämnades som den var för %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <translation>Zondata kunde inte läsas: %3 kan inte öppnas eller läsas, så %4 lämnades som den var för %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <translation>Tidszonen för %1, %2, förstås inte: %3 är för stor för att vara en zonfil. %4 lämnades som den var.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <translation>Tidszonen för %1, %2, förstås inte: %3 är inte en zonfil som programmet kan läsa. %4 lämnades som den var.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
