<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+17"/>
        <source>Sunrise and sunset %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Salida y puesta del sol %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Civil twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Crepúsculo civil %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nautical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-12&quot;)</extracomment>
        <translation>Crepúsculo náutico %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astronomical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-18&quot;)</extracomment>
        <translation>Crepúsculo astronómico %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Golden hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;6&quot;)</extracomment>
        <translation>Hora dorada %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-4&quot;)</extracomment>
        <translation>Hora azul %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour, dark end %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Hora azul, extremo oscuro %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;0&quot;)</extracomment>
        <translation>Centro del Sol en el horizonte %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-1.8480&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Salida y puesta del sol vistas desde %2 m de altura %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 altitude: %1</source>
        <extracomment>%1 the line of the one altitude listed (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>1 altura: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n altitudes; first %1</source>
        <extracomment>%n the number of altitudes listed (2 to 8); %1 the first one&apos;s line (&quot;Civil twilight -6&quot;)</extracomment>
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
    <message>
        <location line="+36"/>
        <source>Back to the text typed, %1; no altitude highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in Alt, quotation marks included (&quot;civ&quot;)</extracomment>
        <translation>De vuelta al texto escrito, %1; ninguna altura resaltada.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Altitude list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of altitudes under Alt</extracomment>
        <translation>Lista de alturas cerrada.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+116"/>
        <source>Sunrise is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;04:07&quot;)</extracomment>
        <translation>El sol sale aproximadamente a las %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>El sol sale aproximadamente a las %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;19:50&quot;)</extracomment>
        <translation>El sol se pone aproximadamente a las %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>El sol se pone aproximadamente a las %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Salida del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Salida del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Puesta del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Puesta del sol: ninguna, el Sol permanece por encima de %1° todo el día; su punto más bajo a las %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Salida del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Salida del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Puesta del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Puesta del sol: ninguna, el Sol permanece por debajo de %1° todo el día; mediodía local a las %2, %3.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Las horas son para %1°: salida y puesta del sol.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>Las horas son para %1°: alba y ocaso civiles.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>Las horas son para %1°: alba y ocaso náuticos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>Las horas son para %1°: alba y ocaso astronómicos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>Las horas son para %1°: el final de la hora dorada de la mañana y el comienzo de la de la tarde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>Las horas son para %1°: el final de la hora azul de la mañana y el comienzo de la de la tarde.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>Las horas son para %1°: el centro del Sol en el horizonte, sin refracción.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Las horas son para %1°: salida y puesta del sol vistas desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+335"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Duración del día %1 h %2 min a %3°.</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;)</extracomment>
        <translation>Las horas son para el centro del Sol %1° por encima del horizonte.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <extracomment>%1 the altitude in degrees without its sign (&quot;6.85&quot; for -6.85)</extracomment>
        <translation>Las horas son para el centro del Sol %1° por debajo del horizonte.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+17"/>
        <source>%1 January %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de enero de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 February %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de febrero de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 March %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de marzo de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 April %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de abril de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 May %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de mayo de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 June %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de junio de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 July %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de julio de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 August %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de agosto de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 September %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de septiembre de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 October %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de octubre de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 November %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 de noviembre de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 December %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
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
        <location line="+3"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;-32768&quot;)</extracomment>
        <translation>Enero y febrero del año %1 cuentan en el año anterior, que está fuera de -32768 a 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;28052&quot;)</extracomment>
        <translation>El año %1 es demasiado tardío para el calendario juliano: año + 4716 debe quedar entre -32768 y 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <extracomment>%1 the month of the date (&quot;32767&quot;)</extracomment>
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
        <location filename="../place_lines.cpp" line="+22"/>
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
    <message numerus="yes">
        <location line="+14"/>
        <source>%n places; first %1; %2 shown, type more to narrow</source>
        <comment>the places that match, the first of them, the rows the list shows</comment>
        <extracomment>Said as the list opens when more places match than it shows. %n the places that match (always more than %2); %1 the first place&apos;s line (&quot;Rio de Janeiro, Brazil&quot;); %2 the rows the list shows (&quot;20&quot;)</extracomment>
        <translation>
            <numerusform>%n lugar; primero: %1; %2 en la lista, escriba más para acotar</numerusform>
            <numerusform>%n lugares; primero: %1; %2 en la lista, escriba más para acotar</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to the text typed, %1; no place highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in the box, quotation marks included (&quot;Ri&quot;)</extracomment>
        <translation>De vuelta al texto escrito, %1; ningún lugar resaltado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Place list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of places under the box</extracomment>
        <translation>Lista de lugares cerrada.</translation>
    </message>
    <message>
        <location line="+5"/>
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
        <location line="+12"/>
        <source>%1 cannot be read: no thread could be started to read it (%2)</source>
        <extracomment>%1 the place index&apos;s path; %2 the system&apos;s reason, as it gives it (&quot;Resource temporarily unavailable&quot;)</extracomment>
        <translation>%1 no se puede leer: no se pudo iniciar ningún hilo para leerlo (%2)</translation>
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
        <translation>%1 del día siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on the previous day</source>
        <extracomment>%1 a clock time on the day before the date typed (&quot;22:07&quot;)</extracomment>
        <translation>%1 del día anterior</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days later</source>
        <extracomment>%1 a clock time (&quot;03:10&quot;); %n the days after the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n día después</numerusform>
            <numerusform>%1, %n días después</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days earlier</source>
        <extracomment>%1 a clock time (&quot;21:50&quot;); %n the days before the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n día antes</numerusform>
            <numerusform>%1, %n días antes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>El Sol permanece por encima de %1° todo el día: no hay salida. La hora mostrada es su punto más bajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>El Sol permanece por encima de %1° todo el día: no hay puesta. La hora mostrada es su punto más bajo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>El Sol permanece por debajo de %1° todo el día: no hay salida. La hora mostrada es el mediodía local.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>El Sol permanece por debajo de %1° todo el día: no hay puesta. La hora mostrada es el mediodía local.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;06:48&quot;); %3 the UT date (&quot;24 December 2026&quot;)</extracomment>
        <translation>El %1, la fecha escrita, la salida del sol es a las %2 (la salida del modelo para la fecha UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;16:50&quot;); %3 the UT date (&quot;26 December 2026&quot;)</extracomment>
        <translation>El %1, la fecha escrita, la puesta del sol es a las %2 (la puesta del modelo para la fecha UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>El %1, la fecha escrita, el Sol permanece por encima de %2° todo el día: no hay salida; su punto más bajo es a las %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>El %1, la fecha escrita, el Sol permanece por encima de %2° todo el día: no hay puesta; su punto más bajo es a las %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>El %1, la fecha escrita, el Sol permanece por debajo de %2° todo el día: no hay salida; el mediodía local es a las %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>El %1, la fecha escrita, el Sol permanece por debajo de %2° todo el día: no hay puesta; el mediodía local es a las %3.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>A %1°: salida del sol, el borde superior del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>A %1°: puesta del sol, el borde superior del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>A %1°: alba civil, donde empiezan el crepúsculo civil y la hora azul de la mañana.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+32"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>A %1°: ocaso civil, donde terminan el crepúsculo civil y la hora azul de la tarde.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>A %1°: alba náutica, donde empieza el crepúsculo náutico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>A %1°: ocaso náutico, donde termina el crepúsculo náutico.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>A %1°: alba astronómica, donde termina la noche y empieza el crepúsculo astronómico.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>A %1°: ocaso astronómico, donde termina el crepúsculo astronómico y empieza la noche.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>A %1°: el final de la hora dorada de la mañana.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>A %1°: el comienzo de la hora dorada de la tarde.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>A %1°: el final de la hora azul de la mañana y el comienzo de la hora dorada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>A %1°: el final de la hora dorada de la tarde y el comienzo de la hora azul.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>A %1°: el centro del Sol en el horizonte al salir, sin refracción.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>A %1°: el centro del Sol en el horizonte al ponerse, sin refracción.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>A %1°: salida del sol vista desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>A %1°: puesta del sol vista desde %2 m sobre la tierra o el mar circundantes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>A %1°: el centro del Sol %2° por debajo del horizonte, subiendo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>A %1°: el centro del Sol %2° por debajo del horizonte, bajando.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>A %1°: el centro del Sol %2° por encima del horizonte, subiendo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>A %1°: el centro del Sol %2° por encima del horizonte, bajando.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;); %2 a local time (&quot;04:50&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Salida del sol a %1° para la fecha escrita: a las %2 del %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;); %2 a local time (&quot;19:07&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Puesta del sol a %1° para la fecha escrita: a las %2 del %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay salida del sol a %1° para la fecha escrita: el Sol permanece por encima todo el día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay puesta del sol a %1° para la fecha escrita: el Sol permanece por encima todo el día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay salida del sol a %1° para la fecha escrita: el Sol permanece por debajo todo el día.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay puesta del sol a %1° para la fecha escrita: el Sol permanece por debajo todo el día.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunrise (&quot;28 July 2000&quot;, &quot;00:41&quot;); %4 %5 those of the previous one (&quot;16 May 2000&quot;, &quot;00:11&quot;)</extracomment>
        <translation>La próxima salida del sol a %1° es el %2, %3; la anterior fue el %4, %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunset (&quot;28 July 2000&quot;, &quot;23:16&quot;); %4 %5 those of the previous one (&quot;15 May 2000&quot;, &quot;23:39&quot;)</extracomment>
        <translation>La próxima puesta del sol a %1° es el %2, %3; la anterior fue el %4, %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunrise&apos;s date and time (&quot;24 November 2000&quot;, &quot;11:14&quot;)</extracomment>
        <translation>No hay salida del sol a %1° en el año siguiente; la anterior fue el %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunset&apos;s date and time (&quot;24 November 2000&quot;, &quot;12:17&quot;)</extracomment>
        <translation>No hay puesta del sol a %1° en el año siguiente; la anterior fue el %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay salida del sol a %1° ni en el año anterior ni en el siguiente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>No hay puesta del sol a %1° ni en el año anterior ni en el siguiente.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the zone&apos;s offset in hours (&quot;9.5&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%5 %1 no es la diferencia horaria de %2: su zona horaria, %3, da %5 %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 a date (&quot;15 January 2025&quot;); %4 its zone (&quot;Australia/Adelaide&quot;); %5 its offset in hours (&quot;10.5&quot;)</extracomment>
        <translation>%6 %1 no es la diferencia horaria de %2 el %3: su zona horaria, %4, da %6 %5.</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunrise&apos;s date and time (&quot;15 January 2027&quot;, &quot;11:30&quot;)</extracomment>
        <translation>La próxima salida del sol a %1° es el %2, %3; no hubo ninguna en el año anterior.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunset&apos;s date and time (&quot;15 January 2027&quot;, &quot;12:16&quot;)</extracomment>
        <translation>La próxima puesta del sol a %1° es el %2, %3; no hubo ninguna en el año anterior.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <extracomment>%1 the caption of the Day box (&quot;Day&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, el último día del mes anterior.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <extracomment>%1 the caption of the Month box (&quot;Month&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, diciembre del año anterior.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <extracomment>%1 the caption of the Year box (&quot;Year&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, el 1 a. C.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <extracomment>%1 the caption of the Lat box (&quot;Lat&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, el ecuador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <extracomment>%1 the caption of the Lon box (&quot;Lon&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, el meridiano de Greenwich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <extracomment>%1 the caption of the TZone box (&quot;TZone&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, UT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0, el centro del Sol en el horizonte.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;)</extracomment>
        <translation>%1 está vacío y se leyó como 0.</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Según este modelo, caen dos salidas del sol el %1, la fecha escrita: a las %2 y a las %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Según este modelo, caen dos puestas del sol el %1, la fecha escrita: a las %2 y a las %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Según este modelo, no cae ninguna salida del sol el %1, la fecha escrita.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Según este modelo, no cae ninguna puesta del sol el %1, la fecha escrita.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;x1&quot;)</extracomment>
        <translation>%1 %2 no es un número y se leyó como 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Lat or Lon box (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;london&quot;)</extracomment>
        <translation>%1 %2 no es un número y se leyó como 0; para usar un lugar, elíjalo de la lista con Abajo e Intro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;); %2 its text, quotation marks included (&quot;civil&quot;)</extracomment>
        <translation>%1 %2 no es un número y se leyó como 0; para usar una altura con nombre, elíjala de la lista con Abajo e Intro.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <extracomment>%1 a box&apos;s caption (&quot;TZone&quot;); %2 its text, quotation marks included (&quot;0,5&quot;)</extracomment>
        <translation>%1 %2 no es un número y se leyó como 0; el separador decimal es «.», sea cual sea el idioma del escritorio.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;52,2163&quot;); %3 the number read from it (&quot;52&quot;)</extracomment>
        <translation>%1 %2 se leyó como %3: el separador decimal es «.».</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;12abc&quot;); %3 the number read from it (&quot;12&quot;)</extracomment>
        <translation>%1 %2 se leyó como %3, el número con el que empieza.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Day length %1 h %2 min at %3°</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Duración del día %1 h %2 min a %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+66"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1893&quot;); %2 the zone (&quot;Europe/Berlin&quot;)</extracomment>
        <translation>Antes de %1, año en que empiezan los registros de la zona horaria de este equipo, %2, los relojes seguían la hora media local: la longitud / 15 de cada lugar.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <extracomment>%1 a date (&quot;21 April 1999&quot;); %2 the zone (&quot;Etc/UTC&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>El %1, la zona horaria de este equipo, %2, es %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 December 1999&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+1&quot;); %4 the offset in hours as TZone takes it (&quot;1&quot;); %5 the caption of the TZone box</extracomment>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (hora estándar): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 June 2000&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+2&quot;); %4 the offset in hours as TZone takes it (&quot;2&quot;); %5 the caption of the TZone box</extracomment>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (horario de verano): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 January 2024&quot;); %2 the zone (&quot;Europe/Dublin&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>El %1, la zona horaria de este equipo, %2, es %3 (relojes atrasados): %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone (&quot;Asia/Kolkata&quot;); %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>El %1, la zona horaria de %2, %3, es %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the offset (&quot;UT+9:30&quot;); %5 it in hours as TZone takes it (&quot;9.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>El %1, la zona horaria de %2, %3, es %4 (hora estándar): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>El %1, la zona horaria de %2, %3, es %4 (horario de verano): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone (&quot;Europe/Dublin&quot;); %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>El %1, la zona horaria de %2, %3, es %4 (relojes atrasados): %6 %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone; %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (hora estándar): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (horario de verano): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone; %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La fecha escrita está fuera de los años -32768 a 32767, así que %6 recibió la diferencia horaria de hoy: el %1, la zona horaria de %2, %3, es %4 (relojes atrasados): %6 %5.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1895&quot;); %2 a place (&quot;Sydney&quot;); %3 its zone (&quot;Australia/Sydney&quot;); %4 its longitude / 15 in hours (&quot;10.0806&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>Antes de %1, año en que empiezan los registros de la zona horaria de %2, %3, los relojes seguían la hora media local: %5 es la longitud del lugar / 15, %4.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <extracomment>%1 the zone&apos;s text, cut after 24 characters (&quot;XXX-1YYY,M13.5.0,M10.5.0&quot;)</extracomment>
        <translation>La zona horaria de este equipo, %1, no se entiende: no es ni el nombre de una zona ni una regla de zona horaria.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <extracomment>%1 the zone (&quot;Europe&quot;); %2 the file (&quot;/usr/share/zoneinfo/Europe&quot;)</extracomment>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 es una carpeta de zonas, no una zona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>No se pudieron leer los datos de zonas: %2 no existe (zona horaria de este equipo: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>No se pudieron leer los datos de zonas: %2 no se puede abrir o leer (zona horaria de este equipo: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 es demasiado grande para ser un archivo de zona.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>La zona horaria de este equipo, %1, no se entiende: %2 no es un archivo de zona que este programa lea.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Anchorage&quot;); %2 its zone, cut after 24 characters (&quot;XXX-1YYY,M13.5.0&quot;); %4 the caption of the TZone box; there is no %3 (the three fill %1 %2 %4 in rank order)</extracomment>
        <translation>La zona horaria de %1, %2, no se entiende: no es ni el nombre de una zona ni una regla de zona horaria. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe&quot;); %4 the caption of the TZone box</extracomment>
        <translation>La zona horaria de %1, %2, no se entiende: %3 es una carpeta de zonas, no una zona. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>No se pudieron leer los datos de zonas: %3 no existe, así que %4 se dejó como estaba para %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>No se pudieron leer los datos de zonas: %3 no se puede abrir o leer, así que %4 se dejó como estaba para %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>La zona horaria de %1, %2, no se entiende: %3 es demasiado grande para ser un archivo de zona. %4 se dejó como estaba.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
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
