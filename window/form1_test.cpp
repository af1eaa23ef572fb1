#include "form1.h"
#include "x11_hints.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QString Text(const QWidget &form, const char *name)
{
    return form.findChild<QLineEdit *>(name)->text();
}

QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Form1> form;

    QLineEdit *box(const char *name) const { return form->findChild<QLineEdit *>(name); }
    void checkDefaultResults() const
    {
        QCOMPARE(box("txtDJ2000")->text(), QStringLiteral("-255.5"));
        QCOMPARE(box("txtResult")->text(), QStringLiteral("04:07"));
        QCOMPARE(box("txtResult1")->text(), QStringLiteral("19:50"));
    }

private slots:
    void init()
    {
        form = std::make_unique<Form1>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void startsWithInitialTextsAndFocusOnCalculate()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Sunrise/Sunset"));
        const std::pair<const char *, const char *> initial[] = {
            { "txtDay", "21" },   { "txtMonth", "4" },     { "txtYear", "1999" },
            { "txtDJ2000", "" },  { "txtLat", "52.2163" }, { "txtLon", "0.0715" },
            { "txtTzone", "0" },  { "txtAlt", "-6.85" },   { "txtResult", "" },
            { "txtResult1", "" },
        };
        for (const auto &[name, text] : initial)
            QCOMPARE(Text(*form, name), QString::fromLatin1(text));
        QCOMPARE(form->findChild<QPushButton *>("Command1")->text(), QStringLiteral("&Calculate"));
        QCOMPARE(form->findChild<QPushButton *>("Command2")->text(), QStringLiteral("&Exit"));
        QCOMPARE(FocusName(), QStringLiteral("Command1"));
    }

    void isAFixedTopLevelWindowWithoutTitleBarButtons()
    {
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        // Not a dialog: mutter would list a dialog in the task bar.
        QCOMPARE(form->windowType(), Qt::Window);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags
                  & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    void platformChoice_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("X11 session") << QByteArray() << QByteArray() << QByteArray("x11")
                                     << QByteArray(":0") << QByteArray() << QByteArray();
        QTest::newRow("Wayland with Xwayland")
                << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                << QByteArray(":0") << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("Wayland socket only, Xwayland")
                << QByteArray() << QByteArray("wayland-0") << QByteArray() << QByteArray(":1")
                << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("Wayland session type only, Xwayland")
                << QByteArray() << QByteArray() << QByteArray("Wayland") << QByteArray(":1")
                << QByteArray() << QByteArray("xcb;wayland");
        QTest::newRow("Wayland without X server")
                << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray()
                << QByteArray() << QByteArray();
        QTest::newRow("user chose wayland")
                << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                << QByteArray(":0") << QByteArray() << QByteArray();
        QTest::newRow("user chose -platform")
                << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                << QByteArray(":0") << QByteArray("-platform") << QByteArray();
        QTest::newRow("user chose --platform")
                << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                << QByteArray(":0") << QByteArray("--platform") << QByteArray();
    }
    void platformChoice()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, chosen);
        StartEnvironment environment { qpa, wayland, session, display, { "sunrise-sunset" } };
        if (!argument.isEmpty())
            environment.arguments << argument << "wayland";
        QCOMPARE(PlatformToRequest(environment), chosen);
    }

    void keysPressCalculate_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter on Calculate") << "Command1" << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter on Calculate") << "Command1" << int(Qt::Key_Enter) << 0;
        QTest::newRow("Space on Calculate") << "Command1" << int(Qt::Key_Space) << 0;
        QTest::newRow("Enter in a box") << "txtLat" << int(Qt::Key_Return) << 0;
        QTest::newRow("Alt+C in a box") << "txtTzone" << int(Qt::Key_C) << int(Qt::AltModifier);
        QTest::newRow("Alt+C on Exit") << "Command2" << int(Qt::Key_C) << int(Qt::AltModifier);
    }
    void keysPressCalculate()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QWidget *target = form->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key clicks its button with a short animation.
        QTRY_COMPARE(box("txtResult1")->text(), QStringLiteral("19:50"));
        checkDefaultResults();
        QVERIFY(form->isVisible());
    }

    void tabVisitsFieldsInOrder()
    {
        const QStringList order
                = { "txtDay",   "txtMonth", "txtYear",   "txtDJ2000",  "txtLat",   "txtLon",
                    "txtTzone", "txtAlt",   "txtResult", "txtResult1", "Command2", "Command1" };
        for (const QString &name : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("Command2"));
    }

    void typedTextsAreUsedAndJ2000IsReplaced()
    {
        QLineEdit *tzone = box("txtTzone");
        tzone->setFocus();
        tzone->selectAll();
        QTest::keyClicks(tzone, "1");
        box("txtDJ2000")->setText("12345");
        QTest::keyClick(tzone, Qt::Key_Return);
        QCOMPARE(box("txtDJ2000")->text(), QStringLiteral("-255.5"));
        QCOMPARE(box("txtResult")->text(), QStringLiteral("05:07"));
        QCOMPARE(box("txtResult1")->text(), QStringLiteral("20:50"));
    }

    void overflowIsReportedAndTheProgramGoesOn()
    {
        box("txtYear")->setText("40000");
        box("txtResult")->setText("before");
        QString title, message;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            message = box->text();
            QTest::keyClick(box, Qt::Key_Return); // OK
        });
        QTest::keyClick(form->findChild<QPushButton *>("Command1"), Qt::Key_Space);
        QCOMPARE(title, QStringLiteral("Sunrise/Sunset"));
        QCOMPARE(message, QStringLiteral("Year \"40000\" is outside -32768 to 32767."));
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), form.get()); // access keys work again
        QCOMPARE(box("txtDJ2000")->text(), QString());
        QCOMPARE(box("txtResult")->text(), QStringLiteral("before"));

        box("txtYear")->setText("1999");
        QTest::keyClick(form->findChild<QPushButton *>("Command1"), Qt::Key_Space);
        checkDefaultResults();
    }

    void resultsShowPolarDaysAndOtherDays_data()
    {
        QTest::addColumn<QStringList>("typed"); // name, text, name, text...
        QTest::addColumn<QString>("sunrise");
        QTest::addColumn<bool>("noEvent");
        QTest::addColumn<QString>("sunriseNote");
        QTest::addColumn<QString>("sunset");
        QTest::addColumn<QString>("sunsetNote");
        const QStringList midsummerAt70
                = { "txtYear", "2000", "txtMonth", "6", "txtLat", "70", "txtAlt", "-0.833" };
        QTest::newRow("ordinary day") << QStringList() << "04:07" << false << ""
                                      << "19:50"
                                      << "";
        QTest::newRow("midnight sun")
                << midsummerAt70 << "00:01" << true
                << QString::fromUtf8("The Sun stays above -0.833\u00B0 all day: no sunrise. The "
                                     "time shown is the Sun's lowest point.")
                << "00:01"
                << QString::fromUtf8("The Sun stays above -0.833\u00B0 all day: no sunset. The "
                                     "time shown is the Sun's lowest point.");
        QTest::newRow("polar night")
                << (QStringList(midsummerAt70) << "txtMonth"
                                               << "12")
                << "11:57" << true
                << QString::fromUtf8("The Sun stays below -0.833\u00B0 all day: no sunrise. The "
                                     "time shown is local noon.")
                << "11:57"
                << QString::fromUtf8("The Sun stays below -0.833\u00B0 all day: no sunset. The "
                                     "time shown is local noon.");
        QTest::newRow("previous day") << QStringList { "txtTzone", "-6" } << "-1:52" << false
                                      << "22:08 on the previous day"
                                      << "13:50"
                                      << "";
        QTest::newRow("next day") << QStringList { "txtYear",  "2000",   "txtMonth", "6",
                                                   "txtAlt",   "-0.833", "txtLon",   "-20",
                                                   "txtTzone", "3" }
                                  << "07:58" << false << ""
                                  << "24:45"
                                  << "00:45 on the next day";
    }
    void resultsShowPolarDaysAndOtherDays()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, sunrise);
        QFETCH(bool, noEvent);
        QFETCH(QString, sunriseNote);
        QFETCH(QString, sunset);
        QFETCH(QString, sunsetNote);
        QPushButton *calculate = form->findChild<QPushButton *>("Command1");
        const auto check = [&] {
            QCOMPARE(box("txtResult")->text(), sunrise);
            QCOMPARE(box("txtResult")->toolTip(), sunriseNote);
            QCOMPARE(box("txtResult")->accessibleDescription(), sunriseNote);
            QCOMPARE(box("txtResult")->font().italic(), noEvent);
            QCOMPARE(box("txtResult1")->text(), sunset);
            QCOMPARE(box("txtResult1")->toolTip(), sunsetNote);
            QCOMPARE(box("txtResult1")->accessibleDescription(), sunsetNote);
            QCOMPARE(box("txtResult1")->font().italic(), noEvent);
            QCOMPARE(box("txtResult1")->palette().color(QPalette::Text)
                             != form->palette().color(QPalette::Text),
                     noEvent);
        };
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
            box(qPrintable(typed[i]))->setText(typed[i + 1]);
        QTest::keyClick(calculate, Qt::Key_Space);
        check();

        // Another press after the defaults are back clears the notes.
        QTest::keyClick(calculate, Qt::Key_Space);
        check(); // the same texts give the same notes
        for (const char *name : { "txtYear", "txtMonth", "txtLat", "txtLon", "txtTzone", "txtAlt" })
            box(name)->setText(Form1().findChild<QLineEdit *>(name)->text());
        QTest::keyClick(calculate, Qt::Key_Space);
        QCOMPARE(box("txtResult")->toolTip(), QString());
        QVERIFY(!box("txtResult1")->font().italic());
        QCOMPARE(box("txtResult1")->palette().color(QPalette::Text),
                 form->palette().color(QPalette::Text));
    }

    void escapeDoesNotClose()
    {
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    void labelsNameTheirBoxes()
    {
        const QList<QLabel *> labels = form->findChildren<QLabel *>();
        QCOMPARE(labels.size(), 10);
        for (const QLabel *label : labels) {
            QVERIFY2(label->buddy(), qPrintable(label->objectName()));
            QCOMPARE(label->buddy()->accessibleName(), label->text());
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label->buddy());
            QCOMPARE(a->text(QAccessible::Name), label->text());
        }
    }

    void nothingIsClipped()
    {
        for (const QWidget *control : form->findChildren<QWidget *>()) {
            const QFontMetrics metrics = control->fontMetrics();
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(control))
                text = label->text();
            else if (const auto *edit = qobject_cast<const QLineEdit *>(control))
                text = edit->text();
            else if (const auto *button = qobject_cast<const QPushButton *>(control))
                text = button->text().remove('&');
            else
                continue;
            QVERIFY2(metrics.horizontalAdvance(text) < control->width(),
                     qPrintable(control->objectName()));
            QVERIFY2(metrics.height() <= control->height(), qPrintable(control->objectName()));
        }
        // One scale for all: the client area keeps its 8175 x 2025 twips shape
        // (to the rounding of its height).
        QVERIFY(qAbs(form->width() - 8175.0 * form->height() / 2025) <= 3);
        const QRect day = form->findChild<QWidget *>("txtDay")->geometry();
        const QRect exit = form->findChild<QWidget *>("Command2")->geometry();
        const auto twips = [this](int pixels) { return pixels * 8175.0 / form->width(); };
        QVERIFY(qAbs(twips(day.left()) - 720) <= twips(2));
        QVERIFY(qAbs(twips(exit.right() + 1) - 8055) <= twips(2));
    }

    void altEEndsTheProgram()
    {
        QTimer::singleShot(0, form.get(),
                           [this] { QTest::keyClick(box("txtDay"), Qt::Key_E, Qt::AltModifier); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // if it did not end
        QCOMPARE(QApplication::exec(), 0);
    }

    void closingTheWindowEndsTheProgram()
    {
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
