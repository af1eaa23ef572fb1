<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AltitudeList</name>
    <message>
        <location filename="../altitude_lines.cpp" line="+17"/>
        <source>Sunrise and sunset %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-0.833&quot;)</extracomment>
        <translation>日の出と日の入り %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Civil twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>市民薄明 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nautical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-12&quot;)</extracomment>
        <translation>航海薄明 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Astronomical twilight %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-18&quot;)</extracomment>
        <translation>天文薄明 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Golden hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;6&quot;)</extracomment>
        <translation>ゴールデンアワー %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-4&quot;)</extracomment>
        <translation>ブルーアワー %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Blue hour, dark end %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-6&quot;)</extracomment>
        <translation>ブルーアワー、暗い側の端 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The Sun&apos;s centre on the horizon %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;0&quot;)</extracomment>
        <translation>太陽の中心が地平線上 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise and sunset seen from %2 m up %1</source>
        <extracomment>%1 what choosing the line writes into Alt (&quot;-1.8480&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>%2 m の高さから見た日の出と日の入り %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>1 altitude: %1</source>
        <extracomment>%1 the line of the one altitude listed (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>高度 1 件: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n altitudes; first %1</source>
        <extracomment>%n the number of altitudes listed (2 to 8); %1 the first one&apos;s line (&quot;Civil twilight -6&quot;)</extracomment>
        <translation>
            <numerusform>高度 %n 件、最初は %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted altitude, its position in the list, the rows</comment>
        <translation>%1、%3 件中 %2 件目</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No altitude matches.</source>
        <translation>一致する高度はありません。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Back to the text typed, %1; no altitude highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in Alt, quotation marks included (&quot;civ&quot;)</extracomment>
        <translation>入力した文字列 %1 に戻りました。強調表示された高度はありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Altitude list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of altitudes under Alt</extracomment>
        <translation>高度の一覧を閉じました。</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <location filename="../result_notes.cpp" line="+116"/>
        <source>Sunrise is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;04:07&quot;)</extracomment>
        <translation>日の出はおよそ %1 です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunrise is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>日の出はおよそ %1、%2 です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunset is at approximately %1.</source>
        <extracomment>%1 the time as its result box shows it (&quot;19:50&quot;)</extracomment>
        <translation>日の入りはおよそ %1 です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset is at approximately %1, %2.</source>
        <extracomment>%1 the time as its result box shows it (&quot;24:45&quot;); %2 that time on its day (&quot;00:45 on the next day&quot;)</extracomment>
        <translation>日の入りはおよそ %1、%2 です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>日の出: なし。太陽は一日中 %1° より上にあります。最下点は %2 です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunrise: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>日の出: なし。太陽は一日中 %1° より上にあります。最下点は %2、%3 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;00:01&quot;)</extracomment>
        <translation>日の入り: なし。太陽は一日中 %1° より上にあります。最下点は %2 です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sunset: none, the Sun stays above %1° all day; its lowest point at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;24:01&quot;); %3 that time on its day (&quot;00:01 on the next day&quot;)</extracomment>
        <translation>日の入り: なし。太陽は一日中 %1° より上にあります。最下点は %2、%3 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>日の出: なし。太陽は一日中 %1° より下にあります。現地の正午は %2 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunrise: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>日の出: なし。太陽は一日中 %1° より下にあります。現地の正午は %2、%3 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;11:57&quot;)</extracomment>
        <translation>日の入り: なし。太陽は一日中 %1° より下にあります。現地の正午は %2 です。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sunset: none, the Sun stays below %1° all day; local noon at %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 the time as its result box shows it (&quot;35:57&quot;); %3 that time on its day (&quot;11:57 on the next day&quot;)</extracomment>
        <translation>日の入り: なし。太陽は一日中 %1° より下にあります。現地の正午は %2、%3 です。</translation>
    </message>
    <message>
        <location line="+176"/>
        <source>The times are for %1°: sunrise and sunset.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>時刻は %1° のものです: 日の出と日の入り。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>The times are for %1°: civil dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>時刻は %1° のものです: 市民薄明の始まりと終わり。</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The times are for %1°: nautical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>時刻は %1° のものです: 航海薄明の始まりと終わり。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: astronomical dawn and dusk.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>時刻は %1° のものです: 天文薄明の始まりと終わり。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The times are for %1°: the end of the morning and the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>時刻は %1° のものです: 朝のゴールデンアワーの終わりと夕方のゴールデンアワーの始まり。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: the end of the morning and the start of the evening blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>時刻は %1° のものです: 朝のブルーアワーの終わりと夕方のブルーアワーの始まり。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The times are for %1°: the Sun&apos;s centre on the horizon, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>時刻は %1° のものです: 太陽の中心が地平線上にあるとき (大気差なし)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The times are for %1°: sunrise and sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>時刻は %1° のものです: 周囲の陸地または海面から %2 m の高さで見た日の出と日の入り。</translation>
    </message>
    <message>
        <location line="+335"/>
        <source>Day length %1 h %2 min at %3°.</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>%3° での昼の長さ %1 時間 %2 分。</translation>
    </message>
    <message>
        <location line="-322"/>
        <source>The times are for the Sun&apos;s centre %1° above the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;)</extracomment>
        <translation>時刻は太陽の中心が地平線の %1° 上にあるときのものです。</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The times are for the Sun&apos;s centre %1° below the horizon.</source>
        <extracomment>%1 the altitude in degrees without its sign (&quot;6.85&quot; for -6.85)</extracomment>
        <translation>時刻は太陽の中心が地平線の %1° 下にあるときのものです。</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <location filename="../zone_help.cpp" line="+17"/>
        <source>%1 January %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年1月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 February %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年2月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 March %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年3月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 April %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年4月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 May %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年5月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 June %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年6月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 July %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年7月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 August %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年8月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 September %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年9月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 October %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年10月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 November %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年11月%1日</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 December %2</source>
        <extracomment>%1 the day of the month (&quot;21&quot;); %2 the year, 0 for 1 BC (&quot;1999&quot;)</extracomment>
        <translation>%2年12月%1日</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <location filename="../control_help.cpp" line="+18"/>
        <source>Day of the month, rounded to a whole number, a half to the even one (20.5 is 20, 21.5 is 22). A day past the month&apos;s end counts on into the next month (day 31 of April is 1 May); day 0 is the last day of the month before.</source>
        <translation>月の中の日。整数に丸め、ちょうど半分は偶数側に丸めます (20.5 は 20、21.5 は 22)。月末を過ぎた日は翌月に繰り越します (4月31日は5月1日)。0 日は前月の最終日です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Month, 1 to 12, rounded as %1 is. Month 13 is January of the next year, month 0 December of the year before.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>月、1 から 12。%1 と同じように丸めます。13 月は翌年の 1 月、0 月は前年の 12 月です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Year, -32768 to 32767 (January and February from -32767 on), rounded as %1 is. Gregorian calendar, also before 1582 (year 0 is 1 BC); before March of year 0 a date comes out a day late, except from March of a leap year (-4, -8, ..., not -100) to the February after it.</source>
        <comment>%1 the caption of the Day box</comment>
        <translation>年、-32768 から 32767 (1 月と 2 月は -32767 から)。%1 と同じように丸めます。1582 年より前もグレゴリオ暦です (0 年は紀元前 1 年)。0 年 3 月より前では日付が 1 日遅れます。ただし、うるう年 (-4、-8、...、-100 は除く) の 3 月から翌年の 2 月までは除きます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Days from J2000.0 (1 January 2000, 12:00 UT) to 0:00 UT of the date. %1 writes it from %2, %3 and %4; a number typed here is replaced.</source>
        <comment>%1 the Calculate button&apos;s caption, %2 %3 %4 those of the Day, Month and Year boxes</comment>
        <translation>J2000.0 (2000年1月1日 12:00 UT) からその日付の 0:00 UT までの日数。%1 で %2、%3、%4 から書き込まれます。ここに入力した数値は置き換えられます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Latitude in degrees, -90 to 90, north positive (south of the equator negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>緯度 (度)、-90 から 90、北が正 (赤道より南は負)。小数点は &quot;.&quot; です。地名を入力して一覧から選ぶこともできます: %1、%2、%3 が入力されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Longitude in degrees, -180 to 180, east positive (west of Greenwich negative); the decimal point is &quot;.&quot;. Or type a place&apos;s name and choose it from the list: that fills in %1, %2 and %3.</source>
        <comment>%1 %2 %3 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>経度 (度)、-180 から 180、東が正 (グリニッジより西は負)。小数点は &quot;.&quot; です。地名を入力して一覧から選ぶこともできます: %1、%2、%3 が入力されます。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Time-zone offset in hours, added to UT, east positive: 1 for UT+1, -5 for UT-5, 5.5 for UT+5:30; the decimal point is &quot;.&quot;.</source>
        <translation>タイムゾーンのオフセット (時間)。UT に加算し、東が正: UT+1 なら 1、UT-5 なら -5、UT+5:30 なら 5.5。小数点は &quot;.&quot; です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Altitude of the Sun&apos;s centre in degrees at which it rises and sets: -0.833 for sunrise and sunset, -6 for civil, -12 for nautical, -18 for astronomical twilight; the decimal point is &quot;.&quot;.</source>
        <translation>太陽が昇り沈むときの太陽の中心の高度 (度): 日の出と日の入りは -0.833、市民薄明は -6、航海薄明は -12、天文薄明は -18。小数点は &quot;.&quot; です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Local time of sunrise (UT + %1), truncated toward zero to the minute (-1:52 is 1 h 52 to 53 min before midnight). The day length is that of the day that ends with the sunset shown.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>日の出の地方時 (UT + %1)。分単位でゼロ方向に切り捨てます (-1:52 は真夜中の 1 時間 52 分から 53 分前)。昼の長さは、表示された日の入りで終わる日のものです。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Local time of sunset (UT + %1), truncated toward zero to the minute. The day length is that of the day that ends with this sunset.</source>
        <comment>%1 the caption of the TZone box</comment>
        <translation>日の入りの地方時 (UT + %1)。分単位でゼロ方向に切り捨てます。昼の長さは、この日の入りで終わる日のものです。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Calculates the J2000 day number, sunrise and sunset from the fields. Keys: Enter in any box, or %1.</source>
        <comment>%1 a key, Alt+C</comment>
        <translation>各欄から J2000 日数、日の出、日の入りを計算します。キー: 任意の欄で Enter、または %1。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ends the program. Key: %1.</source>
        <comment>%1 a key, Alt+E</comment>
        <translation>プログラムを終了します。キー: %1。</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <location filename="../../window/form1.ui" line="+8"/>
        <source>Sunrise/Sunset</source>
        <translation>日の出/日の入り</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lat</source>
        <translation>緯度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Lon</source>
        <translation>経度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TZone</source>
        <translation>時差</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Alt</source>
        <translation>高度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunrise is at approximately</source>
        <translation>日の出はおよそ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Sunset is at approximately</source>
        <translation>日の入りはおよそ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Calculate</source>
        <translation>計算 (&amp;C)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Exit</source>
        <translation>終了 (&amp;E)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../messages.cpp" line="+19"/>
        <source>%1 %2 is beyond the largest number, about 1.8E+308.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 は最大の数 (約 1.8E+308) を超えています。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is outside -32768 to 32767.</source>
        <comment>%1 a field&apos;s caption, %2 its text</comment>
        <translation>%1 %2 は -32768 から 32767 の範囲外です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The number is beyond the largest one, about 1.8E+308.</source>
        <translation>数値が最大の数 (約 1.8E+308) を超えています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The number is outside -32768 to 32767.</source>
        <translation>数値が -32768 から 32767 の範囲外です。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>January and February of year %1 count in the year before, which is outside -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;-32768&quot;)</extracomment>
        <translation>%1 年の 1 月と 2 月は前年に数えられますが、前年が -32768 から 32767 の範囲外です。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Year %1 is too late for the Julian calendar: year + 4716 must stay within -32768 to 32767.</source>
        <extracomment>%1 the year of the date (&quot;28052&quot;)</extracomment>
        <translation>%1 年はユリウス暦には遅すぎます: 年 + 4716 が -32768 から 32767 の範囲内でなければなりません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Month %1 is too large: month + 1 must stay within -32768 to 32767.</source>
        <extracomment>%1 the month of the date (&quot;32767&quot;)</extracomment>
        <translation>%1 月は大きすぎます: 月 + 1 が -32768 から 32767 の範囲内でなければなりません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The sunrise and sunset shown are from the previous %1, not from what the boxes hold now.</source>
        <comment>%1 the Calculate button&apos;s caption</comment>
        <translation>表示されている日の出と日の入りは前回の %1 の結果で、現在の欄の内容によるものではありません。</translation>
    </message>
    <message>
        <location filename="../writing.cpp" line="+60"/>
        <source>&quot;%1&quot;</source>
        <comment>a field&apos;s text</comment>
        <translation>「%1」</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1...&quot;</source>
        <comment>the start of a long field text</comment>
        <translation>「%1...」</translation>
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
        <translation>%1、%2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (spelled differently)</source>
        <comment>a place&apos;s line, where the place&apos;s name is one letter away from what was typed</comment>
        <translation>%1 (つづりが異なります)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>1 place: %1</source>
        <translation>場所 1 件: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n places; first %1</source>
        <translation>
            <numerusform>場所 %n 件、最初は %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+14"/>
        <source>%n places; first %1; %2 shown, type more to narrow</source>
        <comment>the places that match, the first of them, the rows the list shows</comment>
        <extracomment>Said as the list opens when more places match than it shows. %n the places that match (always more than %2); %1 the first place&apos;s line (&quot;Rio de Janeiro, Brazil&quot;); %2 the rows the list shows (&quot;20&quot;)</extracomment>
        <translation>
            <numerusform>場所 %n 件、最初は %1、%2 件を表示中、さらに入力して絞り込んでください</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 of %3</source>
        <comment>a highlighted place, its position in the list, the rows</comment>
        <translation>%1、%3 件中 %2 件目</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Back to the text typed, %1; no place highlighted.</source>
        <extracomment>Said where Down or Up goes past the list&apos;s last or first row. %1 the text typed in the box, quotation marks included (&quot;Ri&quot;)</extracomment>
        <translation>入力した文字列 %1 に戻りました。強調表示された場所はありません。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Place list closed.</source>
        <extracomment>Said once as Escape or Tab closes the list of places under the box</extracomment>
        <translation>場所の一覧を閉じました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No place matches.</source>
        <translation>一致する場所はありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The place list could not be read.</source>
        <translation>場所の一覧を読み込めませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The place list could not be read: %1.</source>
        <translation>場所の一覧を読み込めませんでした: %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 を読み込めません (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is not a regular file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is cut short: %2 of %3 bytes</source>
        <comment>the file, its size, the size it needs</comment>
        <translation>%1 は途中で切れています: %3 バイト中 %2 バイト</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is damaged (section %2)</source>
        <comment>the file, the index&apos;s name of the damaged section</comment>
        <translation>%1 は壊れています (セクション %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 changed while in use</source>
        <translation>%1 は使用中に変更されました</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>%1 is not a place index</source>
        <translation>%1 は場所の索引ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is a place index of another version of the program</source>
        <translation>%1 は別のバージョンのプログラムの場所の索引です</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 cannot be read: no thread could be started to read it (%2)</source>
        <extracomment>%1 the place index&apos;s path; %2 the system&apos;s reason, as it gives it (&quot;Resource temporarily unavailable&quot;)</extracomment>
        <translation>%1 を読み込めません: 読み込み用のスレッドを開始できませんでした (%2)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: %4 %2, %5 %3.</source>
        <comment>%4 %5 the captions of the Lat and Lon boxes</comment>
        <translation>%1: %4 %2、%5 %3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %5 %2, %6 %3, %7 %4.</source>
        <comment>%5 %6 %7 the captions of the Lat, Lon and TZone boxes</comment>
        <translation>%1: %5 %2、%6 %3、%7 %4。</translation>
    </message>
</context>
<context>
    <name>ResultNotes</name>
    <message>
        <location filename="../result_notes.cpp" line="-316"/>
        <source>%1 on the next day</source>
        <extracomment>%1 a clock time on the day after the date typed (&quot;00:45&quot;)</extracomment>
        <translation>翌日の %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 on the previous day</source>
        <extracomment>%1 a clock time on the day before the date typed (&quot;22:07&quot;)</extracomment>
        <translation>前日の %1</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days later</source>
        <extracomment>%1 a clock time (&quot;03:10&quot;); %n the days after the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%n 日後の %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1, %n days earlier</source>
        <extracomment>%1 a clock time (&quot;21:50&quot;); %n the days before the date typed, 2 or more</extracomment>
        <translation>
            <numerusform>%n 日前の %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The Sun stays above %1° all day: no sunrise. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>太陽は一日中 %1° より上にあります: 日の出はありません。表示の時刻は太陽の最下点です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays above %1° all day: no sunset. The time shown is the Sun&apos;s lowest point.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>太陽は一日中 %1° より上にあります: 日の入りはありません。表示の時刻は太陽の最下点です。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The Sun stays below %1° all day: no sunrise. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>太陽は一日中 %1° より下にあります: 日の出はありません。表示の時刻は現地の正午です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Sun stays below %1° all day: no sunset. The time shown is local noon.</source>
        <extracomment>%1 the altitude in degrees, as read from Alt (&quot;-0.833&quot;)</extracomment>
        <translation>太陽は一日中 %1° より下にあります: 日の入りはありません。表示の時刻は現地の正午です。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>On %1, the date typed, sunrise is at %2 (the model&apos;s sunrise for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;06:48&quot;); %3 the UT date (&quot;24 December 2026&quot;)</extracomment>
        <translation>入力した日付 %1 の日の出は %2 です (UT の日付 %3 に対するモデルの日の出)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, sunset is at %2 (the model&apos;s sunset for the UT date %3).</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 a local time (&quot;16:50&quot;); %3 the UT date (&quot;26 December 2026&quot;)</extracomment>
        <translation>入力した日付 %1 の日の入りは %2 です (UT の日付 %3 に対するモデルの日の入り)。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunrise; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>入力した日付 %1 には、太陽は一日中 %2° より上にあります: 日の出はなく、最下点は %3 です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays above %2° all day: no sunset; its lowest point is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 June 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;00:01&quot;)</extracomment>
        <translation>入力した日付 %1 には、太陽は一日中 %2° より上にあります: 日の入りはなく、最下点は %3 です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunrise; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>入力した日付 %1 には、太陽は一日中 %2° より下にあります: 日の出はなく、現地の正午は %3 です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1, the date typed, the Sun stays below %2° all day: no sunset; local noon is at %3.</source>
        <extracomment>%1 the date typed (&quot;21 December 2000&quot;); %2 the altitude in degrees (&quot;-0.833&quot;); %3 a local time (&quot;11:57&quot;)</extracomment>
        <translation>入力した日付 %1 には、太陽は一日中 %2° より下にあります: 日の入りはなく、現地の正午は %3 です。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>At %1°: sunrise, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>%1°: 日の出。太陽の上端が地平線上にあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: sunset, the Sun&apos;s upper edge on the horizon.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>%1°: 日の入り。太陽の上端が地平線上にあります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>At %1°: civil dawn, where civil twilight and the morning blue hour begin.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>%1°: 市民薄明の始まり。市民薄明と朝のブルーアワーがここから始まります。</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+32"/>
        <source>At %1°: civil dusk, where civil twilight and the evening blue hour end.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6&quot;)</extracomment>
        <translation>%1°: 市民薄明の終わり。市民薄明と夕方のブルーアワーがここで終わります。</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>At %1°: nautical dawn, where nautical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>%1°: 航海薄明の始まり。航海薄明がここから始まります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: nautical dusk, where nautical twilight ends.</source>
        <extracomment>%1 the altitude in degrees (&quot;-12&quot;)</extracomment>
        <translation>%1°: 航海薄明の終わり。航海薄明がここで終わります。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: astronomical dawn, where the night ends and astronomical twilight begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>%1°: 天文薄明の始まり。夜が終わり、天文薄明が始まります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: astronomical dusk, where astronomical twilight ends and the night begins.</source>
        <extracomment>%1 the altitude in degrees (&quot;-18&quot;)</extracomment>
        <translation>%1°: 天文薄明の終わり。天文薄明が終わり、夜が始まります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the morning golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>%1°: 朝のゴールデンアワーの終わり。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the start of the evening golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;6&quot;)</extracomment>
        <translation>%1°: 夕方のゴールデンアワーの始まり。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the end of the morning blue hour and the start of the golden hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>%1°: 朝のブルーアワーの終わりとゴールデンアワーの始まり。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the end of the evening golden hour and the start of the blue hour.</source>
        <extracomment>%1 the altitude in degrees (&quot;-4&quot;)</extracomment>
        <translation>%1°: 夕方のゴールデンアワーの終わりとブルーアワーの始まり。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it rises, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>%1°: 昇る太陽の中心が地平線上にあるとき (大気差なし)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: the Sun&apos;s centre on the horizon as it sets, without refraction.</source>
        <extracomment>%1 the altitude in degrees (&quot;0&quot;)</extracomment>
        <translation>%1°: 沈む太陽の中心が地平線上にあるとき (大気差なし)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>At %1°: sunrise seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>%1°: 周囲の陸地または海面から %2 m の高さで見た日の出。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: sunset seen from %2 m above the land or sea around.</source>
        <extracomment>%1 the altitude in degrees (&quot;-1.848&quot;); %2 the height in metres (&quot;1200&quot;)</extracomment>
        <translation>%1°: 周囲の陸地または海面から %2 m の高さで見た日の入り。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>%1°: 太陽の中心が地平線の %2° 下、昇るとき。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° below the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;-6.85&quot;); %2 the same without its sign (&quot;6.85&quot;)</extracomment>
        <translation>%1°: 太陽の中心が地平線の %2° 下、沈むとき。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, rising.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>%1°: 太陽の中心が地平線の %2° 上、昇るとき。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At %1°: the Sun&apos;s centre %2° above the horizon, setting.</source>
        <extracomment>%1 the altitude in degrees (&quot;2.5&quot;); %2 the same (&quot;2.5&quot;)</extracomment>
        <translation>%1°: 太陽の中心が地平線の %2° 上、沈むとき。</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Sunrise at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;); %2 a local time (&quot;04:50&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>入力した日付の %1° での日の出: %3 の %2。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sunset at %1° for the date typed: %2 on %3.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;); %2 a local time (&quot;19:07&quot;); %3 its date (&quot;21 April 1999&quot;)</extracomment>
        <translation>入力した日付の %1° での日の入り: %3 の %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No sunrise at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>入力した日付には %1° での日の出はありません: 太陽は一日中その上にあります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays above it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>入力した日付には %1° での日の入りはありません: 太陽は一日中その上にあります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunrise at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunrise in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>入力した日付には %1° での日の出はありません: 太陽は一日中その下にあります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No sunset at %1° for the date typed: the Sun stays below it all day.</source>
        <extracomment>%1 the altitude of sunset in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>入力した日付には %1° での日の入りはありません: 太陽は一日中その下にあります。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The next sunrise at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunrise (&quot;28 July 2000&quot;, &quot;00:41&quot;); %4 %5 those of the previous one (&quot;16 May 2000&quot;, &quot;00:11&quot;)</extracomment>
        <translation>%1° での次の日の出は %2 %3、前回は %4 %5 でした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The next sunset at %1° is on %2, %3; the previous one was on %4, %5.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 date and time of the next sunset (&quot;28 July 2000&quot;, &quot;23:16&quot;); %4 %5 those of the previous one (&quot;15 May 2000&quot;, &quot;23:39&quot;)</extracomment>
        <translation>%1° での次の日の入りは %2 %3、前回は %4 %5 でした。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>There is no sunrise at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunrise&apos;s date and time (&quot;24 November 2000&quot;, &quot;11:14&quot;)</extracomment>
        <translation>その後の一年間に %1° での日の出はありません。前回は %2 %3 でした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>There is no sunset at %1° in the year after; the previous one was on %2, %3.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the previous sunset&apos;s date and time (&quot;24 November 2000&quot;, &quot;12:17&quot;)</extracomment>
        <translation>その後の一年間に %1° での日の入りはありません。前回は %2 %3 でした。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>There is no sunrise at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>前の一年間にも後の一年間にも %1° での日の出はありません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>There is no sunset at %1° in the year before or the year after.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;)</extracomment>
        <translation>前の一年間にも後の一年間にも %1° での日の入りはありません。</translation>
    </message>
    <message>
        <location line="+299"/>
        <source>%5 %1 is not the offset of %2: its time zone, %3, gives %5 %4.</source>
        <comment>%5 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the zone&apos;s offset in hours (&quot;9.5&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%5 %1 は %2 のオフセットではありません: そのタイムゾーン %3 では %5 %4 になります。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%6 %1 is not the offset of %2 on %3: its time zone, %4, gives %6 %5.</source>
        <comment>%6 the caption of the TZone box</comment>
        <extracomment>%1 the text typed in TZone, cut if long (&quot;3&quot;); %2 a place (&quot;Adelaide&quot;); %3 a date (&quot;15 January 2025&quot;); %4 its zone (&quot;Australia/Adelaide&quot;); %5 its offset in hours (&quot;10.5&quot;)</extracomment>
        <translation>%6 %1 は %3 の %2 のオフセットではありません: そのタイムゾーン %4 では %6 %5 になります。</translation>
    </message>
    <message>
        <location line="-328"/>
        <source>The next sunrise at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunrise&apos;s date and time (&quot;15 January 2027&quot;, &quot;11:30&quot;)</extracomment>
        <translation>%1° での次の日の出は %2 %3 です。前の一年間にはありませんでした。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The next sunset at %1° is on %2, %3; there was none in the year before.</source>
        <extracomment>%1 the altitude in degrees (&quot;-0.833&quot;); %2 %3 the next sunset&apos;s date and time (&quot;15 January 2027&quot;, &quot;12:16&quot;)</extracomment>
        <translation>%1° での次の日の入りは %2 %3 です。前の一年間にはありませんでした。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty and was read as 0, the last day of the month before.</source>
        <extracomment>%1 the caption of the Day box (&quot;Day&quot;)</extracomment>
        <translation>%1 が空なので 0 (前月の最終日) として読みました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0, December of the year before.</source>
        <extracomment>%1 the caption of the Month box (&quot;Month&quot;)</extracomment>
        <translation>%1 が空なので 0 (前年の 12 月) として読みました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, 1 BC.</source>
        <extracomment>%1 the caption of the Year box (&quot;Year&quot;)</extracomment>
        <translation>%1 が空なので 0 (紀元前 1 年) として読みました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the equator.</source>
        <extracomment>%1 the caption of the Lat box (&quot;Lat&quot;)</extracomment>
        <translation>%1 が空なので 0 (赤道) として読みました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the meridian of Greenwich.</source>
        <extracomment>%1 the caption of the Lon box (&quot;Lon&quot;)</extracomment>
        <translation>%1 が空なので 0 (グリニッジ子午線) として読みました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is empty and was read as 0, UT.</source>
        <extracomment>%1 the caption of the TZone box (&quot;TZone&quot;)</extracomment>
        <translation>%1 が空なので 0 (UT) として読みました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is empty and was read as 0, the Sun&apos;s centre on the horizon.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;)</extracomment>
        <translation>%1 が空なので 0 (太陽の中心が地平線上) として読みました。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 is empty and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;)</extracomment>
        <translation>%1 が空なので 0 として読みました。</translation>
    </message>
    <message>
        <location line="-246"/>
        <source>By this model two sunrises fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>このモデルでは、入力した日付 %1 に日の出が二回あります: %2 と %3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>By this model two sunsets fall on %1, the date typed: at %2 and at %3.</source>
        <extracomment>%1 the date typed (&quot;25 December 2026&quot;); %2 %3 two local times (&quot;00:01&quot;, &quot;23:59&quot;)</extracomment>
        <translation>このモデルでは、入力した日付 %1 に日の入りが二回あります: %2 と %3。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>By this model no sunrise falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>このモデルでは、入力した日付 %1 に日の出はありません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By this model no sunset falls on %1, the date typed.</source>
        <extracomment>%1 the date typed (&quot;22 October 2026&quot;)</extracomment>
        <translation>このモデルでは、入力した日付 %1 に日の入りはありません。</translation>
    </message>
    <message>
        <location line="+358"/>
        <source>%1 %2 is not a number and was read as 0.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;x1&quot;)</extracomment>
        <translation>%1 %2 は数値ではないので 0 として読みました。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a place, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Lat or Lon box (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;london&quot;)</extracomment>
        <translation>%1 %2 は数値ではないので 0 として読みました。場所を使うには、一覧から下矢印キーと Enter で選んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; to use a named altitude, choose it from the list with Down and Enter.</source>
        <extracomment>%1 the caption of the Alt box (&quot;Alt&quot;); %2 its text, quotation marks included (&quot;civil&quot;)</extracomment>
        <translation>%1 %2 は数値ではないので 0 として読みました。名前の付いた高度を使うには、一覧から下矢印キーと Enter で選んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 %2 is not a number and was read as 0; the decimal point is &quot;.&quot;, whatever the desktop&apos;s language.</source>
        <extracomment>%1 a box&apos;s caption (&quot;TZone&quot;); %2 its text, quotation marks included (&quot;0,5&quot;)</extracomment>
        <translation>%1 %2 は数値ではないので 0 として読みました。デスクトップの言語にかかわらず、小数点は &quot;.&quot; です。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1 %2 was read as %3: the decimal point is &quot;.&quot;.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Lat&quot;); %2 its text, quotation marks included (&quot;52,2163&quot;); %3 the number read from it (&quot;52&quot;)</extracomment>
        <translation>%1 %2 は %3 として読みました: 小数点は &quot;.&quot; です。</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>%1 %2 was read as %3, the number it begins with.</source>
        <extracomment>%1 a box&apos;s caption (&quot;Day&quot;); %2 its text, quotation marks included (&quot;12abc&quot;); %3 the number read from it (&quot;12&quot;)</extracomment>
        <translation>%1 %2 は、先頭の数値 %3 として読みました。</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Day length %1 h %2 min at %3°</source>
        <extracomment>%1 whole hours (&quot;15&quot;); %2 minutes, 0 to 59 (&quot;43&quot;); %3 the altitude in degrees (&quot;-6.85&quot;)</extracomment>
        <translation>%3° での昼の長さ %1 時間 %2 分</translation>
    </message>
