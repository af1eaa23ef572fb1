<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Sunrise/Sunset</source>
        <translation>الشروق/الغروب</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>TZone</source>
        <translation>المنطقة</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Sunrise is at approximately</source>
        <translation>الشروق تقريبًا في</translation>
    </message>
    <message>
        <source>Sunset is at approximately</source>
        <translation>الغروب تقريبًا في</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>ا&amp;حسب</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;خروج</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>Ends the program. Key: %1.</source>
        <translation>ينهي البرنامج. المفتاح: %1.</translation>
    </message>
</context>
</TS>
