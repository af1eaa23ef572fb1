// The compiled-in window icon against the theme's PNGs of the same design:
// the two come from one drawing in tools/make_icons.py, and this catches a
// redraw that updated one but not the other.
#include "window_icon.h"

#include <QTest>

class WindowIconTest : public QObject
{
    Q_OBJECT

private slots:
    void samePixelsAsThePng_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px") << 16;
        QTest::newRow("32 px") << 32;
    }
    void samePixelsAsThePng()
    {
        QFETCH(int, size);
        const QString png = QStringLiteral(SUNRISE_ICON_DIR "/sunrise-sunset-%1.png").arg(size);
        const QImage expected(png);
        QVERIFY2(!expected.isNull(), qPrintable(png));
        // Premultiplied: every transparent pixel is 0, whatever its colour.
        QCOMPARE(WindowIconImage(size).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    void bothSizesInTheIcon()
    {
        const QList<QSize> sizes = WindowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(WindowIconImage(48).isNull());
    }
};

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