</context>
<context>
    <name>ZoneHelp</name>
    <message>
        <location filename="../zone_help.cpp" line="+66"/>
        <source>Before %1, when the records of this computer&apos;s time zone, %2, begin, clocks kept local mean time: the longitude / 15 of each place.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1893&quot;); %2 the zone (&quot;Europe/Berlin&quot;)</extracomment>
        <translation>このコンピューターのタイムゾーン %2 の記録が始まる %1 より前は、時計は地方平均時でした: 各地の経度 / 15。</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3: %5 %4.</source>
        <extracomment>%1 a date (&quot;21 April 1999&quot;); %2 the zone (&quot;Etc/UTC&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>%1、このコンピューターのタイムゾーン %2 は %3 です: %5 %4。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (standard time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 December 1999&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+1&quot;); %4 the offset in hours as TZone takes it (&quot;1&quot;); %5 the caption of the TZone box</extracomment>
        <translation>%1、このコンピューターのタイムゾーン %2 は %3 (標準時) です: %5 %4。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (summer time): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 June 2000&quot;); %2 the zone (&quot;Europe/Berlin&quot;); %3 its offset (&quot;UT+2&quot;); %4 the offset in hours as TZone takes it (&quot;2&quot;); %5 the caption of the TZone box</extracomment>
        <translation>%1、このコンピューターのタイムゾーン %2 は %3 (夏時間) です: %5 %4。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>On %1 this computer&apos;s time zone, %2, is %3 (clocks set back): %5 %4.</source>
        <extracomment>%1 a date (&quot;21 January 2024&quot;); %2 the zone (&quot;Europe/Dublin&quot;); %3 its offset (&quot;UT+0&quot;); %4 the offset in hours as TZone takes it (&quot;0&quot;); %5 the caption of the TZone box</extracomment>
        <translation>%1、このコンピューターのタイムゾーン %2 は %3 (時計を戻す期間) です: %5 %4。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>On %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone (&quot;Asia/Kolkata&quot;); %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>%1、%2 のタイムゾーン %3 は %4 です: %6 %5。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 July 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone (&quot;Australia/Adelaide&quot;); %4 the offset (&quot;UT+9:30&quot;); %5 it in hours as TZone takes it (&quot;9.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>%1、%2 のタイムゾーン %3 は %4 (標準時) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>%1、%2 のタイムゾーン %3 は %4 (夏時間) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>On %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 a date (&quot;15 January 2025&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone (&quot;Europe/Dublin&quot;); %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>%1、%2 のタイムゾーン %3 は %4 (時計を戻す期間) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4: %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Kolkata&quot;); %3 its zone; %4 the offset (&quot;UT+5:30&quot;); %5 it in hours as TZone takes it (&quot;5.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>入力した日付が -32768 年から 32767 年の範囲外のため、%6 には今日のオフセットを入れました: %1、%2 のタイムゾーン %3 は %4 です: %6 %5。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (standard time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>入力した日付が -32768 年から 32767 年の範囲外のため、%6 には今日のオフセットを入れました: %1、%2 のタイムゾーン %3 は %4 (標準時) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (summer time): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Adelaide&quot;); %3 its zone; %4 the offset (&quot;UT+10:30&quot;); %5 it in hours as TZone takes it (&quot;10.5&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>入力した日付が -32768 年から 32767 年の範囲外のため、%6 には今日のオフセットを入れました: %1、%2 のタイムゾーン %3 は %4 (夏時間) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The typed date is outside the years -32768 to 32767, so %6 was given today&apos;s offset: on %1 the time zone of %2, %3, is %4 (clocks set back): %6 %5.</source>
        <extracomment>%1 today&apos;s date (&quot;24 December 2026&quot;); %2 a place (&quot;Dublin&quot;); %3 its zone; %4 the offset (&quot;UT+0&quot;); %5 it in hours as TZone takes it (&quot;0&quot;); %6 TZone&apos;s caption</extracomment>
        <translation>入力した日付が -32768 年から 32767 年の範囲外のため、%6 には今日のオフセットを入れました: %1、%2 のタイムゾーン %3 は %4 (時計を戻す期間) です: %6 %5。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Before %1, when the records of the time zone of %2, %3, begin, clocks kept local mean time: %5 is the place&apos;s longitude / 15, %4.</source>
        <extracomment>%1 the year the zone&apos;s records begin (&quot;1895&quot;); %2 a place (&quot;Sydney&quot;); %3 its zone (&quot;Australia/Sydney&quot;); %4 its longitude / 15 in hours (&quot;10.0806&quot;); %5 TZone&apos;s caption</extracomment>
        <translation>%2 のタイムゾーン %3 の記録が始まる %1 より前は、時計は地方平均時でした: %5 はその地の経度 / 15、つまり %4 です。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This computer&apos;s time zone, %1, is not understood: it is neither the name of a zone nor a time zone rule.</source>
        <extracomment>%1 the zone&apos;s text, cut after 24 characters (&quot;XXX-1YYY,M13.5.0,M10.5.0&quot;)</extracomment>
        <translation>このコンピューターのタイムゾーン %1 を解釈できません: ゾーンの名前でもタイムゾーンの規則でもありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is a folder of zones, not a zone.</source>
        <extracomment>%1 the zone (&quot;Europe&quot;); %2 the file (&quot;/usr/share/zoneinfo/Europe&quot;)</extracomment>
        <translation>このコンピューターのタイムゾーン %1 を解釈できません: %2 はゾーンのフォルダーで、ゾーンではありません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 does not exist (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>ゾーンのデータを読み込めませんでした: %2 が存在しません (このコンピューターのタイムゾーン %1)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The zone data could not be read: %2 cannot be opened or read (this computer&apos;s time zone, %1).</source>
        <extracomment>%1 the zone (&quot;Europe/London&quot;); %2 its file (&quot;/usr/share/zoneinfo/Europe/London&quot;)</extracomment>
        <translation>ゾーンのデータを読み込めませんでした: %2 を開けないか読み込めません (このコンピューターのタイムゾーン %1)。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is too large to be a zone file.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>このコンピューターのタイムゾーン %1 を解釈できません: %2 はゾーンファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This computer&apos;s time zone, %1, is not understood: %2 is not a zone file this program reads.</source>
        <extracomment>%1 the zone (&quot;/tmp/zone&quot;); %2 its file (&quot;/tmp/zone&quot;)</extracomment>
        <translation>このコンピューターのタイムゾーン %1 を解釈できません: %2 はこのプログラムが読めるゾーンファイルではありません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time zone of %1, %2, is not understood: it is neither the name of a zone nor a time zone rule. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Anchorage&quot;); %2 its zone, cut after 24 characters (&quot;XXX-1YYY,M13.5.0&quot;); %4 the caption of the TZone box; there is no %3 (the three fill %1 %2 %4 in rank order)</extracomment>
        <translation>%1 のタイムゾーン %2 を解釈できません: ゾーンの名前でもタイムゾーンの規則でもありません。%4 はそのままです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is a folder of zones, not a zone. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe&quot;); %4 the caption of the TZone box</extracomment>
        <translation>%1 のタイムゾーン %2 を解釈できません: %3 はゾーンのフォルダーで、ゾーンではありません。%4 はそのままです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 does not exist, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>ゾーンのデータを読み込めませんでした: %3 が存在しないため、%1 (%2) の %4 はそのままです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The zone data could not be read: %3 cannot be opened or read, so %4 was left as it was for %1 (%2).</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>ゾーンのデータを読み込めませんでした: %3 を開けないか読み込めないため、%1 (%2) の %4 はそのままです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is too large to be a zone file. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>%1 のタイムゾーン %2 を解釈できません: %3 はゾーンファイルとしては大きすぎます。%4 はそのままです。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The time zone of %1, %2, is not understood: %3 is not a zone file this program reads. %4 was left as it was.</source>
        <extracomment>%1 a place (&quot;Cambridge&quot;); %2 its zone (&quot;Europe/London&quot;); %3 the file (&quot;/usr/share/zoneinfo/Europe/London&quot;); %4 the caption of the TZone box</extracomment>
        <translation>%1 のタイムゾーン %2 を解釈できません: %3 はこのプログラムが読めるゾーンファイルではありません。%4 はそのままです。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>UT%1</source>
        <comment>an offset from UT: +2, -3:30</comment>
        <translation>UT%1</translation>
    </message>
</context>
</TS>
