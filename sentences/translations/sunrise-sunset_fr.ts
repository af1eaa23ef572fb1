<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+17"/>
        <source>Sunrise and sunset %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Lever et coucher du soleil %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Civil twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Crépuscule civil %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nautical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-12&quot;)</extracomment>
        <translation>Crépuscule nautique %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astronomical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-18&quot;)</extracomment>
        <translation>Crépuscule astronomique %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Golden hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;6&quot;)</extracomment>
        <translation>Heure dorée %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-4&quot;)</extracomment>
        <translation>Heure bleue %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour, dark end %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>Heure bleue, fin sombre %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;0&quot;)</extracomment>
        <translation>Centre du Soleil à l&apos;horizon %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-1.8480&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Lever et coucher du soleil vus de %2 m de haut %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 altitude: %1</source>
        <extracomment>%1 the line of the one altitude listed (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>1 hauteur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n altitudes; first %1</source>
        <extracomment>%n the number of altitudes listed (2 to 8); %1 the first one&apos;s line (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>
            <numerusform>%n hauteur&#xa0;; première&#xa0;: %1</numerusform>
            <numerusform>%n hauteurs&#xa0;; première&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>Aucune hauteur ne correspond.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Back to the text typed, %1; no altitude highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in Alt, quotation marks included (&quot;civ&quot;)</extracomment>
        <translation>Retour au texte saisi, %1&#xa0;; aucune hauteur en surbrillance.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Altitude list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of altitudes under Alt</extracomment>
        <translation>Liste des hauteurs fermée.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+116"/>
        <source>Sunrise is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;04:07&quot;)</extracomment>
        <translation>Le soleil se lève vers %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>Le soleil se lève vers %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;19:50&quot;)</extracomment>
        <translation>Le soleil se couche vers %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>Le soleil se couche vers %1, %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Lever du soleil&#xa0;: aucun, le Soleil reste au-dessus de %1° toute la journée&#xa0;; son point le plus bas à %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Lever du soleil&#xa0;: aucun, le Soleil reste au-dessus de %1° toute la journée&#xa0;; son point le plus bas à %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>Coucher du soleil&#xa0;: aucun, le Soleil reste au-dessus de %1° toute la journée&#xa0;; son point le plus bas à %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>Coucher du soleil&#xa0;: aucun, le Soleil reste au-dessus de %1° toute la journée&#xa0;; son point le plus bas à %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Lever du soleil&#xa0;: aucun, le Soleil reste sous %1° toute la journée&#xa0;; midi local à %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Lever du soleil&#xa0;: aucun, le Soleil reste sous %1° toute la journée&#xa0;; midi local à %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>Coucher du soleil&#xa0;: aucun, le Soleil reste sous %1° toute la journée&#xa0;; midi local à %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>Coucher du soleil&#xa0;: aucun, le Soleil reste sous %1° toute la journée&#xa0;; midi local à %2, %3.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: lever et coucher du soleil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: aube et crépuscule civils.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: aube et crépuscule nautiques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: aube et crépuscule astronomiques.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: la fin de l’heure dorée du matin et le début de celle du soir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: la fin de l’heure bleue du matin et le début de celle du soir.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: le centre du Soleil à l’horizon, sans réfraction.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>Les heures valent pour %1°&#xa0;: lever et coucher du soleil vus de %2 m au-dessus de la terre ou de la mer alentour.</translation>
    </message>
    <message>
        <location line="+335"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Durée du jour %1 h %2 min à %3°.</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;)</extracomment>
        <translation>Les heures valent pour le centre du Soleil à %1° au-dessus de l’horizon.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <extracomment>%1 the altitude in degrees without its sign (&quot;6.85&quot; for -6.85)</extracomment>
        <translation>Les heures valent pour le centre du Soleil à %1° sous l’horizon.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+17"/>
        <source>%1 January %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 janvier %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 February %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 février %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 March %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 mars %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 April %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 avril %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 May %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 mai %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 June %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 juin %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 July %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 juillet %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 August %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 août %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 September %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 septembre %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 October %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 octobre %2</translation>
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
        <translation>%1 décembre %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>Jour du mois, arrondi à un nombre entier, les demis vers le nombre pair (20.5 donne 20, 21.5 donne 22). Un jour au-delà de la fin du mois se poursuit dans le mois suivant (le jour 31 d’avril est le 1 mai)&#xa0;; le jour 0 est le dernier jour du mois précédent.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Mois, de 1 à 12, arrondi comme %1. Le mois 13 est janvier de l’année suivante, le mois 0 décembre de l’année précédente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>Année, de -32768 à 32767 (janvier et février à partir de -32767), arrondie comme %1. Calendrier grégorien, même avant 1582 (l’année 0 est l’an 1 av. J.-C.)&#xa0;; avant mars de l’année 0, une date tombe un jour trop tard, sauf de mars d’une année bissextile (-4, -8, ..., pas -100) au mois de février suivant.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>Jours depuis J2000.0 (1 janvier 2000, 12:00 UT) jusqu’à 0:00 UT de la date. %1 l’écrit à partir de %2, %3 et %4&#xa0;; un nombre saisi ici est remplacé.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Latitude en degrés, de -90 à 90, positive au nord (négative au sud de l’équateur)&#xa0;; le séparateur décimal est «&#xa0;.&#xa0;». Ou saisissez le nom d’un lieu et choisissez-le dans la liste&#xa0;: cela remplit %1, %2 et %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>Longitude en degrés, de -180 à 180, positive à l’est (négative à l’ouest de Greenwich)&#xa0;; le séparateur décimal est «&#xa0;.&#xa0;». Ou saisissez le nom d’un lieu et choisissez-le dans la liste&#xa0;: cela remplit %1, %2 et %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>Décalage horaire en heures, ajouté à UT, positif à l’est&#xa0;: 1 pour UT+1, -5 pour UT-5, 5.5 pour UT+5:30&#xa0;; le séparateur décimal est «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>Hauteur du centre du Soleil en degrés à laquelle il se lève et se couche&#xa0;: -0.833 pour le lever et le coucher du soleil, -6 pour le crépuscule civil, -12 pour le nautique, -18 pour l’astronomique&#xa0;; le séparateur décimal est «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Heure locale du lever du soleil (UT + %1), tronquée vers zéro à la minute (-1:52 signifie de 1 h 52 à 53 min avant minuit). La durée du jour est celle du jour qui se termine par le coucher affiché.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>Heure locale du coucher du soleil (UT + %1), tronquée vers zéro à la minute. La durée du jour est celle du jour qui se termine par ce coucher.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>Calcule le numéro de jour J2000, le lever et le coucher du soleil à partir des champs. Touches&#xa0;: Entrée dans n’importe quel champ, ou %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>Quitte le programme. Touche&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>Lever/Coucher du soleil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>Année</translation>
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
        <translation>Fuseau</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>Haut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>Lever du soleil vers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>Coucher du soleil vers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>Quitt&amp;er</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 dépasse le plus grand nombre, environ 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 est hors de -32768 à 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>Le nombre dépasse le plus grand possible, environ 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>Le nombre est hors de -32768 à 32767.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;-32768&quot;)</extracomment>
        <translation>Janvier et février de l’année %1 comptent dans l’année précédente, qui est hors de -32768 à 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;28052&quot;)</extracomment>
        <translation>L’année %1 est trop tardive pour le calendrier julien&#xa0;: année + 4716 doit rester entre -32768 et 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <extracomment>%1 the month of the date (&quot;32767&quot;)</extracomment>
        <translation>Le mois %1 est trop grand&#xa0;: mois + 1 doit rester entre -32768 et 32767.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>Le lever et le coucher du soleil affichés viennent du précédent «&#xa0;%1&#xa0;», pas de ce que contiennent maintenant les champs.</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>«&#xa0;%1…&#xa0;»</translation>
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
        <translation>%1 (autre orthographe)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 lieu&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n lieu&#xa0;; premier&#xa0;: %1</numerusform>
            <numerusform>%n lieux&#xa0;; premier&#xa0;: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n places; first %1; %2 shown, type more to narrow</source>
        <comment>the places that match, the first of them, the rows the list shows</comment>
        <extracomment>Said as the list opens when more places match than it shows. %n the places that match (always more than %2); %1 the first place&apos;s line (&quot;Rio de Janeiro, Brazil&quot;); %2 the rows the list shows (&quot;20&quot;)</extracomment>
        <translation>
            <numerusform>%n lieu&#xa0;; premier&#xa0;: %1&#xa0;; %2 dans la liste, saisissez davantage pour affiner</numerusform>
            <numerusform>%n lieux&#xa0;; premier&#xa0;: %1&#xa0;; %2 dans la liste, saisissez davantage pour affiner</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1, %2 sur %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to the text typed, %1; no place highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in the box, quotation marks included (&quot;Ri&quot;)</extracomment>
        <translation>Retour au texte saisi, %1&#xa0;; aucun lieu en surbrillance.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Place list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of places under the box</extracomment>
        <translation>Liste des lieux fermée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No place matches.</source>
        <translation>Aucun lieu ne correspond.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>La liste des lieux n’a pas pu être lue.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>La liste des lieux n’a pas pu être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 est tronqué : %2 octets sur %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 est endommagé (section %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 a changé pendant son utilisation</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 n’est pas un index de lieux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 est un index de lieux d’une autre version du programme</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cannot be read: no thread could be started to read it (%2)</source>
        <extracomment>%1 the place index&apos;s path; %2 the system&apos;s reason, as it gives it (&quot;Resource temporarily unavailable&quot;)</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: aucun fil d’exécution n’a pu être lancé pour le lire (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %4 %2, %5 %3.</source>
        <comment>%4 %5 the captions of the Lat and Lon boxes</comment>
        <translation>%1&#xa0;: %4 %2, %5 %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %5 %2, %6 %3, %7 %4.</source>
        <comment>%5 %6 %7 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>%1&#xa0;: %5 %2, %6 %3, %7 %4.</translation>
    </message>
</context>
<context>
    <name>ResultNotes</name>
    <message>
        <location filename="../result_notes.cpp" line="-316"/>
        <source>%1 on the next day</source>
        <extracomment>%1 a clock time on the day after the date typed (&quot;00:45&quot;)</extracomment>
        <translation>%1 le jour suivant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on the previous day</source>
        <extracomment>%1 a clock time on the day before the date typed (&quot;22:07&quot;)</extracomment>
        <translation>%1 la veille</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days later</source>
        <extracomment>%1 a clock time (&quot;03:10&quot;); %n the days after the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n jour plus tard</numerusform>
            <numerusform>%1, %n jours plus tard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days earlier</source>
        <extracomment>%1 a clock time (&quot;21:50&quot;); %n the days before the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1, %n jour plus tôt</numerusform>
            <numerusform>%1, %n jours plus tôt</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Le Soleil reste au-dessus de %1° toute la journée&#xa0;: pas de lever. L’heure affichée est son point le plus bas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Le Soleil reste au-dessus de %1° toute la journée&#xa0;: pas de coucher. L’heure affichée est son point le plus bas.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Le Soleil reste sous %1° toute la journée&#xa0;: pas de lever. L’heure affichée est le midi local.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>Le Soleil reste sous %1° toute la journée&#xa0;: pas de coucher. L’heure affichée est le midi local.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;06:48&quot;); %3 the UT date (&quot;24 December 2026&quot;)</extracomment>
        <translation>Le %1, date saisie, le lever du soleil est à %2 (le lever du modèle pour la date UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;16:50&quot;); %3 the UT date (&quot;26 December 2026&quot;)</extracomment>
        <translation>Le %1, date saisie, le coucher du soleil est à %2 (le coucher du modèle pour la date UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>Le %1, date saisie, le Soleil reste au-dessus de %2° toute la journée&#xa0;: pas de lever&#xa0;; son point le plus bas est à %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>Le %1, date saisie, le Soleil reste au-dessus de %2° toute la journée&#xa0;: pas de coucher&#xa0;; son point le plus bas est à %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>Le %1, date saisie, le Soleil reste sous %2° toute la journée&#xa0;: pas de lever&#xa0;; le midi local est à %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>Le %1, date saisie, le Soleil reste sous %2° toute la journée&#xa0;: pas de coucher&#xa0;; le midi local est à %3.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>À %1°&#xa0;: lever du soleil, le bord supérieur du Soleil à l’horizon.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>À %1°&#xa0;: coucher du soleil, le bord supérieur du Soleil à l’horizon.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>À %1°&#xa0;: aube civile, où commencent le crépuscule civil et l’heure bleue du matin.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+32"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin du crépuscule civil du soir et de l’heure bleue du soir.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>À %1°&#xa0;: aube nautique, où commence le crépuscule nautique.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin du crépuscule nautique du soir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>À %1°&#xa0;: aube astronomique, où la nuit finit et le crépuscule astronomique commence.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin du crépuscule astronomique du soir et le début de la nuit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin de l’heure dorée du matin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>À %1°&#xa0;: le début de l’heure dorée du soir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin de l’heure bleue du matin et le début de l’heure dorée.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>À %1°&#xa0;: la fin de l’heure dorée du soir et le début de l’heure bleue.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à l’horizon quand il se lève, sans réfraction.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à l’horizon quand il se couche, sans réfraction.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>À %1°&#xa0;: lever du soleil vu de %2 m au-dessus de la terre ou de la mer alentour.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>À %1°&#xa0;: coucher du soleil vu de %2 m au-dessus de la terre ou de la mer alentour.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à %2° sous l’horizon, en montant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à %2° sous l’horizon, en descendant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à %2° au-dessus de l’horizon, en montant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>À %1°&#xa0;: le centre du Soleil à %2° au-dessus de l’horizon, en descendant.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;); %2 a local time (&quot;04:50&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Lever du soleil à %1° pour la date saisie&#xa0;: %2 le %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;); %2 a local time (&quot;19:07&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>Coucher du soleil à %1° pour la date saisie&#xa0;: %2 le %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Pas de lever du soleil à %1° pour la date saisie&#xa0;: le Soleil reste au-dessus toute la journée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Pas de coucher du soleil à %1° pour la date saisie&#xa0;: le Soleil reste au-dessus toute la journée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Pas de lever du soleil à %1° pour la date saisie&#xa0;: le Soleil reste au-dessous toute la journée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Pas de coucher du soleil à %1° pour la date saisie&#xa0;: le Soleil reste au-dessous toute la journée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunrise (&quot;28 July 2000&quot;, &quot;00:41&quot;); %4 %5 those of the previous one (&quot;16 May 2000&quot;, &quot;00:11&quot;)</extracomment>
        <translation>Le prochain lever du soleil à %1° est le %2, %3&#xa0;; le précédent était le %4, %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunset (&quot;28 July 2000&quot;, &quot;23:16&quot;); %4 %5 those of the previous one (&quot;15 May 2000&quot;, &quot;23:39&quot;)</extracomment>
        <translation>Le prochain coucher du soleil à %1° est le %2, %3&#xa0;; le précédent était le %4, %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunrise&apos;s date and time (&quot;24 November 2000&quot;, &quot;11:14&quot;)</extracomment>
        <translation>Il n’y a pas de lever du soleil à %1° dans l’année qui suit&#xa0;; le précédent était le %2, %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunset&apos;s date and time (&quot;24 November 2000&quot;, &quot;12:17&quot;)</extracomment>
        <translation>Il n’y a pas de coucher du soleil à %1° dans l’année qui suit&#xa0;; le précédent était le %2, %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Il n’y a aucun lever du soleil à %1° dans l’année qui précède ni dans celle qui suit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>Il n’y a aucun coucher du soleil à %1° dans l’année qui précède ni dans celle qui suit.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the zone&apos;s offset in hours (&quot;9.5&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%5 %1 n’est pas le décalage de %2&#xa0;: son fuseau horaire, %3, donne %5 %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 a date (&quot;15 January 2025&quot;); %4 its zone (&quot;Australia/Adelaide&quot;); %5 its offset in hours (&quot;10.5&quot;)</extracomment>
        <translation>%6 %1 n’est pas le décalage de %2 le %3&#xa0;: son fuseau horaire, %4, donne %6 %5.</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunrise&apos;s date and time (&quot;15 January 2027&quot;, &quot;11:30&quot;)</extracomment>
        <translation>Le prochain lever du soleil à %1° est le %2, %3&#xa0;; il n’y en a eu aucun dans l’année précédente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunset&apos;s date and time (&quot;15 January 2027&quot;, &quot;12:16&quot;)</extracomment>
        <translation>Le prochain coucher du soleil à %1° est le %2, %3&#xa0;; il n’y en a eu aucun dans l’année précédente.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <extracomment>%1 the caption of the Day box (&quot;Day&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, le dernier jour du mois précédent.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <extracomment>%1 the caption of the Month box (&quot;Month&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, décembre de l’année précédente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <extracomment>%1 the caption of the Year box (&quot;Year&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, l’an 1 av. J.-C.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <extracomment>%1 the caption of the Lat box (&quot;Lat&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, l’équateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <extracomment>%1 the caption of the Lon box (&quot;Lon&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, le méridien de Greenwich.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <extracomment>%1 the caption of the TZone box (&quot;TZone&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, UT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0, le centre du Soleil à l’horizon.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;)</extracomment>
        <translation>%1 est vide et a été lu comme 0.</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Selon ce modèle, deux levers du soleil tombent le %1, date saisie&#xa0;: à %2 et à %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>Selon ce modèle, deux couchers du soleil tombent le %1, date saisie&#xa0;: à %2 et à %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Selon ce modèle, aucun lever du soleil ne tombe le %1, date saisie.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>Selon ce modèle, aucun coucher du soleil ne tombe le %1, date saisie.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;x1&quot;)</extracomment>
        <translation>%1 %2 n’est pas un nombre et a été lu comme 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Lat or Lon box (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;london&quot;)</extracomment>
        <translation>%1 %2 n’est pas un nombre et a été lu comme 0&#xa0;; pour utiliser un lieu, choisissez-le dans la liste avec Bas et Entrée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;); %2 its text, quotation marks included (&quot;civil&quot;)</extracomment>
        <translation>%1 %2 n’est pas un nombre et a été lu comme 0&#xa0;; pour utiliser une hauteur nommée, choisissez-la dans la liste avec Bas et Entrée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <extracomment>%1 a box&apos;s caption (&quot;TZone&quot;); %2 its text, quotation marks included (&quot;0,5&quot;)</extracomment>
        <translation>%1 %2 n’est pas un nombre et a été lu comme 0&#xa0;; le séparateur décimal est «&#xa0;.&#xa0;», quelle que soit la langue du bureau.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;52,2163&quot;); %3 the number read from it (&quot;52&quot;)</extracomment>
        <translation>%1 %2 a été lu comme %3&#xa0;: le séparateur décimal est «&#xa0;.&#xa0;».</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;12abc&quot;); %3 the number read from it (&quot;12&quot;)</extracomment>
        <translation>%1 %2 a été lu comme %3, le nombre par lequel il commence.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Day length %1 h %2 min at %3°</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>Durée du jour %1 h %2 min à %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+66"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1893&quot;); %2 the zone (&quot;Europe/Berlin&quot;)</extracomment>
        <translation>Avant %1, année où commencent les données du fuseau horaire de cet ordinateur, %2, les horloges suivaient le temps moyen local&#xa0;: la longitude / 15 de chaque lieu.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <extracomment>%1 a date (&quot;21 April 1999&quot;); %2 the zone (&quot;Etc/UTC&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Le %1, le fuseau horaire de cet ordinateur, %2, est %3&#xa0;: %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 December 1999&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+1&quot;); %4 the offset in hours as TZone takes it (&quot;1&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Le %1, le fuseau horaire de cet ordinateur, %2, est %3 (heure normale)&#xa0;: %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 June 2000&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+2&quot;); %4 the offset in hours as TZone takes it (&quot;2&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Le %1, le fuseau horaire de cet ordinateur, %2, est %3 (heure d’été)&#xa0;: %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 January 2024&quot;); %2 the zone (&quot;Europe/Dublin&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>Le %1, le fuseau horaire de cet ordinateur, %2, est %3 (horloges retardées)&#xa0;: %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone (&quot;Asia/Kolkata&quot;); %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Le %1, le fuseau horaire de %2, %3, est %4&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the offset (&quot;UT+9:30&quot;); %5 it in hours as TZone takes it (&quot;9.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Le %1, le fuseau horaire de %2, %3, est %4 (heure normale)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Le %1, le fuseau horaire de %2, %3, est %4 (heure d’été)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone (&quot;Europe/Dublin&quot;); %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>Le %1, le fuseau horaire de %2, %3, est %4 (horloges retardées)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone; %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La date saisie est hors des années -32768 à 32767, donc %6 a reçu le décalage d’aujourd’hui&#xa0;: le %1, le fuseau horaire de %2, %3, est %4&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La date saisie est hors des années -32768 à 32767, donc %6 a reçu le décalage d’aujourd’hui&#xa0;: le %1, le fuseau horaire de %2, %3, est %4 (heure normale)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La date saisie est hors des années -32768 à 32767, donc %6 a reçu le décalage d’aujourd’hui&#xa0;: le %1, le fuseau horaire de %2, %3, est %4 (heure d’été)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone; %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>La date saisie est hors des années -32768 à 32767, donc %6 a reçu le décalage d’aujourd’hui&#xa0;: le %1, le fuseau horaire de %2, %3, est %4 (horloges retardées)&#xa0;: %6 %5.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1895&quot;); %2 a place (&quot;Sydney&quot;); %3 its zone (&quot;Australia/Sydney&quot;); %4 its longitude / 15 in hours (&quot;10.0806&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>Avant %1, année où commencent les données du fuseau horaire de %2, %3, les horloges suivaient le temps moyen local&#xa0;: %5 est la longitude du lieu / 15, %4.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <extracomment>%1 the zone&apos;s text, cut after 24 characters (&quot;XXX-1YYY,M13.5.0,M10.5.0&quot;)</extracomment>
        <translation>Le fuseau horaire de cet ordinateur, %1, n’est pas compris&#xa0;: ce n’est ni le nom d’un fuseau ni une règle de fuseau horaire.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <extracomment>%1 the zone (&quot;Europe&quot;); %2 the file (&quot;/usr/share/zoneinfo/Europe&quot;)</extracomment>
        <translation>Le fuseau horaire de cet ordinateur, %1, n’est pas compris&#xa0;: %2 est un dossier de fuseaux, pas un fuseau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>Les données des fuseaux n’ont pas pu être lues&#xa0;: %2 n’existe pas (fuseau horaire de cet ordinateur&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>Les données des fuseaux n’ont pas pu être lues&#xa0;: %2 ne peut pas être ouvert ou lu (fuseau horaire de cet ordinateur&#xa0;: %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>Le fuseau horaire de cet ordinateur, %1, n’est pas compris&#xa0;: %2 est trop grand pour être un fichier de fuseau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>Le fuseau horaire de cet ordinateur, %1, n’est pas compris&#xa0;: %2 n’est pas un fichier de fuseau que ce programme sait lire.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Anchorage&quot;); %2 its zone, cut after 24 characters (&quot;XXX-1YYY,M13.5.0&quot;); %4 the caption of the TZone box; there is no %3 (the three fill %1 %2 %4 in rank order)</extracomment>
        <translation>Le fuseau horaire de %1, %2, n’est pas compris&#xa0;: ce n’est ni le nom d’un fuseau ni une règle de fuseau horaire. %4 a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Le fuseau horaire de %1, %2, n’est pas compris&#xa0;: %3 est un dossier de fuseaux, pas un fuseau. %4 a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Les données des fuseaux n’ont pas pu être lues&#xa0;: %3 n’existe pas, donc %4 a été laissé tel quel pour %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Les données des fuseaux n’ont pas pu être lues&#xa0;: %3 ne peut pas être ouvert ou lu, donc %4 a été laissé tel quel pour %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Le fuseau horaire de %1, %2, n’est pas compris&#xa0;: %3 est trop grand pour être un fichier de fuseau. %4 a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>Le fuseau horaire de %1, %2, n’est pas compris&#xa0;: %3 n’est pas un fichier de fuseau que ce programme sait lire. %4 a été laissé tel quel.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
