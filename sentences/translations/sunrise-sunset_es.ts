<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+16"/>
        <source>Sunrise and sunset %1</source>
        <translation>Salida y puesta del sol %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Civil twilight %1</source>
        <translation>Crepúsculo civil %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nautical twilight %1</source>
        <translation>Crepúsculo náutico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical twilight %1</source>
        <translation>Crepúsculo astronómico %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Golden hour %1</source>
        <translation>Hora dorada %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour %1</source>
        <translation>Hora azul %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blue hour, dark end %1</source>
        <translation>Hora azul, extremo oscuro %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <translation>Centro del Sol en el horizonte %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <translation>Salida y puesta del sol vistas desde %2 m de altura %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>1 altitude: %1</source>
        <translation>1 altura: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%n altitudes; first %1</source>
        <translation>
            <numerusform>%n altura; primera: %1</numerusform>
            <numerusform>%n alturas; primera: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Ninguna altura coincide.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+96"/>
        <source>Sunrise is at approximately %1.</source>
        <translation>El sol sale aproximadamente a las %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <translation>El sol sale aproximadamente a las %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1.</source>
        <translation>El sol se pone aproximadamente a las %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset is at approximately %1, %2.</source>
        <translation>El sol se pone aproximadamente a las %1, %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Salida del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Salida del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <translation>Puesta del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <translation>Puesta del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Salida del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Salida del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <translation>Puesta del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <translation>Puesta del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2, %3.</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <translation>Las horas son para %1°: salida y puesta del sol.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <translation>Las horas son para %1°: alba y ocaso civiles.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <translation>Las horas son para %1°: alba y ocaso náuticos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <translation>Las horas son para %1°: alba y ocaso astronómicos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <translation>Las horas son para %1°: el final de la hora dorada de la mañana y el comienzo de la de la tarde.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <translation>Las horas son para %1°: el final de la hora azul de la mañana y el comienzo de la de la tarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <translation>Las horas son para %1°: el centro del Sol en el horizonte, sin refracción.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <translation>Las horas son para %1°: salida y puesta del sol vistas desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <translation>Duración del día %1 h %2 min a %3°.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <translation>Las horas son para el centro del Sol %1° por encima del horizonte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <translation>Las horas son para el centro del Sol %1° por debajo del horizonte.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+16"/>
        <source>%1 January %2</source>
        <translation>%1 de enero de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 February %2</source>
        <translation>%1 de febrero de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 March %2</source>
        <translation>%1 de marzo de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 April %2</source>
        <translation>%1 de abril de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 May %2</source>
        <translation>%1 de mayo de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 June %2</source>
        <translation>%1 de junio de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 July %2</source>
        <translation>%1 de julio de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 August %2</source>
        <translation>%1 de agosto de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 September %2</source>
        <translation>%1 de septiembre de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 October %2</source>
        <translation>%1 de octubre de %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 November %2</source>
        <translation>%1 de noviembre de %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 December %2</source>
        <translation>%1 de diciembre de %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Día del mes, redondeado a un número entero, las mitades hacia el número par (20.5 da 20, 21.5 da 22). Un día después del fin del mes sigue contando en el mes siguiente (el día 31 de abril es el 1 de mayo); el día 0 es el último día del mes anterior.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Mes, de 1 a 12, redondeado como %1. El mes 13 es enero del año siguiente; el mes 0, diciembre del año anterior.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Año, de -32768 a 32767 (enero y febrero desde -32767), redondeado como %1. Calendario gregoriano, también antes de 1582 (el año 0 es el 1 a. C.); antes de marzo del año 0 una fecha sale un día tarde, salvo desde marzo de un año bisiesto (-4, -8, ..., no -100) hasta el febrero siguiente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>Días desde J2000.0 (1 de enero de 2000, 12:00 UT) hasta las 0:00 UT de la fecha. %1 lo escribe a partir de %2, %3 y %4; un número escrito aquí se reemplaza.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Latitud en grados, de -90 a 90, positiva al norte (negativa al sur del ecuador); el separador decimal es «.». O escriba el nombre de un lugar y elíjalo de la lista: eso rellena %1, %2 y %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Longitud en grados, de -180 a 180, positiva al este (negativa al oeste de Greenwich); el separador decimal es «.». O escriba el nombre de un lugar y elíjalo de la lista: eso rellena %1, %2 y %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Diferencia horaria en horas, sumada a UT, positiva al este: 1 para UT+1, -5 para UT-5, 5.5 para UT+5:30; el separador decimal es «.».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Altura del centro del Sol en grados a la que sale y se pone: -0.833 para la salida y la puesta del sol, -6 para el crepúsculo civil, -12 para el náutico, -18 para el astronómico; el separador decimal es «.».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Hora local de la salida del sol (UT + %1), truncada hacia cero al minuto (-1:52 es de 1 h 52 a 53 min antes de la medianoche). La duración del día es la del día que termina con la puesta mostrada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Hora local de la puesta del sol (UT + %1), truncada hacia cero al minuto. La duración del día es la del día que termina con esta puesta.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Calcula el número de día J2000, la salida y la puesta del sol a partir de los campos. Teclas: Intro en cualquier campo, o %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Termina el programa. Tecla: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Salida/Puesta del sol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Año</translation>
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
        <translation>Lon.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Altura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Salida del sol aprox.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Puesta del sol aprox.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>T&amp;erminar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 supera el número más grande, aproximadamente 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 está fuera de -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>El número supera el más grande, aproximadamente 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>El número está fuera de -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <translation>Enero y febrero del año %1 cuentan en el año anterior, que está fuera de -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <translation>El año %1 es demasiado tardío para el calendario juliano: año + 4716 debe quedar entre -32768 y 32767.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <translation>El mes %1 es demasiado grande: mes + 1 debe quedar entre -32768 y 32767.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>La salida y la puesta del sol mostradas son del anterior «%1», no de lo que contienen ahora los campos.</translation>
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
        <location filename="../place_lines.cpp" line="+20"/>
        <source>%1, %2</source>
        <comment>a place&apos;s name, then its region, country, zone</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (spelled differently)</source>
        <comment>a place&apos;s line, where the place&apos;s name is one letter away from what was typed</comment>
        <translation>%1 (escrito de otra forma)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 lugar: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n lugar; primero: %1</numerusform>
            <numerusform>%n lugares; primero: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No place matches.</source>
        <translation>Ningún lugar coincide.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>No se pudo leer la lista de lugares.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>No se pudo leer la lista de lugares: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 no se puede leer (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 está incompleto: %2 de %3 bytes</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 está dañado (sección %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 cambió mientras se usaba</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 no es un índice de lugares</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 es un índice de lugares de otra versión del programa</translation>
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
        <translation>%1 del día siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 on the previous day</source>
        <translation>%1 del día anterior</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1, %n days later</source>
        <translation>
            <numerusform>%1, %n día después</numerusform>
            <numerusform>%1, %n días después</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%1, %n days earlier</source>
        <translation>
            <numerusform>%1, %n día antes</numerusform>
            <numerusform>%1, %n días antes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <translation>El Sol permanece por encima de %1° todo el día: no hay salida. La hora mostrada es su punto más bajo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <translation>El Sol permanece por encima de %1° todo el día: no hay puesta. La hora mostrada es su punto más bajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <translation>El Sol permanece por debajo de %1° todo el día: no hay salida. La hora mostrada es el mediodía local.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <translation>El Sol permanece por debajo de %1° todo el día: no hay puesta. La hora mostrada es el mediodía local.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <translation>El %1, la fecha escrita, la salida del sol es a las %2 (la salida del modelo para la fecha UT %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <translation>El %1, la fecha escrita, la puesta del sol es a las %2 (la puesta del modelo para la fecha UT %3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <translation>El %1, la fecha escrita, el Sol permanece por encima de %2° todo el día: no hay salida; su punto más bajo es a las %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <translation>El %1, la fecha escrita, el Sol permanece por encima de %2° todo el día: no hay puesta; su punto más bajo es a las %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <translation>El %1, la fecha escrita, el Sol permanece por debajo de %2° todo el día: no hay salida; el mediodía local es a las %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <translation>El %1, la fecha escrita, el Sol permanece por debajo de %2° todo el día: no hay puesta; el mediodía local es a las %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <translation>A %1°: salida del sol, el borde superior del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <translation>A %1°: puesta del sol, el borde superior del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+22"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <translation>A %1°: alba civil, donde empiezan el crepúsculo civil y la hora azul de la mañana.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+22"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <translation>A %1°: ocaso civil, donde terminan el crepúsculo civil y la hora azul de la tarde.</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <translation>A %1°: alba náutica, donde empieza el crepúsculo náutico.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <translation>A %1°: ocaso náutico, donde termina el crepúsculo náutico.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <translation>A %1°: alba astronómica, donde termina la noche y empieza el crepúsculo astronómico.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <translation>A %1°: ocaso astronómico, donde termina el crepúsculo astronómico y empieza la noche.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <translation>A %1°: el final de la hora dorada de la mañana.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <translation>A %1°: el comienzo de la hora dorada de la tarde.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <translation>A %1°: el final de la hora azul de la mañana y el comienzo de la hora dorada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <translation>A %1°: el final de la hora dorada de la tarde y el comienzo de la hora azul.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <translation>A %1°: el centro del Sol en el horizonte al salir, sin refracción.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <translation>A %1°: el centro del Sol en el horizonte al ponerse, sin refracción.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <translation>A %1°: salida del sol vista desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <translation>A %1°: puesta del sol vista desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <translation>A %1°: el centro del Sol %2° por debajo del horizonte, subiendo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <translation>A %1°: el centro del Sol %2° por debajo del horizonte, bajando.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <translation>A %1°: el centro del Sol %2° por encima del horizonte, subiendo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <translation>A %1°: el centro del Sol %2° por encima del horizonte, bajando.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <translation>Salida del sol a %1° para la fecha escrita: a las %2 del %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <translation>Puesta del sol a %1° para la fecha escrita: a las %2 del %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>No hay salida del sol a %1° para la fecha escrita: el Sol permanece por encima todo el día.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <translation>No hay puesta del sol a %1° para la fecha escrita: el Sol permanece por encima todo el día.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>No hay salida del sol a %1° para la fecha escrita: el Sol permanece por debajo todo el día.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <translation>No hay puesta del sol a %1° para la fecha escrita: el Sol permanece por debajo todo el día.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>La próxima salida del sol a %1° es el %2, %3; la anterior fue el %4, %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <translation>La próxima puesta del sol a %1° es el %2, %3; la anterior fue el %4, %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>No hay salida del sol a %1° en el año siguiente; la anterior fue el %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <translation>No hay puesta del sol a %1° en el año siguiente; la anterior fue el %2, %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <translation>No hay salida del sol a %1° ni en el año anterior ni en el siguiente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <translation>No hay puesta del sol a %1° ni en el año anterior ni en el siguiente.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <translation>%5 %1 no es la diferencia horaria de %2: su zona horaria, %3, da %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <translation>%6 %1 no es la diferencia horaria de %2 el %3: su zona horaria, %4, da %6 %5.</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <translation>La próxima salida del sol a %1° es el %2, %3; no hubo ninguna en el año anterior.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <translation>La próxima puesta del sol a %1° es el %2, %3; no hubo ninguna en el año anterior.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <translation>%1 está vacío y se leyó como 0, el último día del mes anterior.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <translation>%1 está vacío y se leyó como 0, diciembre del año anterior.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <translation>%1 está vacío y se leyó como 0, el 1 a. C.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <translation>%1 está vacío y se leyó como 0, el ecuador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <translation>%1 está vacío y se leyó como 0, el meridiano de Greenwich.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <translation>%1 está vacío y se leyó como 0, UT.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <translation>%1 está vacío y se leyó como 0, el centro del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0.</source>
        <translation>%1 está vacío y se leyó como 0.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Según este modelo, caen dos salidas del sol el %1, la fecha escrita: a las %2 y a las %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <translation>Según este modelo, caen dos puestas del sol el %1, la fecha escrita: a las %2 y a las %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <translation>Según este modelo, no cae ninguna salida del sol el %1, la fecha escrita.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <translation>Según este modelo, no cae ninguna puesta del sol el %1, la fecha escrita.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <translation>%1 %2 no es un número y se leyó como 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 no es un número y se leyó como 0; para usar un lugar, elíjalo de la lista con Abajo e Intro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <translation>%1 %2 no es un número y se leyó como 0; para usar una altura con nombre, elíjala de la lista con Abajo e Intro.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <translation>%1 %2 no es un número y se leyó como 0; el separador decimal es «.», sea cual sea el idioma del escritorio.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <translation>%1 %2 se leyó como %3: el separador decimal es «.».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <translation>%1 %2 se leyó como %3, el número con el que empieza.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Day length %1 h %2 min at %3°</source>
        <translation>Duración del día %1 h %2 min a %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+38"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <translation>Antes de %1, año en que empiezan los registros de la zona horaria de este equipo, %2, los relojes seguían la hora media local: la longitud / 15 de cada lugar.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <translation>El %1, la zona horaria de este equipo, %2, es %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (hora estándar): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (horario de verano): %5 %4.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (relojes atrasados): %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>El %1, la zona horaria de %2, %3, es %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>El %1, la zona horaria de %2, %3, es %4 (hora estándar): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>El %1, la zona horaria de %2, %3, es %4 (horario de verano): %6 %5.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>El %1, la zona horaria de %2, %3, es %4 (relojes atrasados): %6 %5.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (hora estándar): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (horario de verano): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (relojes atrasados): %6 %5.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <translation>Antes de %1, año en que empiezan los registros de la zona horaria de %2, %3, los relojes seguían la hora media local: %5 es la longitud del lugar / 15, %4.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <translation>La zona horaria de este equipo, %1, no se entiende: no es ni el nombre de una zona ni una regla de zona horaria.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 es una carpeta de zonas, no una zona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <translation>No se pudieron leer los datos de zonas: %2 no existe (zona horaria de este equipo: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <translation>No se pudieron leer los datos de zonas: %2 no se puede abrir o leer (zona horaria de este equipo: %1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 es demasiado grande para ser un archivo de zona.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 no es un archivo de zona que este programa lea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <translation>La zona horaria de %1, %2, no se entiende: no es ni el nombre de una zona ni una regla de zona horaria. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <translation>La zona horaria de %1, %2, no se entiende: %3 es una carpeta de zonas, no una zona. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <translation>No se pudieron leer los datos de zonas: %3 no existe, así que %4 se dejó como estaba para %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <translation>No se pudieron leer los datos de zonas: %3 no se puede abrir o leer, así que %4 se dejó como estaba para %1 (%2).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <translation>La zona horaria de %1, %2, no se entiende: %3 es demasiado grande para ser un archivo de zona. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <translation>La zona horaria de %1, %2, no se entiende: %3 no es un archivo de zona que este programa lea. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
