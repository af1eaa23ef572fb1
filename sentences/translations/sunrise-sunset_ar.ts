<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+17"/>
        <source>Sunrise and sunset %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-0.833&quot;)</extracomment>
        <translation>الشروق والغروب %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Civil twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>الشفق المدني %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nautical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-12&quot;)</extracomment>
        <translation>الشفق البحري %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astronomical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-18&quot;)</extracomment>
        <translation>الشفق الفلكي %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Golden hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;6&quot;)</extracomment>
        <translation>الساعة الذهبية %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-4&quot;)</extracomment>
        <translation>الساعة الزرقاء %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour, dark end %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>الساعة الزرقاء، الطرف المعتم %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;0&quot;)</extracomment>
        <translation>مركز الشمس على الأفق %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-1.8480&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>الشروق والغروب من علو %2 م %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 altitude: %1</source>
        <extracomment>%1 the line of the one altitude listed (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>1 ارتفاع: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n altitudes; first %1</source>
        <extracomment>%n the number of altitudes listed (2 to 8); %1 the first one&apos;s line (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>
            <numerusform>%n ارتفاع؛ الأول %1</numerusform>
            <numerusform>%n ارتفاع؛ الأول %1</numerusform>
            <numerusform>%n ارتفاعان؛ الأول %1</numerusform>
            <numerusform>%n ارتفاعات؛ الأول %1</numerusform>
            <numerusform>%n ارتفاعًا؛ الأول %1</numerusform>
            <numerusform>%n ارتفاع؛ الأول %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>لا يطابق أي ارتفاع.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Back to the text typed, %1; no altitude highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in Alt, quotation marks included (&quot;civ&quot;)</extracomment>
        <translation>العودة إلى النص المكتوب، %1؛ لا ارتفاع محدَّد.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Altitude list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of altitudes under Alt</extracomment>
        <translation>أُغلقت قائمة الارتفاعات.</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+116"/>
        <source>Sunrise is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;04:07&quot;)</extracomment>
        <translation>الشروق تقريبًا عند %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>الشروق تقريبًا عند %1، %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;19:50&quot;)</extracomment>
        <translation>الغروب تقريبًا عند %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>الغروب تقريبًا عند %1، %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>الشروق: لا يوجد، تبقى الشمس فوق %1° طوال اليوم؛ أدنى نقطة لها عند %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>الشروق: لا يوجد، تبقى الشمس فوق %1° طوال اليوم؛ أدنى نقطة لها عند %2، %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>الغروب: لا يوجد، تبقى الشمس فوق %1° طوال اليوم؛ أدنى نقطة لها عند %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>الغروب: لا يوجد، تبقى الشمس فوق %1° طوال اليوم؛ أدنى نقطة لها عند %2، %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>الشروق: لا يوجد، تبقى الشمس تحت %1° طوال اليوم؛ الظهر المحلي عند %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>الشروق: لا يوجد، تبقى الشمس تحت %1° طوال اليوم؛ الظهر المحلي عند %2، %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>الغروب: لا يوجد، تبقى الشمس تحت %1° طوال اليوم؛ الظهر المحلي عند %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>الغروب: لا يوجد، تبقى الشمس تحت %1° طوال اليوم؛ الظهر المحلي عند %2، %3.</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: الشروق والغروب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: الفجر والغسق المدنيان.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: الفجر والغسق البحريان.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: الفجر والغسق الفلكيان.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: نهاية الساعة الذهبية الصباحية وبداية الساعة الذهبية المسائية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: نهاية الساعة الزرقاء الصباحية وبداية الساعة الزرقاء المسائية.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: مركز الشمس على الأفق، دون انكسار.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>الأوقات محسوبة عند %1°: الشروق والغروب كما يُريان من علو %2 م فوق اليابسة أو البحر المحيط.</translation>
    </message>
    <message>
        <location line="+335"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>طول النهار %1 س %2 د عند %3°.</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;)</extracomment>
        <translation>الأوقات محسوبة لمركز الشمس على %1° فوق الأفق.</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <extracomment>%1 the altitude in degrees without its sign (&quot;6.85&quot; for -6.85)</extracomment>
        <translation>الأوقات محسوبة لمركز الشمس على %1° تحت الأفق.</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+17"/>
        <source>%1 January %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 يناير %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 February %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 فبراير %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 March %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 مارس %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 April %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 أبريل %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 May %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 مايو %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 June %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 يونيو %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 July %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 يوليو %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 August %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 أغسطس %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 September %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 سبتمبر %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 October %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 أكتوبر %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 November %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 نوفمبر %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 December %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%1 ديسمبر %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>يوم من الشهر، مقرَّبًا إلى عدد صحيح، والنصف إلى العدد الزوجي (20.5 يصبح 20، و21.5 يصبح 22). اليوم الذي يتجاوز نهاية الشهر يُحتسب في الشهر التالي (اليوم 31 من أبريل هو 1 مايو)؛ واليوم 0 هو آخر يوم من الشهر السابق.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>الشهر، من 1 إلى 12، يُقرَّب كما في %1. الشهر 13 هو يناير من السنة التالية، والشهر 0 هو ديسمبر من السنة السابقة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>السنة، من -32768 إلى 32767 (ويناير وفبراير من -32767 فصاعدًا)، تُقرَّب كما في %1. التقويم الغريغوري، حتى قبل 1582 (السنة 0 هي 1 ق.م)؛ قبل مارس من السنة 0 يأتي التاريخ متأخرًا يومًا، إلا من مارس في سنة كبيسة (-4، -8، ...، وليس -100) حتى فبراير الذي يليه.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>الأيام من J2000.0 (1 يناير 2000، 12:00 UT) حتى 0:00 UT من التاريخ. يكتبه زر %1 من %2 و%3 و%4؛ والعدد المكتوب هنا يُستبدل.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>خط العرض بالدرجات، من -90 إلى 90، والشمال موجب (جنوب خط الاستواء سالب)؛ الفاصلة العشرية هي &quot;.&quot;. أو اكتب اسم مكان واختره من القائمة: فتُملأ حقول %1 و%2 و%3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>خط الطول بالدرجات، من -180 إلى 180، والشرق موجب (غرب غرينتش سالب)؛ الفاصلة العشرية هي &quot;.&quot;. أو اكتب اسم مكان واختره من القائمة: فتُملأ حقول %1 و%2 و%3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>فرق التوقيت بالساعات، يُضاف إلى UT، والشرق موجب: 1 لـ UT+1، -5 لـ UT-5، 5.5 لـ UT+5:30؛ الفاصلة العشرية هي &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>ارتفاع مركز الشمس بالدرجات الذي تشرق عنده وتغرب: -0.833 للشروق والغروب، -6 للشفق المدني، -12 للبحري، -18 للفلكي؛ الفاصلة العشرية هي &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>الوقت المحلي للشروق (UT + %1)، مقطوعًا نحو الصفر إلى الدقيقة (-1:52 تعني قبل منتصف الليل بـ 1 س 52 إلى 53 د). طول النهار هو طول اليوم الذي ينتهي بالغروب المعروض.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>الوقت المحلي للغروب (UT + %1)، مقطوعًا نحو الصفر إلى الدقيقة. طول النهار هو طول اليوم الذي ينتهي بهذا الغروب.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>يحسب رقم يوم J2000 والشروق والغروب من الحقول. المفاتيح: Enter في أي حقل، أو %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>يُنهي البرنامج. المفتاح: %1.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>الشروق/الغروب</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>شهر</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>سنة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>عرض</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>طول</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>منطقة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>ارتفاع</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>الشروق تقريبًا عند</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>الغروب تقريبًا عند</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>احسب (&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>خروج (&amp;E)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 يتجاوز أكبر عدد ممكن، وهو نحو 1.8E+308.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 خارج النطاق من -32768 إلى 32767.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>العدد يتجاوز أكبر عدد ممكن، وهو نحو 1.8E+308.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>العدد خارج النطاق من -32768 إلى 32767.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;-32768&quot;)</extracomment>
        <translation>يناير وفبراير من السنة %1 يُحتسبان في السنة السابقة، وهي خارج النطاق من -32768 إلى 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;28052&quot;)</extracomment>
        <translation>السنة %1 متأخرة جدًا على التقويم اليولياني: يجب أن تبقى السنة + 4716 ضمن -32768 إلى 32767.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <extracomment>%1 the month of the date (&quot;32767&quot;)</extracomment>
        <translation>الشهر %1 كبير جدًا: يجب أن يبقى الشهر + 1 ضمن -32768 إلى 32767.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>الشروق والغروب المعروضان من الضغط السابق على %1، لا مما تحويه الحقول الآن.</translation>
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
        <translation>«%1...»</translation>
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
        <location filename="../place_lines.cpp" line="+22"/>
        <source>%1, %2</source>
        <comment>a place&apos;s name, then its region, country, zone</comment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (spelled differently)</source>
        <comment>a place&apos;s line, where the place&apos;s name is one letter away from what was typed</comment>
        <translation>%1 (بتهجئة مختلفة)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>1 مكان: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>%n مكان؛ الأول %1</numerusform>
            <numerusform>%n مكان؛ الأول %1</numerusform>
            <numerusform>%n مكانان؛ الأول %1</numerusform>
            <numerusform>%n أماكن؛ الأول %1</numerusform>
            <numerusform>%n مكانًا؛ الأول %1</numerusform>
            <numerusform>%n مكان؛ الأول %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n places; first %1; %2 shown, type more to narrow</source>
        <comment>the places that match, the first of them, the rows the list shows</comment>
        <extracomment>Said as the list opens when more places match than it shows. %n the places that match (always more than %2); %1 the first place&apos;s line (&quot;Rio de Janeiro, Brazil&quot;); %2 the rows the list shows (&quot;20&quot;)</extracomment>
        <translation>
            <numerusform>%n مكان؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
            <numerusform>%n مكان؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
            <numerusform>%n مكانان؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
            <numerusform>%n أماكن؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
            <numerusform>%n مكانًا؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
            <numerusform>%n مكان؛ الأول %1؛ المعروض %2، اكتب المزيد لتضييق البحث</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1، %2 من %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to the text typed, %1; no place highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in the box, quotation marks included (&quot;Ri&quot;)</extracomment>
        <translation>العودة إلى النص المكتوب، %1؛ لا مكان محدَّد.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Place list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of places under the box</extracomment>
        <translation>أُغلقت قائمة الأماكن.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No place matches.</source>
        <translation>لا يطابق أي مكان.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>تعذّرت قراءة قائمة الأماكن.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>تعذّرت قراءة قائمة الأماكن: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 غير موجود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>تتعذّر قراءة %1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 مبتور: %2 من %3 بايت</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 تالف (القسم %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>تغيّر %1 أثناء استخدامه</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 ليس فهرس أماكن</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 فهرس أماكن لإصدار آخر من البرنامج</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cannot be read: no thread could be started to read it (%2)</source>
        <extracomment>%1 the place index&apos;s path; %2 the system&apos;s reason, as it gives it (&quot;Resource temporarily unavailable&quot;)</extracomment>
        <translation>تتعذّر قراءة %1: تعذّر بدء خيط معالجة لقراءته (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %4 %2, %5 %3.</source>
        <comment>%4 %5 the captions of the Lat and Lon boxes</comment>
        <translation>%1: %4 %2، %5 %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %5 %2, %6 %3, %7 %4.</source>
        <comment>%5 %6 %7 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>%1: %5 %2، %6 %3، %7 %4.</translation>
    </message>
</context>
<context>
    <name>ResultNotes</name>
    <message>
        <location filename="../result_notes.cpp" line="-316"/>
        <source>%1 on the next day</source>
        <extracomment>%1 a clock time on the day after the date typed (&quot;00:45&quot;)</extracomment>
        <translation>%1 في اليوم التالي</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on the previous day</source>
        <extracomment>%1 a clock time on the day before the date typed (&quot;22:07&quot;)</extracomment>
        <translation>%1 في اليوم السابق</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days later</source>
        <extracomment>%1 a clock time (&quot;03:10&quot;); %n the days after the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1، بعد %n يوم</numerusform>
            <numerusform>%1، بعد %n يوم</numerusform>
            <numerusform>%1، بعد %n يومين</numerusform>
            <numerusform>%1، بعد %n أيام</numerusform>
            <numerusform>%1، بعد %n يومًا</numerusform>
            <numerusform>%1، بعد %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days earlier</source>
        <extracomment>%1 a clock time (&quot;21:50&quot;); %n the days before the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%1، قبل %n يوم</numerusform>
            <numerusform>%1، قبل %n يوم</numerusform>
            <numerusform>%1، قبل %n يومين</numerusform>
            <numerusform>%1، قبل %n أيام</numerusform>
            <numerusform>%1، قبل %n يومًا</numerusform>
            <numerusform>%1، قبل %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>تبقى الشمس فوق %1° طوال اليوم: لا شروق. الوقت المعروض هو أدنى نقطة للشمس.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>تبقى الشمس فوق %1° طوال اليوم: لا غروب. الوقت المعروض هو أدنى نقطة للشمس.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>تبقى الشمس تحت %1° طوال اليوم: لا شروق. الوقت المعروض هو الظهر المحلي.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>تبقى الشمس تحت %1° طوال اليوم: لا غروب. الوقت المعروض هو الظهر المحلي.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;06:48&quot;); %3 the UT date (&quot;24 December 2026&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، يكون الشروق عند %2 (شروق النموذج لتاريخ UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;16:50&quot;); %3 the UT date (&quot;26 December 2026&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، يكون الغروب عند %2 (غروب النموذج لتاريخ UT %3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، تبقى الشمس فوق %2° طوال اليوم: لا شروق؛ أدنى نقطة لها عند %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، تبقى الشمس فوق %2° طوال اليوم: لا غروب؛ أدنى نقطة لها عند %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، تبقى الشمس تحت %2° طوال اليوم: لا شروق؛ الظهر المحلي عند %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>في %1، التاريخ المكتوب، تبقى الشمس تحت %2° طوال اليوم: لا غروب؛ الظهر المحلي عند %3.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>عند %1°: الشروق، الحافة العليا للشمس على الأفق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>عند %1°: الغروب، الحافة العليا للشمس على الأفق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>عند %1°: الفجر المدني، حيث يبدأ الشفق المدني والساعة الزرقاء الصباحية.</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+32"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>عند %1°: الغسق المدني، حيث ينتهي الشفق المدني والساعة الزرقاء المسائية.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>عند %1°: الفجر البحري، حيث يبدأ الشفق البحري.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>عند %1°: الغسق البحري، حيث ينتهي الشفق البحري.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>عند %1°: الفجر الفلكي، حيث ينتهي الليل ويبدأ الشفق الفلكي.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>عند %1°: الغسق الفلكي، حيث ينتهي الشفق الفلكي ويبدأ الليل.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>عند %1°: نهاية الساعة الذهبية الصباحية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>عند %1°: بداية الساعة الذهبية المسائية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>عند %1°: نهاية الساعة الزرقاء الصباحية وبداية الساعة الذهبية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>عند %1°: نهاية الساعة الذهبية المسائية وبداية الساعة الزرقاء.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على الأفق أثناء شروقها، دون انكسار.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على الأفق أثناء غروبها، دون انكسار.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>عند %1°: الشروق كما يُرى من علو %2 م فوق اليابسة أو البحر المحيط.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>عند %1°: الغروب كما يُرى من علو %2 م فوق اليابسة أو البحر المحيط.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على %2° تحت الأفق، وهي تشرق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على %2° تحت الأفق، وهي تغرب.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على %2° فوق الأفق، وهي تشرق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>عند %1°: مركز الشمس على %2° فوق الأفق، وهي تغرب.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;); %2 a local time (&quot;04:50&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>الشروق عند %1° للتاريخ المكتوب: %2 في %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;); %2 a local time (&quot;19:07&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>الغروب عند %1° للتاريخ المكتوب: %2 في %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا شروق عند %1° للتاريخ المكتوب: تبقى الشمس فوق هذا الارتفاع طوال اليوم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا غروب عند %1° للتاريخ المكتوب: تبقى الشمس فوق هذا الارتفاع طوال اليوم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا شروق عند %1° للتاريخ المكتوب: تبقى الشمس تحت هذا الارتفاع طوال اليوم.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا غروب عند %1° للتاريخ المكتوب: تبقى الشمس تحت هذا الارتفاع طوال اليوم.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunrise (&quot;28 July 2000&quot;, &quot;00:41&quot;); %4 %5 those of the previous one (&quot;16 May 2000&quot;, &quot;00:11&quot;)</extracomment>
        <translation>الشروق التالي عند %1° في %2، %3؛ وكان السابق في %4، %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunset (&quot;28 July 2000&quot;, &quot;23:16&quot;); %4 %5 those of the previous one (&quot;15 May 2000&quot;, &quot;23:39&quot;)</extracomment>
        <translation>الغروب التالي عند %1° في %2، %3؛ وكان السابق في %4، %5.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunrise&apos;s date and time (&quot;24 November 2000&quot;, &quot;11:14&quot;)</extracomment>
        <translation>لا شروق عند %1° في السنة التالية؛ وكان السابق في %2، %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunset&apos;s date and time (&quot;24 November 2000&quot;, &quot;12:17&quot;)</extracomment>
        <translation>لا غروب عند %1° في السنة التالية؛ وكان السابق في %2، %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا شروق عند %1° في السنة السابقة ولا في السنة التالية.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>لا غروب عند %1° في السنة السابقة ولا في السنة التالية.</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the zone&apos;s offset in hours (&quot;9.5&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%5 %1 ليست فرق توقيت %2: منطقته الزمنية، %3، تعطي %5 %4.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 a date (&quot;15 January 2025&quot;); %4 its zone (&quot;Australia/Adelaide&quot;); %5 its offset in hours (&quot;10.5&quot;)</extracomment>
        <translation>%6 %1 ليست فرق توقيت %2 في %3: منطقته الزمنية، %4، تعطي %6 %5.</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunrise&apos;s date and time (&quot;15 January 2027&quot;, &quot;11:30&quot;)</extracomment>
        <translation>الشروق التالي عند %1° في %2، %3؛ ولم يكن هناك شروق في السنة السابقة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunset&apos;s date and time (&quot;15 January 2027&quot;, &quot;12:16&quot;)</extracomment>
        <translation>الغروب التالي عند %1° في %2، %3؛ ولم يكن هناك غروب في السنة السابقة.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <extracomment>%1 the caption of the Day box (&quot;Day&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي آخر يوم من الشهر السابق.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <extracomment>%1 the caption of the Month box (&quot;Month&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي ديسمبر من السنة السابقة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <extracomment>%1 the caption of the Year box (&quot;Year&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي 1 ق.م.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <extracomment>%1 the caption of the Lat box (&quot;Lat&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي خط الاستواء.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <extracomment>%1 the caption of the Lon box (&quot;Lon&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي خط طول غرينتش.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <extracomment>%1 the caption of the TZone box (&quot;TZone&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي UT.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0، أي مركز الشمس على الأفق.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;)</extracomment>
        <translation>%1 فارغ وقُرئ 0.</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>وفق هذا النموذج يقع شروقان في %1، التاريخ المكتوب: عند %2 وعند %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>وفق هذا النموذج يقع غروبان في %1، التاريخ المكتوب: عند %2 وعند %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>وفق هذا النموذج لا يقع أي شروق في %1، التاريخ المكتوب.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>وفق هذا النموذج لا يقع أي غروب في %1، التاريخ المكتوب.</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;x1&quot;)</extracomment>
        <translation>%1 %2 ليس عددًا وقُرئ 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Lat or Lon box (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;london&quot;)</extracomment>
        <translation>%1 %2 ليس عددًا وقُرئ 0؛ لاستخدام مكان، اختره من القائمة بالسهم السفلي ثم Enter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;); %2 its text, quotation marks included (&quot;civil&quot;)</extracomment>
        <translation>%1 %2 ليس عددًا وقُرئ 0؛ لاستخدام ارتفاع مسمّى، اختره من القائمة بالسهم السفلي ثم Enter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <extracomment>%1 a box&apos;s caption (&quot;TZone&quot;); %2 its text, quotation marks included (&quot;0,5&quot;)</extracomment>
        <translation>%1 %2 ليس عددًا وقُرئ 0؛ الفاصلة العشرية هي &quot;.&quot; أيًّا كانت لغة سطح المكتب.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;52,2163&quot;); %3 the number read from it (&quot;52&quot;)</extracomment>
        <translation>%1 %2 قُرئ على أنه %3: الفاصلة العشرية هي &quot;.&quot;.</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;12abc&quot;); %3 the number read from it (&quot;12&quot;)</extracomment>
        <translation>%1 %2 قُرئ على أنه %3، العدد الذي يبدأ به.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Day length %1 h %2 min at %3°</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>طول النهار %1 س %2 د عند %3°</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+66"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1893&quot;); %2 the zone (&quot;Europe/Berlin&quot;)</extracomment>
        <translation>قبل %1، حين تبدأ سجلات المنطقة الزمنية لهذا الحاسوب، %2، كانت الساعات تتبع التوقيت المحلي المتوسط: خط طول كل مكان / 15.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <extracomment>%1 a date (&quot;21 April 1999&quot;); %2 the zone (&quot;Etc/UTC&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>في %1، المنطقة الزمنية لهذا الحاسوب، %2، هي %3: %5 %4.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 December 1999&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+1&quot;); %4 the offset in hours as TZone takes it (&quot;1&quot;); %5 the caption of the TZone box</extracomment>
        <translation>في %1، المنطقة الزمنية لهذا الحاسوب، %2، هي %3 (التوقيت القياسي): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 June 2000&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+2&quot;); %4 the offset in hours as TZone takes it (&quot;2&quot;); %5 the caption of the TZone box</extracomment>
        <translation>في %1، المنطقة الزمنية لهذا الحاسوب، %2، هي %3 (التوقيت الصيفي): %5 %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 January 2024&quot;); %2 the zone (&quot;Europe/Dublin&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>في %1، المنطقة الزمنية لهذا الحاسوب، %2، هي %3 (أُرجِعت الساعات): %5 %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone (&quot;Asia/Kolkata&quot;); %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>في %1، المنطقة الزمنية لـ %2، %3، هي %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the offset (&quot;UT+9:30&quot;); %5 it in hours as TZone takes it (&quot;9.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>في %1، المنطقة الزمنية لـ %2، %3، هي %4 (التوقيت القياسي): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>في %1، المنطقة الزمنية لـ %2، %3، هي %4 (التوقيت الصيفي): %6 %5.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone (&quot;Europe/Dublin&quot;); %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>في %1، المنطقة الزمنية لـ %2، %3، هي %4 (أُرجِعت الساعات): %6 %5.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone; %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>التاريخ المكتوب خارج السنوات من -32768 إلى 32767، فأُعطي حقل %6 فرق توقيت اليوم: في %1، المنطقة الزمنية لـ %2، %3، هي %4: %6 %5.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>التاريخ المكتوب خارج السنوات من -32768 إلى 32767، فأُعطي حقل %6 فرق توقيت اليوم: في %1، المنطقة الزمنية لـ %2، %3، هي %4 (التوقيت القياسي): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>التاريخ المكتوب خارج السنوات من -32768 إلى 32767، فأُعطي حقل %6 فرق توقيت اليوم: في %1، المنطقة الزمنية لـ %2، %3، هي %4 (التوقيت الصيفي): %6 %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone; %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>التاريخ المكتوب خارج السنوات من -32768 إلى 32767، فأُعطي حقل %6 فرق توقيت اليوم: في %1، المنطقة الزمنية لـ %2، %3، هي %4 (أُرجِعت الساعات): %6 %5.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1895&quot;); %2 a place (&quot;Sydney&quot;); %3 its zone (&quot;Australia/Sydney&quot;); %4 its longitude / 15 in hours (&quot;10.0806&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>قبل %1، حين تبدأ سجلات المنطقة الزمنية لـ %2، %3، كانت الساعات تتبع التوقيت المحلي المتوسط: %5 هي خط طول المكان / 15، أي %4.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <extracomment>%1 the zone&apos;s text, cut after 24 characters (&quot;XXX-1YYY,M13.5.0,M10.5.0&quot;)</extracomment>
        <translation>المنطقة الزمنية لهذا الحاسوب، %1، غير مفهومة: ليست اسم منطقة ولا قاعدة منطقة زمنية.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <extracomment>%1 the zone (&quot;Europe&quot;); %2 the file (&quot;/usr/share/zoneinfo/Europe&quot;)</extracomment>
        <translation>المنطقة الزمنية لهذا الحاسوب، %1، غير مفهومة: %2 مجلد مناطق، وليس منطقة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>تعذّرت قراءة بيانات المناطق: %2 غير موجود (المنطقة الزمنية لهذا الحاسوب، %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>تعذّرت قراءة بيانات المناطق: يتعذّر فتح %2 أو قراءته (المنطقة الزمنية لهذا الحاسوب، %1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>المنطقة الزمنية لهذا الحاسوب، %1، غير مفهومة: %2 أكبر من أن يكون ملف منطقة.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>المنطقة الزمنية لهذا الحاسوب، %1، غير مفهومة: %2 ليس ملف منطقة يقرؤه هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Anchorage&quot;); %2 its zone, cut after 24 characters (&quot;XXX-1YYY,M13.5.0&quot;); %4 the caption of the TZone box; there is no %3 (the three fill %1 %2 %4 in rank order)</extracomment>
        <translation>المنطقة الزمنية لـ %1، %2، غير مفهومة: ليست اسم منطقة ولا قاعدة منطقة زمنية. تُرك حقل %4 كما كان.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe&quot;); %4 the caption of the TZone box</extracomment>
        <translation>المنطقة الزمنية لـ %1، %2، غير مفهومة: %3 مجلد مناطق، وليس منطقة. تُرك حقل %4 كما كان.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>تعذّرت قراءة بيانات المناطق: %3 غير موجود، لذا تُرك حقل %4 كما كان لـ %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>تعذّرت قراءة بيانات المناطق: يتعذّر فتح %3 أو قراءته، لذا تُرك حقل %4 كما كان لـ %1 (%2).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>المنطقة الزمنية لـ %1، %2، غير مفهومة: %3 أكبر من أن يكون ملف منطقة. تُرك حقل %4 كما كان.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>المنطقة الزمنية لـ %1، %2، غير مفهومة: %3 ليس ملف منطقة يقرؤه هذا البرنامج. تُرك حقل %4 كما كان.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
