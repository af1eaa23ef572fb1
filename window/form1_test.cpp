#include "altitude_lines.h"
#include "box_accessible.h"
#include "contrast.h"
#include "control_help.h"
#include "fit_text.h"
#include "form1.h"
#include "place_completion.h"
#include "place_lines.h"
#include "result_notes.h"
#include "start_up.h"
#include "suggestion_list.h"
#include "translations.h"
#include "writing.h"
#include "zone_help.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Form1Logic::Field;
using Form1Logic::kFields;

// Gives an empty name when nothing has the focus, so that a lost focus fails a comparison with
// readable text instead of dereferencing null.
QString FocusName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Records the notifications that appear: a screen reader speaks each one as
// it appears. (Offscreen, Qt sends no accessibility events to listen to.)
class NoticeRecorder : public QObject
{
public:
    // The texts are copied while the notice appears, because the window keeps one notice widget
    // and overwrites its name and description at the next announcement.
    struct Notice
    {
        QString name;
        QString description;
    };
    QList<Notice> notices;

    // Installed on the application object, the filter sees the events of every widget before the
    // widget does, so it need not know the notice or wait for it to be made.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window sets the notice's name and description before it calls show(), so both are
        // complete when this event arrives. It also hides the notice first, so a repeated text
        // brings another Show event and is recorded again.
        if (event->type() == QEvent::Show) {
            // Suggestion lists, tooltips and message boxes send Show events too; the Notification
            // role singles out the announcements. An object without an accessible interface is
            // passed over.
            QAccessibleInterface *object = QAccessible::queryAccessibleInterface(watched);
            if (object && object->role() == QAccessible::Notification)
                notices.append({ object->text(QAccessible::Name),
                                 object->text(QAccessible::Description) });
        }
        // The recorder only watches: returning true would keep the event from the widget being
        // shown.
        return false;
    }
};

// Runs the event loop until the program ends it, or for at most 5 s, in
// which case it returns 1; the limit, and its connection, end with the call.
int ExecUntilEnded()
{
    QTimer limit;
    limit.setSingleShot(true);
    // Exit code 1 tells the time limit from the window's own ending, which exits with 0, so a
    // caller that compares with 0 fails when nothing ended the program.
    QObject::connect(&limit, &QTimer::timeout, &limit, [] { QCoreApplication::exit(1); });
    limit.start(5000);
    return QApplication::exec();
}

// Captions given by a table, as a translation of the window's context would.
class CaptionTranslator : public QTranslator
{
public:
    std::map<QString, QString> captions;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const auto found = captions.find(QString::fromUtf8(source));
        return std::string_view(context) == "Form1" && found != captions.end() ? found->second
                                                                               : QString();
    }
};

// A translation installed for the time of a test, with the window's direction
// as the program sets it for the translation's language.
class Installed
{
public:
    explicit Installed(QTranslator *installed, Qt::LayoutDirection direction = Qt::LeftToRight)
        : translator(installed)
    {
        QCoreApplication::installTranslator(translator);
        QGuiApplication::setLayoutDirection(direction);
    }
    ~Installed()
    {
        QCoreApplication::removeTranslator(translator);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }
    Installed(const Installed &) = delete;
    Installed &operator=(const Installed &) = delete;

private:
    QTranslator *translator;
};

// Every .qm the window ships, and the tests' own.
QStringList EveryTranslation()
{
    QStringList files;
    for (const char *folder : { SUNRISE_SHIPPED_QM_FOLDER, SUNRISE_TEST_QM_FOLDER })
        for (const QFileInfo &file :
             QDir(QString::fromUtf8(folder)).entryInfoList({ "sunrise-sunset_*.qm" }, QDir::Files))
            files << file.absoluteFilePath();
    return files;
}

} // namespace

class Form1Test : public QObject
{
    Q_OBJECT

private:
    // Owns the window, and through Qt's parentage the boxes and buttons that the pointers below
    // refer to.
    std::unique_ptr<Form1> form;
    // Pointers into the window, not owned: they are good from init until cleanup resets the form.
    std::map<Field, QLineEdit *> boxes;
    QPushButton *calculate = nullptr;
    QPushButton *exit = nullptr;

    // Uses at() because the method is const; a field that init did not find throws here instead of
    // quietly adding a null entry.
    QLineEdit *box(Field field) const { return boxes.at(field); }
    // The list of suggestions under a box (Lat, Lon, Alt); nullptr before
    // its first letter.
    QAbstractItemView *placeList(Field field) const
    {
        // The list is looked up anew on each call, by the box it serves, because a window that has
        // had no letter typed has no list yet.
        for (const SuggestionList *list : form->findChildren<SuggestionList *>())
            if (list->box() == box(field))
                return list->view();
        return nullptr;
    }
    // Waits until the place catalogue is loaded (a list then opens with the
    // key that asks for it).
    void waitForCatalogue() const
    {
        // A load starts only with a typed letter, so this types one into Lat, waits, closes the
        // list that may have opened and puts the initial text back. Tests that count announcements
        // or check each key's effect call it first, so that the time the load takes does not
        // change what they see.
        const auto *lists = form->findChild<PlaceCompletion *>();
        QVERIFY(lists);
        box(Field::txtLat)->setFocus();
        // With the whole text selected, the typed letter replaces the initial number instead of
        // being added to it.
        box(Field::txtLat)->selectAll();
        QTest::keyClicks(box(Field::txtLat), "a");
        QVERIFY(lists->catalogue().Wait());
        // Closes the list that the letter may have opened, so that the calling test starts with
        // none in the way.
        QTest::keyClick(box(Field::txtLat), Qt::Key_Escape);
        // setText sends textChanged but not textEdited, so the box gets its initial text back
        // without this counting as typing.
        box(Field::txtLat)->setText(QString::fromUtf8(Form1Logic::Info(Field::txtLat).initialText));
    }
    // Types a text into Lat or Lon as a user does, and waits for its list.
    bool typePlace(Field field, const QString &text)
    {
        // Despite its name it serves Alt as well: it only needs a box with a suggestion list. The
        // result is false if no list becomes visible within the waiting time, so callers wrap it
        // in QVERIFY.
        QLineEdit *edit = box(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // The list is fetched on every poll rather than once, since it may not exist until the
        // typed letters have been handled, and for a place not until the catalogue is loaded.
        return QTest::qWaitFor([this, field] {
            const QAbstractItemView *list = placeList(field);
            return list && list->isVisible();
        });
    }
    // A key as the keyboard sends it: to the open list if there is one.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // With a null widget Qt Test picks the receiver itself: an open popup comes before the
        // widget with the focus. Sending the key straight to the box would bypass the open list.
        QTest::keyClick(static_cast<QWidget *>(nullptr), key, modifiers);
    }
    // The results of the initial texts. Day number -255.5 is 0 h on 21 April 1999: 1 January 2000
    // at 0 h is -0.5, since J2000 counts from noon, and 21 April lies 255 days before it.
    void checkDefaultResults() const
    {
        QCOMPARE(box(Field::txtDJ2000)->text(), QStringLiteral("-255.5"));
        QCOMPARE(box(Field::txtResult)->text(), QStringLiteral("04:07"));
        QCOMPARE(box(Field::txtResult1)->text(), QStringLiteral("19:50"));
    }
    // 21 June 2000 at 70° N, sunrise and sunset at -0.833°: the midnight sun.
    void typeMidsummerAt70() const
    {
        // The day is not set here: the initial 21 is relied on. The results are not computed
        // either; the caller presses Calculate.
        box(Field::txtYear)->setText("2000");
        box(Field::txtMonth)->setText("6");
        box(Field::txtLat)->setText("70");
        box(Field::txtAlt)->setText("-0.833");
    }

private slots:
    // Runs before each test row. When a check fails here, Qt Test skips the row's test function,
    // so no test runs with a null pointer from this method.
    void init()
    {
        form = std::make_unique<Form1>();
        // Every widget a test uses, found by its name here so that a renamed
        // one fails the test that needs it, naming it, instead of crashing.
        for (const Form1Logic::FieldInfo &info : kFields) {
            // The map entry is written before it is checked, so the message of the next line can
            // name the box that was not found.
            boxes[info.field] = form->findChild<QLineEdit *>(info.objectName);
            QVERIFY2(boxes[info.field], info.objectName);
        }
        calculate = form->findChild<QPushButton *>("Command1");
        QVERIFY2(calculate, "Command1");
        exit = form->findChild<QPushButton *>("Command2");
        QVERIFY2(exit, "Command2");
        form->show();
        form->activateWindow();
        // Focus, Tab and access keys work only in the active window, so no test may begin before
        // the window system has made this one active.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Runs after every row, whether it passed or failed. The window must go here, since one left
    // alive could keep the focus or an open list into the next row.
    void cleanup()
    {
        form.reset();
        boxes.clear();
    }

    void agreesWithTheFieldTable()
    {
        // The .ui lays out what kFields describes: captions, initial texts,
        // and the names a screen reader gives each box (from its label).
        for (const Form1Logic::FieldInfo &info : kFields) {
            QLineEdit *edit = box(info.field);
            QCOMPARE(edit->text(), QString::fromUtf8(info.initialText));
            // The caption is found through the label's buddy, not by a label name: the buddy is
            // what gives the box its accessible name and what the label's access key would reach.
            const auto labels = form->findChildren<QLabel *>();
            const auto label = std::find_if(labels.begin(), labels.end(),
                                            [edit](QLabel *l) { return l->buddy() == edit; });
            QVERIFY2(label != labels.end(), info.objectName);
            QCOMPARE((*label)->text(), QString::fromUtf8(info.caption));
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
            // Compared through the accessibility interface and not only the label, since a screen
            // reader gets the name this way; a label with the right text but no buddy would leave
            // the box unnamed.
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromUtf8(info.caption));
        }

        // Tab order: Calculate, the boxes in the table's order, then Exit.
        QStringList expected { "Command1" };
        for (const Form1Logic::FieldInfo &info : kFields)
            expected << info.objectName;
        expected << "Command2";
        // Qt's focus chain is a ring that also holds widgets Tab does not stop at. The walk starts
        // at Calculate, keeps the names of those whose policy includes Tab, and ends when it is
        // back at Calculate.
        QStringList chain;
        QWidget *widget = calculate;
        do {
            if (widget->focusPolicy() & Qt::TabFocus)
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != calculate);
        QCOMPARE(chain, expected);
    }

    void startsWithFocusOnCalculate()
    {
        QCOMPARE(form->windowTitle(), QStringLiteral("Sunrise/Sunset"));
        QCOMPARE(calculate->text(), QStringLiteral("&Calculate"));
        QCOMPARE(exit->text(), QStringLiteral("&Exit"));
        QCOMPARE(FocusName(), QStringLiteral("Command1"));
        // One label for each field and no other: an extra label in the layout would have no entry
        // in the field table and fail here.
        QCOMPARE(form->findChildren<QLabel *>().size(), qsizetype(std::size(kFields)));
    }

    void isAFixedTopLevelWindowWithoutTitleBarButtons()
    {
        // setFixedSize makes the smallest and the largest size equal, which is what keeps the
        // window from being resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const Qt::WindowFlags flags = form->windowFlags();
        // Not a dialog: mutter would list a dialog in the task bar.
        QCOMPARE(form->windowType(), Qt::Window);
        // CustomizeWindowHint turns off the default title bar buttons, so the caption has to be
        // asked for by itself; the check after these two makes sure no button came back with it.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags
                  & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                     | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // What start-up asks of Qt, and what it checks before: a display it can
    // show the window on.
    void platformChoice_data()
    {
        QTest::addColumn<QByteArray>("qpa");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<int>("check");
        const int leave = int(DisplayCheck::LeaveToQt), probe = int(DisplayCheck::ProbeX11),
                  none = int(DisplayCheck::NoDisplay), wayland = int(DisplayCheck::ProbeWayland);
        const QByteArray unset;
        QTest::newRow("X11 session") << unset << unset << QByteArray("x11") << QByteArray(":0")
                                     << unset << unset << probe;
        QTest::newRow("Wayland with Xwayland")
                << unset << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
                << unset << QByteArray("xcb;wayland") << wayland;
        QTest::newRow("Wayland socket only, Xwayland")
                << unset << QByteArray("wayland-0") << unset << QByteArray(":1") << unset
                << QByteArray("xcb;wayland") << wayland;
        QTest::newRow("Wayland session type only, Xwayland")
                << unset << unset << QByteArray("Wayland") << QByteArray(":1") << unset
                << QByteArray("xcb;wayland") << probe;
        QTest::newRow("Wayland without X server")
                << unset << QByteArray("wayland-0") << QByteArray("wayland") << unset << unset
                << unset << wayland;
        QTest::newRow("no display at all")
                << unset << unset << unset << unset << unset << unset << none;
        QTest::newRow("Wayland session type, no socket, no X server")
                << unset << unset << QByteArray("wayland") << unset << unset << unset << none;
        QTest::newRow("user chose wayland")
                << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray("wayland")
                << QByteArray(":0") << unset << unset << leave;
        QTest::newRow("user chose offscreen, no display")
                << QByteArray("offscreen") << unset << unset << unset << unset << unset << leave;
        QTest::newRow("user chose -platform")
                << unset << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
                << QByteArray("-platform") << unset << leave;
        QTest::newRow("user chose --platform")
                << unset << QByteArray("wayland-0") << QByteArray("wayland") << QByteArray(":0")
                << QByteArray("--platform") << unset << leave;
        QTest::newRow("user chose -platform, no display")
                << unset << unset << unset << unset << QByteArray("-platform") << unset << leave;
    }
    void platformChoice()
    {
        QFETCH(QByteArray, qpa);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, session);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, chosen);
        QFETCH(int, check);
        StartEnvironment environment { qpa, wayland, session, display, { "sunrise-sunset" }, {} };
        if (!argument.isEmpty())
            environment.arguments << argument << "wayland";
        QCOMPARE(PlatformToRequest(environment), chosen);
        QCOMPARE(int(DisplayToCheck(environment)), check);
    }

    // Once the displays are tried: the platform that answers, or one line
    // saying which display does not (the program then ends with status 1).
    void startDecision_data()
    {
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<int>("waylandReach");
        QTest::addColumn<int>("x11Reach");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("failure"); // its start; "" for none
        const int untried = int(Reach::Untried), answers = int(Reach::Answers),
                  refused = int(Reach::Refused), silent = int(Reach::Silent);
        const QByteArray unset, w("wayland-0"), x(":0");
        QTest::newRow("both answer")
                << w << x << answers << answers << QByteArray("xcb;wayland") << unset;
        QTest::newRow("Wayland alone, X refuses")
                << w << x << answers << refused << QByteArray("wayland") << unset;
        QTest::newRow("Wayland alone, X silent")
                << w << x << answers << silent << QByteArray("wayland") << unset;
        QTest::newRow("Wayland alone, no DISPLAY")
                << w << unset << answers << untried << QByteArray("wayland") << unset;
        QTest::newRow("stale Wayland socket, X answers")
                << w << x << refused << answers << QByteArray("xcb") << unset;
        QTest::newRow("stale Wayland socket, no DISPLAY")
                << w << unset << refused << untried << unset
                << QByteArray("sunrise-sunset: no compositor answers at the Wayland display "
                              "\"wayland-0\" (WAYLAND_DISPLAY);");
        QTest::newRow("neither answers")
                << w << x << refused << refused << unset
                << QByteArray("sunrise-sunset: neither the Wayland display \"wayland-0\" "
                              "(WAYLAND_DISPLAY) nor the X display \":0\" (DISPLAY) answers;");
        QTest::newRow("X alone refuses")
                << unset << x << untried << refused << unset
                << QByteArray("sunrise-sunset: cannot connect to the X display \":0\"");
        QTest::newRow("X alone silent")
                << unset << x << untried << silent << unset
                << QByteArray("sunrise-sunset: the X display \":0\" (DISPLAY) took the "
                              "connection but did not answer within 5 s;");
        QTest::newRow("X alone answers") << unset << x << untried << answers << unset << unset;
        QTest::newRow("nothing") << unset << unset << untried << untried << unset
                                 << QByteArray("sunrise-sunset: no display to open the window on");
    }
    void startDecision()
    {
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, display);
        QFETCH(int, waylandReach);
        QFETCH(int, x11Reach);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, failure);
        const StartEnvironment environment { {}, wayland, {}, display, { "sunrise-sunset" }, {} };
        const StartDecision decided
                = DecideStart(environment, Reach(waylandReach), Reach(x11Reach), 5);
        QCOMPARE(decided.platform, platform);
        QVERIFY2(failure.isEmpty()
                         ? decided.failure.isEmpty()
                         : decided.failure.startsWith(failure) && decided.failure.endsWith('\n')
                                 && decided.failure.count('\n') == 1,
                 decided.failure.constData());
    }

    // Every box shows its whole text in the defined layout: the longest
    // values the program writes, at the desktop's font and at twice its size.
    void everyBoxShowsItsWholeText_data()
    {
        QTest::addColumn<double>("fontScale");
        QTest::addColumn<QStringList>("typed"); // Year, Month, Lat, Lon, TZone
        QTest::addColumn<QString>("dj2000");
        const QStringList rows[] = {
            { "1999", "4", "52.2163", "0.0715", "0" },
            { "1700", "4", "52.2163", "0.0715", "0" },
            { "-32768", "3", "-89.9999", "-179.9999", "-0.7417" },
            { "32767", "12", "61.2181", "-149.9003", "-10.4983" },
            { "-9999", "2", "-33.8688", "151.2093", "13.75" },
        };
        const char *const dayNumbers[]
                = { "-255.5", "-109462.5", "-12698671.5", " 11237769.5", "-4382493.5" };
        for (const double scale : { 1.0, 2.0 })
            for (std::size_t i = 0; i < std::size(rows); ++i)
                QTest::addRow("year %s, Lon %s, font x%g", qPrintable(rows[i][0]),
                              qPrintable(rows[i][3]), scale)
                        << scale << rows[i] << QString::fromLatin1(dayNumbers[i]);
    }
    void everyBoxShowsItsWholeText()
    {
        QFETCH(double, fontScale);
        QFETCH(QStringList, typed);
        QFETCH(QString, dj2000);
        const QFont desktop = QApplication::font();
        QFont larger = desktop;
        if (desktop.pointSizeF() > 0)
            larger.setPointSizeF(desktop.pointSizeF() * fontScale);
        else
            larger.setPixelSize(int(desktop.pixelSize() * fontScale));
        QApplication::setFont(larger);
        Form1 window;
        QApplication::setFont(desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto boxIn = [&window](Field field) {
            return window.findChild<QLineEdit *>(Form1Logic::Info(field).objectName);
        };
        const Field fields[] = { Field::txtYear, Field::txtMonth, Field::txtLat, Field::txtLon,
                                 Field::txtTzone };
        for (std::size_t i = 0; i < std::size(fields); ++i)
            boxIn(fields[i])->setText(typed[qsizetype(i)]);
        QTest::keyClick(window.findChild<QPushButton *>("Command1"), Qt::Key_Space);
        QCOMPARE(boxIn(Field::txtDJ2000)->text(), dj2000);
        for (const Form1Logic::FieldInfo &info : kFields) {
            const QLineEdit *shown = boxIn(info.field);
            // Where even the smallest font is too large, the box shows it
            // cut, visibly, and its tooltip the whole text.
            if (!TextFits(shown)) {
                QCOMPARE(shown->font().pointSizeF(), kSmallestFitPoints);
                QVERIFY2(ShownToolTip(shown).startsWith(shown->text() + u'\n'), info.objectName);
                QVERIFY2(info.field == Field::txtDJ2000 && shown->text().size() >= 11,
                         info.objectName);
            }
            QVERIFY2(shown->font().pointSizeF() >= kSmallestFitPoints - 1e-9
                             || shown->font().pointSizeF() <= 0,
                     info.objectName);
            // A text that fits as it is keeps the window's font.
            if (shown->text().size() <= 2)
                QCOMPARE(shown->font().pointSizeF(), window.font().pointSizeF());
        }
    }

    // Each row presses Calculate by another path: Space acts on the button with the focus, Enter
    // in a box reaches it as the default button, and Alt+C is its access key wherever the focus
    // is, even on Exit.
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
        QVERIFY2(target, qPrintable(focus));
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An access key clicks its button with a short animation.
        QTRY_COMPARE(box(Field::txtResult1)->text(), QStringLiteral("19:50"));
        checkDefaultResults();
        // The window is a QDialog, where Enter can also accept and close; Calculate must leave it
        // open.
        QVERIFY(form->isVisible());
    }

    void calculateAnnouncesTheResultsWhereTheFocusStays_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("typed"); // name, text, name, text...
        QTest::newRow("Space on Calculate")
                << "Command1" << int(Qt::Key_Space) << 0 << QStringList();
        // The focus is in a box and the results carry notes, so this row covers an announcement
        // whose text goes beyond plain times.
        QTest::newRow("Alt+C in a box, midnight sun")
                << "txtLat" << int(Qt::Key_C) << int(Qt::AltModifier)
                << QStringList { "txtYear", "2000", "txtMonth", "6",
                                 "txtLat",  "70",   "txtAlt",   "-0.833" };
    }
    void calculateAnnouncesTheResultsWhereTheFocusStays()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, typed);
        // Texts come in pairs of name and text, so the index steps by two; eight strings give i =
        // 0, 2, 4 and 6. An odd string at the end would be ignored.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            QLineEdit *edit = form->findChild<QLineEdit *>(typed[i]);
            QVERIFY2(edit, qPrintable(typed[i]));
            edit->setText(typed[i + 1]);
        }
        QWidget *target = form->findChild<QWidget *>(focus);
        QVERIFY2(target, qPrintable(focus));
        target->setFocus();
        // The recorder lives on the stack. Qt drops an event filter from its list when the filter
        // object is destroyed, so it need not be removed at the end.
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        const auto &notices = recorder.notices;
        // The second press gives the same text as the first and must still be announced, for a
        // user who presses Calculate again expects to hear the result again.
        for (int press = 0; press < 2; ++press) { // each press is heard, the same or not
            QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            // The exact count also catches a press that is announced twice. It is retried because
            // an access key clicks the button only after a short animation.
            QTRY_COMPARE(notices.size(), press + 1);
            // What the command says of the texts now in the window.
            const Sentences::Announcement said
                    = Sentences::ResultsAnnouncement(Form1Logic::Calculate(*form), *form);
            QCOMPARE(notices.last().name, said.text);
            QCOMPARE(notices.last().description, said.details);
            // The announcement is a window that appears, so this makes sure it has not taken the
            // focus from where the user was.
            QCOMPARE(FocusName(), focus);
        }
    }

    void tabVisitsFieldsInOrder()
    {
        QStringList order;
        for (const Form1Logic::FieldInfo &info : kFields)
            order << info.objectName;
        // The window starts with the focus on Calculate, which therefore comes last: the order
        // ends where it began and so covers the whole ring.
        order << "Command2"
              << "Command1";
        for (const QString &name : order) {
            // The receiver is asked for anew at each step, since the previous Tab has moved the
            // focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusName(), name);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(FocusName(), QStringLiteral("Command2"));
    }

    void typedTextsAreUsedAndJ2000IsReplaced()
    {
        QLineEdit *tzone = box(Field::txtTzone);
        tzone->setFocus();
        tzone->selectAll();
        QTest::keyClicks(tzone, "1");
        // J2000 is a result, though its box takes text: whatever stands there is replaced by the
        // day number of the date.
        box(Field::txtDJ2000)->setText("12345");
        QTest::keyClick(tzone, Qt::Key_Return);
        QCOMPARE(box(Field::txtDJ2000)->text(), QStringLiteral("-255.5"));
        // TZone 1 instead of the initial 0 moves both times by one hour, 04:07 to 05:07 and 19:50
        // to 20:50. The day number stays, since it depends on the date alone.
        QCOMPARE(box(Field::txtResult)->text(), QStringLiteral("05:07"));
        QCOMPARE(box(Field::txtResult1)->text(), QStringLiteral("20:50"));
    }

    // After the message, the focus is in the box it names, its text selected.
    void overflowFocusesTheFieldItNames_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("focused");
        QTest::newRow("a year beyond 16 bits") << "40000"
                                               << "4"
                                               << "52.2163"
                                               << "txtYear";
        QTest::newRow("January of year -32768") << "-32768"
                                                << "1"
                                                << "52.2163"
                                                << "txtYear";
        QTest::newRow("month 32767") << "2000"
                                     << "32767"
                                     << "52.2163"
                                     << "txtMonth";
        QTest::newRow("a latitude beyond the doubles") << "1999"
                                                       << "4"
                                                       << "1e400"
                                                       << "txtLat";
    }
    void overflowFocusesTheFieldItNames()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, lat);
        QFETCH(QString, focused);
        box(Field::txtYear)->setText(year);
        box(Field::txtMonth)->setText(month);
        box(Field::txtLat)->setText(lat);
        calculate->setFocus();
        bool messageBox = false;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                messageBox = true;
                QTest::keyClick(box, Qt::Key_Return);
            } else if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        watcher.start(10);
        QTest::keyClick(calculate, Qt::Key_Space);
        watcher.stop();
        QVERIFY(messageBox);
        QTRY_COMPARE(FocusName(), focused);
        const auto *named = form->findChild<QLineEdit *>(focused);
        QVERIFY(named);
        QCOMPARE(named->selectedText(), named->text());
    }

    void overflowIsReportedAndTheProgramGoesOn()
    {
        box(Field::txtYear)->setText("40000");
        // Stands for the result of an earlier calculation. It must survive the overflow, and its
        // presence makes the message speak of old results.
        box(Field::txtResult)->setText("before");
        // The press returns only once the modal box is closed; a watcher
        // closes whatever modal window opens, so that neither a missing box
        // nor another window can leave the test waiting.
        QString title, message;
        bool messageBox = false;
        QTimer watcher;
        // The message box runs its own event loop inside the key press below, and this timer fires
        // in that loop. The texts are copied before the box is closed, since the test can look at
        // them only afterwards.
        connect(&watcher, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                messageBox = true;
                title = box->windowTitle();
                message = box->text();
                QTest::keyClick(box, Qt::Key_Return); // OK
            } else {
                // Any other modal window is closed as well, leaving messageBox false, so the test
                // fails with its message instead of hanging.
                modal->close();
            }
        });
        watcher.start(10);
        QTest::keyClick(calculate, Qt::Key_Space);
        // Stopped as soon as the press returns, so that the timer cannot interfere with anything
        // the rest of the test opens.
        watcher.stop();
        QVERIFY2(messageBox, "no message box opened");
        QCOMPARE(title, QStringLiteral("Sunrise/Sunset"));
        // Results are shown, so it says they are old; the wording is the command's.
        QVERIFY2(message.contains(QStringLiteral("from the previous Calculate")),
                 qPrintable(message));
        QVERIFY(form->isVisible());
        // The window activates itself once the box is closed; the change may take a moment to
        // arrive, hence the retry.
        QTRY_COMPARE(QApplication::activeWindow(), form.get()); // access keys work again
        QCOMPARE(box(Field::txtDJ2000)->text(), QString());
        QCOMPARE(box(Field::txtResult)->text(), QStringLiteral("before"));

        // With a valid year the same window calculates again, which shows that the overflow left
        // no state behind that blocks it.
        box(Field::txtYear)->setText("1999");
        QTest::keyClick(calculate, Qt::Key_Space);
        checkDefaultResults();
    }

    void inputBoxesExplainThemselves()
    {
        for (const Form1Logic::FieldInfo &info : kFields) {
            const QLineEdit *edit = box(info.field);
            QVERIFY2(!edit->toolTip().isEmpty(), info.objectName);
            // Tooltip and description must hold the same text, the tooltip broken into lines.
            // Comparing through Wrapped ties the two together whatever the wording is.
            QCOMPARE(edit->toolTip(), Sentences::Wrapped(edit->accessibleDescription()));
            // A prefix is asked for and not equality, because the TZone description goes on with a
            // line about a time zone below the field's help.
            QVERIFY2(edit->accessibleDescription().startsWith(Sentences::FieldHelp(info.field)),
                     info.objectName);
        }
    }

    void buttonsNameTheirKeys_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("Calculate") << "Command1" << QStringList { "Enter", "Alt+C" };
        QTest::newRow("Exit") << "Command2" << QStringList { "Alt+E" };
    }
    void buttonsNameTheirKeys()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, keys);
        // The keys are looked for in the text the accessibility interface returns, because the
        // access key underlined on the button's face is no help to someone who cannot see it.
        auto *pushButton = form->findChild<QPushButton *>(button);
        QVERIFY2(pushButton, qPrintable(button));
        // What a screen reader speaks as the button gets the focus.
        const QString description
                = QAccessible::queryAccessibleInterface(pushButton)->text(QAccessible::Description);
        for (const QString &key : keys)
            QVERIFY2(description.contains(key), qPrintable(description));
        QCOMPARE(pushButton->toolTip(), Sentences::Wrapped(description));
        QCOMPARE(pushButton->whatsThis(), Sentences::Wrapped(description));
    }

    // A tooltip that Tab shows never opens under the mouse pointer, where Qt
    // would hide it at once (the pointer's widget leaves as the tip appears).
    void theTabTooltipAvoidsThePointer()
    {
        QLineEdit *lon = box(Field::txtLon);
        // The first position is 30 px below the box, inside the place where a tip normally opens
        // (16 px below the box's lower edge), so the tip has to move above. The second is 30 px
        // above the box, where a tip that always went above could cover it; the normal place below
        // is free then.
        for (const QPoint &pointer :
             { lon->mapToGlobal(QPoint(lon->width() / 2, lon->height() + 30)),
               lon->mapToGlobal(QPoint(lon->width() / 2, -30)) }) {
            QCursor::setPos(pointer);
            // Focus set by the program shows no tip, so the test starts from Lat and reaches Lon
            // by a real Tab.
            box(Field::txtLat)->setFocus();
            QTest::keyClick(box(Field::txtLat), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), lon);
            // The window shows the tip from a zero timer after the focus events, so it is not
            // there yet when the key press returns.
            QTRY_VERIFY(QToolTip::isVisible());
            const QWidget *tip = nullptr;
            // QToolTip offers no access to its widget. It is found among the top-level widgets by
            // the object name Qt gives it; the visibility check passes over one that is hidden but
            // not yet deleted.
            for (const QWidget *top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
                    tip = top;
            QVERIFY(tip);
            QVERIFY2(!tip->frameGeometry().contains(pointer),
                     qPrintable(QStringLiteral("pointer %1,%2 in the tip at %3,%4 %5x%6")
                                        .arg(pointer.x())
                                        .arg(pointer.y())
                                        .arg(tip->x())
                                        .arg(tip->y())
                                        .arg(tip->width())
                                        .arg(tip->height())));
            // The tip must be gone before the next round, or the wait for a visible tip would be
            // met by the old one.
            QToolTip::hideText();
            QTRY_VERIFY(!QToolTip::isVisible());
        }
    }

    // Every help text and note by keyboard alone: the tooltip of each control
    // that Tab reaches, gone at the next key, and What's This (Shift+F1).
    void keyboardReachesEveryHelpAndNote()
    {
        // The midnight sun is used because its results carry notes, so that the tooltips of the
        // result boxes hold more than their plain help.
        typeMidsummerAt70();
        QTest::keyClick(calculate, Qt::Key_Space); // midnight sun: the results have notes
        QVERIFY(box(Field::txtResult)->toolTip().contains(QStringLiteral("no sunrise")));

        QList<QWidget *> reached;
        // Round the window once, and a little more should Tab never come back.
        for (std::size_t tab = 0; tab < 2 * std::size(kFields); ++tab) {
            // Each key goes to whatever has the focus then.
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Tab);
            // Tab may go through an open tooltip's owner or the window, so the control reached is
            // read back and not assumed.
            QWidget *control = QApplication::focusWidget();
            QVERIFY(control);
            // Back at Calculate the round is complete; it was the starting point and is not itself
            // among the controls collected.
            if (control == calculate)
                break;
            reached << control;
            QTRY_VERIFY2(QToolTip::isVisible(), qPrintable(control->objectName()));
            QCOMPARE(QToolTip::text(), control->toolTip());
            // A modifier alone must not hide the tip, or Shift+F1 and Shift+Tab would take it away
            // before their second key.
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Shift); // a modifier alone
            QVERIFY2(QToolTip::isVisible(), qPrintable(control->objectName()));
            // End is a key that hides the tip but changes no text, so the round leaves every box
            // as it was.
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_End);
            QTRY_VERIFY2(!QToolTip::isVisible(), qPrintable(control->objectName()));
        }
        // Every box plus Exit. A smaller number means that Tab skipped a control, a larger one
        // that it never came back to Calculate.
        QCOMPARE(reached.size(), qsizetype(std::size(kFields) + 1)); // the boxes and Exit

        // Focus given otherwise (a click, the program) shows nothing.
        box(Field::txtDay)->setFocus(Qt::MouseFocusReason);
        // The focus must really have moved, otherwise the missing tooltip checked below would
        // prove nothing.
        QCOMPARE(QApplication::focusWidget(), box(Field::txtDay));
        QCoreApplication::processEvents(); // where a tooltip would be shown
        QVERIFY(!QToolTip::isVisible());

        for (QWidget *control : reached) {
            control->setFocus();
            QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
            // What's This opens as a popup, which is how its window is found; null means that
            // Shift+F1 had no text to show or did not reach the control.
            QWidget *whatsThis = QApplication::activePopupWidget();
            QVERIFY2(whatsThis, qPrintable(control->objectName()));
            QCOMPARE(control->whatsThis(), control->toolTip());
            QTest::keyClick(whatsThis, Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            // Escape closes the popup only, and the focus is back on the control that was being
            // explained.
            QCOMPARE(QApplication::focusWidget(), control);
        }
    }

    void contrastRatioIsWcags_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        // The largest ratio there is: white has luminance 1 and black 0, so (1 + 0.05) / (0 +
        // 0.05) = 21.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
        // Channel 0x76 is 118 / 255 = 0.463, which is 0.181 in linear light, so the ratio is 1.05
        // / 0.231 = 4.54, just above the limit of 4.5.
        QTest::newRow("AA grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
        // White is the first colour here and the lighter one also has to be the numerator: pure
        // blue has luminance 0.0722, giving 1.05 / 0.1222 = 8.59. The other way round the ratio
        // would fall below 1.
        QTest::newRow("order does not count") << QColor(Qt::white) << QColor(0, 0, 0xff) << 8.59;
    }
    void contrastRatioIsWcags()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, so half a unit of the second decimal is
        // allowed.
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.005,
                 qPrintable(QString::number(ContrastRatio(a, b))));
    }

    void timeThatIsNoEventStaysLegible_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light (the style's own)") << QApplication::style()->standardPalette();
        // Breeze Dark's view colours.
        QPalette dark;
        // Colours are set without a colour group, so they hold for the active, inactive and
        // disabled states alike, whatever state the window is in when the test reads them.
        dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
        dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
        dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
        dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
        dark.setColor(QPalette::PlaceholderText, QColor(0xef, 0xf0, 0xf1, 0x80));
        QTest::newRow("dark") << dark;
    }
    void timeThatIsNoEventStaysLegible()
    {
        QFETCH(QPalette, palette);
        // Set before Calculate, because the grey is worked out from the window's palette when a
        // result is shown.
        form->setPalette(palette);
        typeMidsummerAt70();
        QTest::keyClick(calculate, Qt::Key_Space);
        const QLineEdit *result = box(Field::txtResult);
        const QColor text = result->palette().color(QPalette::Text);
        const QColor base = result->palette().color(QPalette::Base);
        const double ratio = ContrastRatio(text, base);
        // Logs the colours and both ratios, so that a run shows how far the grey stands from the
        // limit even when the test passes.
        qInfo("%s on %s: %.2f:1 (the palette's text %.2f:1)", qPrintable(text.name()),
              qPrintable(base.name()), ratio, ContrastRatio(palette.color(QPalette::Text), base));
        QVERIFY(result->font().italic());
        QVERIFY(text != palette.color(QPalette::Text)); // set apart
        // The grey is moved toward the background in steps of one percent and stops before the
        // ratio falls below 4.5. Black on white, for example, would end at 46 percent, channel 117
        // with about 4.61:1, since 47 percent gives 119 and about 4.48:1.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    void timeZoneHelpFollowsTheTypedDate_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("zone"); // the line below the help, "" for none
        QTest::newRow("summer") << "6"
                                << "On 21 June 1999 this computer's time zone, Europe/Berlin, is "
                                   "UT+2 (summer time): TZone 2.";
        QTest::newRow("winter") << "12"
                                << "On 21 December 1999 this computer's time zone, "
                                   "Europe/Berlin, is UT+1 (standard time): TZone 1.";
        QTest::newRow("month 13 is January") << "13"
                                             << "On 21 January 2000 this computer's time zone, "
                                                "Europe/Berlin, is UT+1 (standard time): TZone 1.";
        QTest::newRow("a date that does not fit") << "32767"
                                                  << "";
    }
    void timeZoneHelpFollowsTheTypedDate()
    {
        if (Zones::SystemZoneId() != "Europe/Berlin")
            QSKIP("needs TZ=Europe/Berlin");
        QFETCH(QString, month);
        QFETCH(QString, zone);
        QLineEdit *monthBox = box(Field::txtMonth);
        monthBox->setFocus();
        monthBox->selectAll();
        QTest::keyClicks(monthBox, month);
        const QString help = Sentences::FieldHelp(Field::txtTzone);
        QCOMPARE(box(Field::txtTzone)->accessibleDescription(),
                 zone.isEmpty() ? help : help + '\n' + zone);
        QCOMPARE(box(Field::txtTzone)->toolTip(),
                 Sentences::Wrapped(box(Field::txtTzone)->accessibleDescription()));
    }

    void resultsShowTheirNotes_data()
    {
        QTest::addColumn<QStringList>("typed"); // name, text, name, text...
        QTest::addColumn<bool>("noEvent");
        // A later pair overrides an earlier one for the same box, which lets another row reuse
        // this list and only add its own month.
        const QStringList midsummerAt70
                = { "txtYear", "2000", "txtMonth", "6", "txtLat", "70", "txtAlt", "-0.833" };
        QTest::newRow("ordinary day") << QStringList() << false;
        QTest::newRow("midnight sun") << midsummerAt70 << true;
        // Month 12 is added after month 6 and set later, so the date becomes 21 December with the
        // rest unchanged.
        QTest::newRow("polar night") << (QStringList(midsummerAt70) << "txtMonth"
                                                                    << "12")
                                     << true;
        // With TZone -6 the sunrise of 04:07 becomes 22:07 on the day before. That earns a note
        // about the day, yet it is a real sunrise and so stays upright and in the normal colour.
        QTest::newRow("previous day") << QStringList { "txtTzone", "-6" } << false;
    }
    void resultsShowTheirNotes()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, noEvent);
        // A failed comparison inside this lambda leaves the lambda only, not the test. It captures
        // noEvent by reference, so the change made further down is seen by the last call.
        const auto check = [&] {
            // What the command says of the texts now in the window, shown as
            // each result box's tooltip and description; a time that is no
            // real event in grey italics.
            Form1Logic::Report report = Form1Logic::Calculate(*form);
            for (const Field field : { Field::txtResult, Field::txtResult1 }) {
                const QLineEdit *result = box(field);
                const QString help = Sentences::ResultHelp(report, field);
                QCOMPARE(result->toolTip(), Sentences::Wrapped(help));
                QCOMPARE(result->accessibleDescription(), help);
                QCOMPARE(result->font().italic(), noEvent);
                // Compares two truths: the text colour differs from the window's exactly when the
                // time is no real event.
                QCOMPARE(result->palette().color(QPalette::Text)
                                 != form->palette().color(QPalette::Text),
                         noEvent);
            }
        };
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            QLineEdit *edit = form->findChild<QLineEdit *>(typed[i]);
            QVERIFY2(edit, qPrintable(typed[i]));
            edit->setText(typed[i + 1]);
        }
        QTest::keyClick(calculate, Qt::Key_Space);
        check();
        QTest::keyClick(calculate, Qt::Key_Space);
        check(); // the same texts give the same notes

        // Back to the initial texts: no note, upright and in the text colour.
        for (const Form1Logic::FieldInfo &info : kFields)
            if (info.typed)
                box(info.field)->setText(QString::fromUtf8(info.initialText));
        // Whatever the row was, the initial texts give ordinary events, so italics and grey left
        // over from the earlier calculation must be taken back.
        noEvent = false;
        QTest::keyClick(calculate, Qt::Key_Space);
        check();
    }

    void choosingAPlaceFillsLatLonAndTzone_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("click"); // or Down, Enter
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("lat");
        QTest::addColumn<QString>("lon");
        QTest::addColumn<QString>("tzone");
        // The rows cover both boxes, both ways to choose, names typed in either case and a zone
        // whose offset depends on the date: Adelaide has 10.5 in January and 9.5 in July.
        QTest::newRow("Lat, Down and Enter") << int(Field::txtLat) << "Reykjavik" << false << "4"
                                             << "64.1355"
                                             << "-21.8954"
                                             << "0";
        QTest::newRow("Lon, a click, southern summer")
                << int(Field::txtLon) << "adelaide" << true << "1"
                << "-34.9287"
                << "138.5986"
                << "10.5";
        QTest::newRow("Lat, southern winter") << int(Field::txtLat) << "Adelaide" << false << "7"
                                              << "-34.9287"
                                              << "138.5986"
                                              << "9.5";
    }
    void choosingAPlaceFillsLatLonAndTzone()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, click);
        QFETCH(QString, month);
        QFETCH(QString, lat);
        QFETCH(QString, lon);
        QFETCH(QString, tzone);
        // The date goes in before the place, because choosing the place writes the offset that is
        // valid on the date typed at that moment.
        box(Field::txtYear)->setText("2025");
        box(Field::txtMonth)->setText(month);
        box(Field::txtDay)->setText("15");
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QVERIFY(typePlace(Field(field), typed));
        QAbstractItemView *list = placeList(Field(field));
        if (click) {
            // The row's rectangle is in viewport coordinates, so the click has to go to the
            // viewport and not to the list itself.
            const QRect first = list->visualRect(list->model()->index(0, 0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
        } else {
            // Nothing is highlighted when the list opens: Down highlights the first row and Enter
            // then chooses it. Without Down, Enter would press Calculate.
            press(Qt::Key_Down);
            press(Qt::Key_Return);
        }
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box(Field::txtLat)->text(), lat);
        QCOMPARE(box(Field::txtLon)->text(), lon);
        QCOMPARE(box(Field::txtTzone)->text(), tzone);
        // Enter on a highlighted row must be used up by the list; if it also reached the default
        // button, the results would be filled in here.
        QCOMPARE(box(Field::txtResult)->text(), QString()); // nothing computed yet
        QCOMPARE(box(Field::txtDJ2000)->text(), QString());
        // The list is announced as it opens, and then the place with what
        // was written.
        QVERIFY(recorder.notices.size() >= 2);
        QVERIFY(recorder.notices.first().name.contains(" place"));
        // The last notice has to name the values written and not only the place, so that a user
        // who sees no box change knows what was filled in.
        QVERIFY(recorder.notices.last().name.contains(lat + ", "));
        QVERIFY(recorder.notices.last().name.contains(tzone + '.'));

        // The TZone help speaks of the place's zone, on the date as it is typed.
        const QString zone = Sentences::FieldHelp(Field::txtTzone) + u'\n';
        // Cuts off the field's help and the line break after it, leaving the line about the zone.
        // The text is read at each call, so later checks see the help as it is then.
        const auto zoneLine = [this, &zone] {
            return box(Field::txtTzone)->accessibleDescription().mid(zone.size());
        };
        QVERIFY2(zoneLine().startsWith("On 15 "), qPrintable(zoneLine()));
        QVERIFY2(zoneLine().contains("the time zone of "), qPrintable(zoneLine()));
        QVERIFY2(zoneLine().endsWith("TZone " + tzone + '.'), qPrintable(zoneLine()));
        // setText sends textChanged, the signal the window follows for the date, so the help
        // changes without any key being pressed.
        box(Field::txtDay)->setText("16");
        QVERIFY2(zoneLine().startsWith("On 16 "), qPrintable(zoneLine()));
        QCOMPARE(box(Field::txtTzone)->text(), tzone);

        // Typing Lat or Lon by hand gives the help back to this computer's zone.
        QTest::keyClick(box(Field::txtLon), Qt::Key_Backspace);
        QVERIFY2(!zoneLine().contains("the time zone of "), qPrintable(zoneLine()));

        // The times are not compared, since only the filled-in texts matter here: it is enough
        // that they can be calculated with.
        QTest::keyClick(calculate, Qt::Key_Space);
        QVERIFY(!box(Field::txtResult)->text().isEmpty());
    }

    // Where no place is chosen, the window works as it does without the list.
    void aPlaceNotChosenChangesNothing_data()
    {
        // Each row gives the keys pressed while the list is open, whether they should lead to a
        // calculation, and the box that has the focus at the end.
        QTest::addColumn<QStringList>("keys"); // pressed with the list open
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("focus"); // afterwards
        QTest::newRow("Enter, nothing highlighted, presses Calculate")
                << QStringList { "Return" } << true << "txtLat";
        QTest::newRow("keypad Enter") << QStringList { "Enter" } << true << "txtLat";
        QTest::newRow("Alt+C") << QStringList { "Alt+C" } << true << "txtLat";
        // A highlight is not yet a choice: the access key calculates with the typed text and
        // writes nothing of the highlighted place.
        QTest::newRow("Alt+C with a place highlighted")
                << QStringList { "Down", "Alt+C" } << true << "txtLat";
        // The first Escape closes the list and the second reaches the window, which swallows it
        // instead of closing as a dialog would.
        QTest::newRow("Escape closes the list only")
                << QStringList { "Escape", "Escape" } << false << "txtLat";
        QTest::newRow("Escape after a highlight")
                << QStringList { "Down", "Down", "Escape" } << false << "txtLat";
        QTest::newRow("Tab") << QStringList { "Tab" } << false << "txtLon";
    }
    void aPlaceNotChosenChangesNothing()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, calculated);
        QFETCH(QString, focus);
        // "Lon" begins London: typed into Lat it still reads as latitude 0.
        QVERIFY(typePlace(Field::txtLat, "Lon"));
        for (const QString &key : keys) {
            // Turns a name such as Alt+C into its key and modifiers; each string holds one key
            // combination, so only the first entry is used.
            const QKeySequence sequence(key);
            press(sequence[0].key(), sequence[0].keyboardModifiers());
        }
        QTRY_VERIFY(!placeList(Field::txtLat)->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(FocusName(), focus);
        QCOMPARE(box(Field::txtLat)->text(), QStringLiteral("Lon"));
        // Lon and TZone still hold their initial texts, so nothing of the offered place was
        // written.
        QCOMPARE(box(Field::txtLon)->text(), QStringLiteral("0.0715"));
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("0"));
        if (!calculated) {
            QCOMPARE(box(Field::txtResult)->text(), QString());
            return;
        }
        QTRY_VERIFY(!box(Field::txtResult1)->text().isEmpty());
        const QString sunrise = box(Field::txtResult)->text();
        const QString sunset = box(Field::txtResult1)->text();
        // The text Lon was read as latitude 0, so a calculation with a typed 0 has to give the
        // same two times.
        box(Field::txtLat)->setText("0");
        QTest::keyClick(calculate, Qt::Key_Space);
        QCOMPARE(box(Field::txtResult)->text(), sunrise);
        QCOMPARE(box(Field::txtResult1)->text(), sunset);
    }

    // A list that the catalogue's load ended under, as the letters were typed,
    // was offered at once; the load's own notice, handled only after the key
    // that closed the list, leaves it closed (a slow machine's window
    // thread, busy as the load ends, handles it late).
    void aListClosedStaysClosedWhenTheLoadsNoticeComesLate_data()
    {
        QTest::addColumn<QString>("key"); // pressed with the list open
        QTest::addColumn<bool>("calculated");
        QTest::newRow("Enter") << "Return" << true;
        QTest::newRow("keypad Enter") << "Enter" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }
    void aListClosedStaysClosedWhenTheLoadsNoticeComesLate()
    {
        QFETCH(QString, key);
        QFETCH(bool, calculated);
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        lat->selectAll();
        QTest::keyClicks(lat, "L"); // starts the load
        // Ended, with its notice queued for the window; no event is handled
        // until the key has closed the list.
        QVERIFY(form->findChild<PlaceCompletion *>()->catalogue().Wait());
        QTest::keyClicks(lat, "on");
        QAbstractItemView *list = placeList(Field::txtLat);
        QVERIFY(list && list->isVisible());
        const QKeySequence sequence(key);
        press(sequence[0].key(), sequence[0].keyboardModifiers());
        QVERIFY(!list->isVisible());
        QCoreApplication::processEvents(); // the load's notice
        QVERIFY(!list->isVisible());
        if (calculated)
            QTRY_VERIFY(!box(Field::txtResult1)->text().isEmpty());
        QVERIFY(!list->isVisible());
        QCOMPARE(FocusName(), QStringLiteral("txtLat"));
        QCOMPARE(lat->text(), QStringLiteral("Lon"));
    }

    // TZone follows the typed date while it holds what choosing a place
    // wrote; typed by hand, it stays, and Calculate's notes say when it is
    // not the place's offset on the typed date.
    void tzoneFollowsTheDateUntilTypedByHand()
    {
        box(Field::txtYear)->setText("2025");
        box(Field::txtMonth)->setText("1");
        box(Field::txtDay)->setText("15");
        QVERIFY(typePlace(Field::txtLat, "Adelaide"));
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        // In mid-January Adelaide has summer time, so the offset is 10.5 and not the standard 9.5.
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("10.5"));

        QLineEdit *month = box(Field::txtMonth);
        month->setFocus();
        month->selectAll();
        // The date is edited while TZone still holds what the choice wrote, so the window replaces
        // it with the July offset.
        QTest::keyClicks(month, "7");
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("9.5"));
        QVERIFY2(box(Field::txtTzone)->accessibleDescription().endsWith("TZone 9.5."),
                 qPrintable(box(Field::txtTzone)->accessibleDescription()));
        QTest::keyClick(calculate, Qt::Key_Space);
        // TZone equals the place's offset on this date, so there is nothing to note.
        QVERIFY(!box(Field::txtResult)->accessibleDescription().contains("is not the offset"));

        QLineEdit *tzone = box(Field::txtTzone);
        tzone->setFocus();
        tzone->selectAll();
        // Typing sends textEdited for TZone, which ends its following of the date from here on;
        // the chosen place itself remains.
        QTest::keyClicks(tzone, "3");
        // The keys are sent to the month box directly, so it needs no focus; selecting its text
        // first makes the new month replace the old one.
        month->selectAll();
        QTest::keyClicks(month, "1");
        QCOMPARE(tzone->text(), QStringLiteral("3"));
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QTest::keyClick(calculate, Qt::Key_Space);
        const QString note = QStringLiteral("TZone 3 is not the offset of Adelaide on 15 January "
                                            "2025: its time zone, Australia/Adelaide, gives "
                                            "TZone 10.5.");
        // Both results depend on TZone, so the note has to stand at the end of the help of each.
        for (const Field result : { Field::txtResult, Field::txtResult1 })
            QVERIFY2(box(result)->accessibleDescription().endsWith(note),
                     qPrintable(box(result)->accessibleDescription()));
        QVERIFY(!recorder.notices.isEmpty());
        // The note is in the spoken name of the notice and not only in the tooltips, so it is
        // heard without visiting a result box.
        QVERIFY2(recorder.notices.last().name.endsWith(note),
                 qPrintable(recorder.notices.last().name));

        // Lat typed by hand: no place, no note, TZone stays.
        QTest::keyClick(box(Field::txtLat), Qt::Key_Backspace);
        month->selectAll();
        QTest::keyClicks(month, "7");
        QCOMPARE(tzone->text(), QStringLiteral("3"));
        QTest::keyClick(calculate, Qt::Key_Space);
        QVERIFY(!box(Field::txtResult)->accessibleDescription().contains("is not the offset"));
    }

    // A TZone typed by hand gets its note wherever it is a second or more
    // off the chosen place's offset on the typed date, however little less
    // than an hour that is; the offset written otherwise gets none.
    void tzoneOffThePlacesOffsetGetsItsNote_data()
    {
        QTest::addColumn<QString>("tzone");
        QTest::addColumn<bool>("noted");
        QTest::newRow("half an hour off") << "10" << true;
        QTest::newRow("an hour off") << "11.5" << true;
        QTest::newRow("36 s off") << "10.49" << true;
        QTest::newRow("the offset") << "10.5" << false;
        QTest::newRow("the offset, written otherwise") << "10.50" << false;
        QTest::newRow("0.36 s off, below the boxes' step") << "10.4999" << false;
    }
    void tzoneOffThePlacesOffsetGetsItsNote()
    {
        QFETCH(QString, tzone);
        QFETCH(bool, noted);
        box(Field::txtYear)->setText("2025");
        box(Field::txtMonth)->setText("1");
        box(Field::txtDay)->setText("15");
        auto *lists = form->findChild<PlaceCompletion *>();
        QVERIFY(lists);
        emit lists->chosen({ "Adelaide", "South Australia", "Australia", "Australia/Adelaide",
                             -34.9287, 138.5986, 1 });
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("10.5"));
        box(Field::txtTzone)->setText(tzone);
        QTest::keyClick(calculate, Qt::Key_Space);
        const QString note = "TZone " + tzone
                + " is not the offset of Adelaide on 15 January 2025: its time zone, "
                  "Australia/Adelaide, gives TZone 10.5.";
        for (const Field result : { Field::txtResult, Field::txtResult1 })
            QVERIFY2(box(result)->accessibleDescription().endsWith(note) == noted,
                     qPrintable(box(result)->accessibleDescription()));
    }

    // TZone is the typed date's offset; a time shown on another local day
    // gets that day's clock in its note where a place is chosen and its zone
    // read: at Anchorage on 14 March 2027, the day clocks go forward, the
    // sunset shown is the evening before, still on standard time (UT-9).
    // TZone typed by hand, or no place, keeps TZone's clock.
    void anOtherDaysNoteHasThatDaysClock_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("tzone"); // typed after choosing; "" for none
        QTest::addColumn<QString>("note");
        QTest::newRow("the place's zone, the day before") << true << ""
                                                          << "18:56 on the previous day";
        QTest::newRow("TZone typed by hand") << true << "-7"
                                             << "20:56 on the previous day";
        QTest::newRow("no place chosen") << false << "-8"
                                         << "19:56 on the previous day";
    }
    void anOtherDaysNoteHasThatDaysClock()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, tzone);
        QFETCH(QString, note);
        box(Field::txtYear)->setText("2027");
        box(Field::txtMonth)->setText("3");
        box(Field::txtDay)->setText("14");
        box(Field::txtAlt)->setText("-0.833");
        if (chosen) {
            auto *lists = form->findChild<PlaceCompletion *>();
            QVERIFY(lists);
            emit lists->chosen({ "Anchorage", "Alaska", "United States", "America/Anchorage",
                                 61.21806, -149.90028, 1 });
            QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("-8"));
        } else {
            box(Field::txtLat)->setText("61.2181");
            box(Field::txtLon)->setText("-149.9003");
        }
        if (!tzone.isEmpty())
            box(Field::txtTzone)->setText(tzone);
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QTest::keyClick(calculate, Qt::Key_Space);
        const QString help = box(Field::txtResult1)->accessibleDescription();
        QVERIFY2(help.contains(note), qPrintable(box(Field::txtResult1)->text() + u'\n' + help));
        QVERIFY(!recorder.notices.isEmpty());
        QVERIFY2(recorder.notices.last().name.contains("Sunset is at approximately "
                                                       + box(Field::txtResult1)->text() + ", "
                                                       + note + '.'),
                 qPrintable(recorder.notices.last().name));
    }

    // A line that says something (the place list could not be read) is
    // shown in the list's place but never highlighted or chosen; the text
    // stays and Enter still presses Calculate.
    void aLineThatIsNoChoiceIsNeverChosen()
    {
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        // Set by the program and not typed, so the window's own place list stays out of the way of
        // the one made below.
        lat->setText("Cambridge");
        auto *list = new SuggestionList(lat);
        // The false marks the rows as information and not as choices. The result tells whether the
        // offer changed what is shown: true the first time, false for the same line again.
        QVERIFY(list->offer({ "The place list could not be read." }, false));
        QVERIFY(!list->offer({ "The place list could not be read." }, false)); // unchanged
        QVERIFY(list->isOpen());
        int chosen = 0;
        connect(list, &SuggestionList::chosen, this, [&chosen] { ++chosen; });
        press(Qt::Key_Down);
        // -1 means that no row is highlighted: Down has nothing it may move to.
        QCOMPARE(list->highlightedRow(), -1);
        // A click is the second way to choose, so it is tried as well, right on the line.
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {},
                          list->view()->visualRect(list->view()->model()->index(0, 0)).center());
        QCOMPARE(chosen, 0);
        // With nothing highlighted Enter closes the list and goes on to the default button, so one
        // key does both.
        press(Qt::Key_Return);
        QVERIFY(!list->isOpen());
        QCOMPARE(chosen, 0);
        QCOMPARE(lat->text(), QStringLiteral("Cambridge"));
        QTRY_VERIFY(!box(Field::txtResult1)->text().isEmpty()); // Calculate, Lat read as 0
    }

    // The place index written over (cut short) while the window has it
    // open: the next key's list says so in a line, and nothing crashes.
    void anIndexChangedInUseIsSaidInTheList()
    {
        const QByteArray built = qgetenv("SUNRISE_PLACE_INDEX");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("places.idx");
        QVERIFY(QFile::copy(QString::fromLocal8Bit(built), path));
        // The copy's time apart from the writing below.
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(copy.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
        copy.close();
        qputenv("SUNRISE_PLACE_INDEX", path.toLocal8Bit());
        cleanup();
        init();
        waitForCatalogue();
        qputenv("SUNRISE_PLACE_INDEX", built);
        QVERIFY(typePlace(Field::txtLat, "Reyk"));
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QVERIFY(copy.resize(4096));
        copy.close();
        QTest::keyClicks(box(Field::txtLat), "j");
        const QAbstractItemView *list = placeList(Field::txtLat);
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->model()->rowCount(), 1);
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 "The place list could not be read: " + path + " changed while in use.");
    }

    // A place whose zone this computer cannot read: Lat and Lon are
    // written, TZone is left as typed, and its help and the announcement
    // say why; a date edit changes nothing, and Calculate adds no note.
    void aZoneThatCannotBeReadLeavesTzoneAndSaysSo()
    {
        box(Field::txtTzone)->setText("2");
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        auto *lists = form->findChild<PlaceCompletion *>();
        QVERIFY(lists);
        const Places::Place atlantis { "Atlantis", "", "Ocean", "Nowhere/Atlantis", 10, 20, 1 };
        emit lists->chosen(atlantis);
        QCOMPARE(box(Field::txtLat)->text(), QStringLiteral("10.0000"));
        QCOMPARE(box(Field::txtLon)->text(), QStringLiteral("20.0000"));
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("2"));
        const Form1Logic::ZoneOwner owner { atlantis.zoneId, atlantis.name, atlantis.longitude };
        const QString help = Sentences::TzoneHelp(owner, Form1Logic::TypedDayNumber(*form));
        QVERIFY2(help.contains("could not be read"), qPrintable(help));
        const QString line = help.split(u'\n').last();
        QCOMPARE(box(Field::txtTzone)->accessibleDescription(), help);
        QVERIFY(!recorder.notices.isEmpty());
        QVERIFY2(recorder.notices.last().name.endsWith(line),
                 qPrintable(recorder.notices.last().name));
        box(Field::txtMonth)->setText("7");
        QCOMPARE(box(Field::txtTzone)->text(), QStringLiteral("2"));
        QCOMPARE(box(Field::txtTzone)->accessibleDescription(),
                 Sentences::TzoneHelp(owner, Form1Logic::TypedDayNumber(*form)));
        QTest::keyClick(calculate, Qt::Key_Space);
        QVERIFY(!box(Field::txtResult)->accessibleDescription().contains("is not the offset"));
    }

    // What a screen reader hears of the list: a sentence, count first, as it
    // opens or changes, none for a key that leaves it as it is; a row only
    // once it is highlighted, with its position; "No place matches." once
    // when nothing does. No row is current or selected before Down.
    void theListSaysWhatItShows()
    {
        waitForCatalogue();
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        const auto said = [&recorder] {
            QStringList names;
            for (const NoticeRecorder::Notice &notice : recorder.notices)
                names << notice.name;
            recorder.notices.clear();
            return names;
        };
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        lat->selectAll();
        QTest::keyClicks(lat, "Reyk");
        QAbstractItemView *list = placeList(Field::txtLat);
        QVERIFY(list && list->isVisible());
        const QStringList opening = said();
        QVERIFY2(!opening.isEmpty() && opening.size() <= 4, qPrintable(opening.join(" | ")));
        for (const QString &sentence : opening)
            QVERIFY2(sentence.contains(QRegularExpression("^(1 place: |[0-9]+ places; first )")),
                     qPrintable(sentence));
        QVERIFY(!list->currentIndex().isValid());
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(QApplication::focusWidget(), lat); // the list never takes it

        QTest::keyClicks(lat, "javik");
        const QStringList narrowed = said();
        QVERIFY2(narrowed.size() <= 1, qPrintable(narrowed.join(" | ")));
        const int rows = list->model()->rowCount();
        QTest::keyClick(lat, Qt::Key_Space); // the same places
        QCOMPARE(list->model()->rowCount(), rows);
        QCOMPARE(said(), QStringList());

        press(Qt::Key_Down);
        QCOMPARE(list->selectionModel()->selectedIndexes().size(), 1);
        QCOMPARE(list->selectionModel()->selectedIndexes().first().row(), 0);
        QVERIFY(!list->currentIndex().isValid()); // the focus is the box's
        // The row's line without its zone, in the desktop's language.
        const QString line = list->model()->index(0, 0).data().toString();
        QCOMPARE(said(),
                 QStringList { line.left(line.lastIndexOf(", ")) + ", 1 of "
                               + QString::number(rows) });
        // Where Am I reads the box: its description names the row first.
        const QString help = Sentences::FieldHelp(Field::txtLat);
        QCOMPARE(QAccessible::queryAccessibleInterface(lat)->text(QAccessible::Description),
                 line.left(line.lastIndexOf(", ")) + ", 1 of " + QString::number(rows) + u'\n'
                         + help);
        press(Qt::Key_Up); // back to nothing highlighted, and said so
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(QApplication::focusWidget(), lat);
        QCOMPARE(said(), QStringList { Sentences::NoPlaceHighlighted(lat->text().toStdString()) });
        QCOMPARE(QAccessible::queryAccessibleInterface(lat)->text(QAccessible::Description), help);

        lat->selectAll();
        // No name has a word that begins with "vq".
        QTest::keyClicks(lat, "Vq");
        QVERIFY(!list->isVisible());
        const QStringList closing = said();
        QVERIFY2(!closing.isEmpty(), "nothing said");
        QCOMPARE(closing.last(), QStringLiteral("No place matches."));
        QCOMPARE(closing.count(QStringLiteral("No place matches.")), 1);
        QTest::keyClicks(lat, "q");
        QCOMPARE(said(), QStringList());
        QCOMPARE(lat->text(), QStringLiteral("Vqq"));
    }

    // Down, Up, Page Down and Page Up move the highlight over the rows and,
    // past either end, back to the text typed (none) and on to the other
    // end, as Qt's and GTK's completers wrap; a page stops at the ends.
    void keysMoveTheHighlight_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("row"); // highlighted afterwards, -1 for none
        QTest::newRow("Down: the first row") << QStringList { "Down" } << 0;
        QTest::newRow("Up, none highlighted: the last row") << QStringList { "Up" } << 19;
        QTest::newRow("Up past the first: none") << QStringList { "Down", "Up" } << -1;
        QTest::newRow("Down past the last: none") << QStringList { "Up", "Down" } << -1;
        QTest::newRow("and on to the first") << QStringList { "Up", "Down", "Down" } << 0;
        QTest::newRow("Page Down: a page") << QStringList { "Down", "PgDown" } << 7;
        QTest::newRow("Page Down near the end: the last row")
                << QStringList { "Up", "Up", "PgDown" } << 19;
        QTest::newRow("Page Up: a page") << QStringList { "Up", "PgUp" } << 12;
        QTest::newRow("Page Up near the top: the first row")
                << QStringList { "Down", "Down", "Down", "PgUp" } << 0;
        QTest::newRow("Page Up on the first row stays") << QStringList { "Down", "PgUp" } << 0;
    }
    void keysMoveTheHighlight()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, row);
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        auto *list = new SuggestionList(lat);
        QStringList lines;
        for (int i = 1; i <= 20; ++i)
            lines << QStringLiteral("Place %1").arg(i);
        QVERIFY(list->offer(lines));
        QList<int> highlighted;
        connect(list, &SuggestionList::highlighted, this,
                [&highlighted](int at) { highlighted.append(at); });
        for (const QString &key : keys)
            press(QKeySequence(key)[0].key());
        QCOMPARE(list->highlightedRow(), row);
        QCOMPARE(highlighted.size(), keys.size()); // each key tells where it went
        QCOMPARE(highlighted.last(), row);
        QVERIFY(list->isOpen());
        QCOMPARE(lat->text(), QStringLiteral("52.2163"));
    }

    // Escape and Tab close the list and say so once; Down in the box, its
    // text still finding rows, opens it again and says what it shows, the
    // count shown where more places match than the list's 20 rows.
    void closingIsSaidOnceAndDownReopens_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // after the key
        QTest::addColumn<QString>("closed"); // what is said of it
        QTest::addColumn<QString>("opening"); // a pattern of what is said as it opens
        QTest::addColumn<int>("rows");
        const QString places("^[0-9]+ places; first .*; 20 shown, type more to narrow$");
        QTest::newRow("places, Escape") << int(Field::txtLat) << "Ri" << int(Qt::Key_Escape)
                                        << "txtLat" << Sentences::PlaceListClosed() << places << 20;
        QTest::newRow("places, Tab") << int(Field::txtLat) << "Ri" << int(Qt::Key_Tab) << "txtLon"
                                     << Sentences::PlaceListClosed() << places << 20;
        QTest::newRow("altitudes, Escape")
                << int(Field::txtAlt) << "twi" << int(Qt::Key_Escape) << "txtAlt"
                << Sentences::AltitudeListClosed() << "^3 altitudes; first Civil twilight -6$" << 3;
        QTest::newRow("altitudes, Tab")
                << int(Field::txtAlt) << "twi" << int(Qt::Key_Tab) << "txtResult"
                << Sentences::AltitudeListClosed() << "^3 altitudes; first Civil twilight -6$" << 3;
    }
    void closingIsSaidOnceAndDownReopens()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, closed);
        QFETCH(QString, opening);
        QFETCH(int, rows);
        waitForCatalogue();
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QLineEdit *edit = box(Field(field));
        QVERIFY(typePlace(Field(field), text));
        QAbstractItemView *list = placeList(Field(field));
        QVERIFY(!recorder.notices.isEmpty());
        QVERIFY2(recorder.notices.last().name.contains(QRegularExpression(opening)),
                 qPrintable(recorder.notices.last().name));
        QCOMPARE(list->model()->rowCount(), rows);
        press(Qt::Key_Down);
        recorder.notices.clear();
        press(Qt::Key(key));
        QVERIFY(!list->isVisible());
        QCOMPARE(FocusName(), focus);
        QCOMPARE(recorder.notices.size(), 1);
        QCOMPARE(recorder.notices.first().name, closed);
        QCOMPARE(edit->text(), text);

        edit->setFocus();
        recorder.notices.clear();
        press(Qt::Key_Down);
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), rows);
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty()); // opened, nothing highlighted
        QCOMPARE(recorder.notices.size(), 1);
        QVERIFY2(recorder.notices.first().name.contains(QRegularExpression(opening)),
                 qPrintable(recorder.notices.first().name));
        // A number finds nothing to open: Down leaves it closed and says nothing.
        press(Qt::Key_Escape);
        edit->setText("52");
        recorder.notices.clear();
        press(Qt::Key_Down);
        QVERIFY(!list->isVisible());
        QCOMPARE(recorder.notices.size(), 0);
    }

    // Keys sent with no gap, no event processed between them, while the
    // list opens, changes and closes: every key lands in its box.
    void noKeyIsLost_data()
    {
        QTest::addColumn<bool>("loaded"); // the catalogue loaded before the first key
        QTest::addColumn<QStringList>("keys"); // a text, or a key's name in braces
        QTest::addColumn<QStringList>("expected"); // Lat, Lon, TZone
        QTest::newRow("a text, Tab, a number") << true << QStringList { "abc", "{Tab}", "-72.5" }
                                               << QStringList { "abc", "-72.5", "0" };
        // The list may not open at all before Tab has moved on, and a catalogue that finishes late
        // must not take the keys meant for Lon.
        QTest::newRow("while the catalogue loads")
                << false << QStringList { "abc", "{Tab}", "-72.5" }
                << QStringList { "abc", "-72.5", "0" };
        // The choice fills Lon with the place's longitude and Tab selects that text, so the 5
        // replaces it whole. TZone keeps the 0 that was written for the place.
        QTest::newRow("a choice, Tab, a number")
                << true << QStringList { "Reykjavik", "{Down}", "{Return}", "{Tab}", "5" }
                << QStringList { "64.1355", "5", "0" };
        QTest::newRow("Escape, Tab, Tab, a number")
                << true << QStringList { "Lon", "{Escape}", "{Tab}", "{Tab}", "7" }
                << QStringList { "Lon", "0.0715", "7" };
        // Two Backspaces empty Lat after Xq, 12 goes in, and Tab selects Lon so that x1 replaces
        // its text. Shift+Tab selects the 12 again, End drops the selection and puts the cursor
        // behind it, and 3 makes 123.
        QTest::newRow("no match, a number again, Shift+Tab")
                << true << QStringList { "Xq", "{Backspace}", "{Backspace}", "12", "{Tab}",
                                         "x1", "{Backtab}",   "{End}",       "3" }
                << QStringList { "123", "x1", "0" };
    }
    void noKeyIsLost()
    {
        QFETCH(bool, loaded);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, expected);
        if (loaded)
            waitForCatalogue();
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        lat->selectAll();
        const std::map<QString, Qt::Key> named {
            { "{Tab}", Qt::Key_Tab },       { "{Backtab}", Qt::Key_Backtab },
            { "{Down}", Qt::Key_Down },     { "{Return}", Qt::Key_Return },
            { "{Escape}", Qt::Key_Escape }, { "{Backspace}", Qt::Key_Backspace },
            { "{End}", Qt::Key_End }
        };
        // Names in braces are looked up as single keys; anything else is typed character by
        // character. Every key goes to whatever would get it from the keyboard at that moment, so
        // a key lost to a closing list shows up as a missing letter.
        for (const QString &key : keys) {
            if (const auto found = named.find(key); found != named.end()) {
                press(found->second);
                continue;
            }
            for (const QChar c : key)
                QTest::keyClick(static_cast<QWidget *>(nullptr), c.toLatin1());
        }
        QCOMPARE(lat->text(), expected[0]);
        QCOMPARE(box(Field::txtLon)->text(), expected[1]);
        QCOMPARE(box(Field::txtTzone)->text(), expected[2]);
    }

    // A named altitude typed into Alt opens a list as a place's name does
    // in Lat; choosing writes its number. Not chosen, the text stays and
    // reads as 0, with the same keys as the place list.
    void altitudeByName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("keys"); // pressed with the list open
        QTest::addColumn<QString>("alt"); // afterwards
        QTest::addColumn<bool>("calculated");
        QTest::newRow("civil, Down, Enter")
                << "civil" << QStringList { "Down", "Return" } << "-6" << false;
        // A height belongs to the typed name here, so the value offered is calculated from it and
        // written with four decimals, unlike the plain -6 of a named twilight.
        QTest::newRow("a height, Down, Enter")
                << "sunrise 1200 m" << QStringList { "Down", "Return" } << "-1.8480" << false;
        QTest::newRow("Enter, nothing highlighted, presses Calculate")
                << "golden" << QStringList { "Return" } << "golden" << true;
        QTest::newRow("Alt+C") << "nautical" << QStringList { "Alt+C" } << "nautical" << true;
        QTest::newRow("Escape closes the list only")
                << "twi" << QStringList { "Down", "Down", "Escape", "Escape" } << "twi" << false;
    }
    void altitudeByName()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, keys);
        QFETCH(QString, alt);
        QFETCH(bool, calculated);
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QVERIFY(typePlace(Field::txtAlt, typed));
        QAbstractItemView *list = placeList(Field::txtAlt);
        QVERIFY(!recorder.notices.isEmpty());
        QVERIFY2(recorder.notices.last().name.contains(
                         QRegularExpression("^(1 altitude: |[0-9]+ altitudes; first )")),
                 qPrintable(recorder.notices.last().name));
        // Read while the list is open; the number decides below whether the announced position can
        // be foretold.
        const int rows = list->model()->rowCount();
        for (const QString &key : keys) {
            const QKeySequence sequence(key);
            press(sequence[0].key(), sequence[0].keyboardModifiers());
            // Only with a single row is the full position known here. Which row a second Down
            // reaches in a longer list is left unchecked.
            if (key == "Down" && rows == 1)
                QVERIFY2(recorder.notices.last().name.endsWith(", 1 of 1"),
                         qPrintable(recorder.notices.last().name));
        }
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(form->isVisible());
        QCOMPARE(FocusName(), QStringLiteral("txtAlt"));
        QCOMPARE(box(Field::txtAlt)->text(), alt);
        if (!calculated) {
            QCOMPARE(box(Field::txtResult)->text(), QString());
            return;
        }
        QTRY_VERIFY(!box(Field::txtResult1)->text().isEmpty());
        const QString sunrise = box(Field::txtResult)->text();
        // An unchosen name reads as altitude 0, so the sunrise calculated with a typed 0 has to be
        // the same.
        box(Field::txtAlt)->setText("0");
        QTest::keyClick(calculate, Qt::Key_Space);
        QCOMPARE(box(Field::txtResult)->text(), sunrise);
    }

    void aNameThatFindsNoAltitudeIsSaidOnce()
    {
        NoticeRecorder recorder;
        qApp->installEventFilter(&recorder);
        QLineEdit *alt = box(Field::txtAlt);
        alt->setFocus();
        alt->selectAll();
        // The minus sign alone is not yet a number, and even that must bring neither a list nor a
        // sentence.
        QTest::keyClicks(alt, "-6"); // a number: no list, nothing said
        QCOMPARE(recorder.notices.size(), 0);
        alt->selectAll();
        QTest::keyClicks(alt, "xyz");
        // Three letters without a match give one sentence, not three.
        QCOMPARE(recorder.notices.size(), 1);
        QCOMPARE(recorder.notices.first().name, QStringLiteral("No altitude matches."));
        // Either no list was ever made or it is hidden; both are right when nothing matches.
        QVERIFY(!placeList(Field::txtAlt) || !placeList(Field::txtAlt)->isVisible());
    }

    // The undo history of a box is let go every kKeysUndone keys, keeping
    // the text, the cursor and the selection; Ctrl+Z undoes what came after.
    void undoHistoryIsBounded()
    {
        QLineEdit *day = box(Field::txtDay);
        day->setFocus();
        // Puts the cursor at the end with nothing selected, so that each 7 is appended and each
        // Backspace removes just that 7.
        day->end(false);
        const QString start = day->text();
        // Stops one key short of the limit: odd keys type a 7 and even ones delete it. The text
        // then ends in 7 because the last of these keys is an odd one, which needs kKeysUndone to
        // be even.
        for (int key = 1; key < kKeysUndone; ++key)
            QTest::keyClick(day, key % 2 ? Qt::Key_7 : Qt::Key_Backspace);
        QCOMPARE(day->text(), start + '7');
        QVERIFY(day->isUndoAvailable());
        // Selects the 7 without changing the text. As this key completes the round, the history is
        // dropped while a selection exists, the case in which the selection or the cursor could be
        // lost.
        QTest::keyClick(day, Qt::Key_Left, Qt::ShiftModifier); // the last key of a round
        QVERIFY(!day->isUndoAvailable());
        QCOMPARE(day->text(), start + '7');
        QCOMPARE(day->selectedText(), QStringLiteral("7"));
        QCOMPARE(day->cursorPosition(), start.size());
        // Replaces the selected 7 and starts a new history, in which this one change is all there
        // is to undo.
        QTest::keyClicks(day, "9");
        QCOMPARE(day->text(), start + '9');
        QTest::keyClick(day, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(day->text(), start + '7');
    }

    // It is also let go once the characters that edits inserted and removed
    // stand for more than kUndoBytes: pastes of 30,000 characters over the
    // whole text, each a different one, keep no more than that.
    void undoHistoryIsBoundedInBytes()
    {
        QLineEdit *lat = box(Field::txtLat);
        lat->setFocus();
        long long bytes = 0;
        int letGo = 0;
        QString before = lat->text();
        for (int paste = 1; paste <= 12; ++paste) {
            const QString pasted(30000, QChar(u'0' + paste % 10));
            QGuiApplication::clipboard()->setText(pasted);
            lat->selectAll();
            QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(lat->text(), pasted);
            QCOMPARE(lat->cursorPosition(), pasted.size());
            bytes += kUndoBytesPerCharacter * (before.size() + pasted.size());
            const bool kept = bytes <= kUndoBytes;
            QCOMPARE(lat->isUndoAvailable(), kept);
            if (!kept) {
                bytes = 0;
                ++letGo;
            }
            before = pasted;
        }
        QVERIFY(letGo >= 3);
        // What came after the history went is undone still.
        QVERIFY(lat->isUndoAvailable() || bytes == 0);
    }

    void altEEndsTheProgramWithTheListOpen()
    {
        QVERIFY(typePlace(Field::txtLon, "Reyk"));
        // Posted by a timer, since the key has to arrive while the event loop runs: an exit asked
        // for before exec() starts has no effect.
        QTimer::singleShot(0, form.get(), [] { press(Qt::Key_E, Qt::AltModifier); });
        QCOMPARE(ExecUntilEnded(), 0);
    }

    void numbersLoadNoPlaces()
    {
        // Nothing is read before the first letter; a number opens no list.
        for (const Field field : { Field::txtLat, Field::txtLon }) {
            box(field)->setFocus();
            // The text contains the letter e but is a number in exponent form, so it must not
            // count as the beginning of a name.
            QTest::keyClicks(box(field), "-12.5e1");
            QVERIFY(!placeList(field));
        }
        const auto *lists = form->findChild<PlaceCompletion *>();
        QVERIFY(lists);
        // Wait gives false when there is no load to wait for, which makes it the test that the
        // catalogue was left alone.
        QVERIFY(!lists->catalogue().Wait()); // no load was started
    }

    void escapeDoesNotClose()
    {
        // Sent to the window itself, where a QDialog would take Escape as a wish to close.
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    // The shape is checked to 3 px: the height is rounded by up to half a pixel, which is worth
    // 0.5 x 8175 / 2025 = 2.02 px of width, and the width's own rounding adds up to half a pixel
    // more.
    void nothingIsClipped()
    {
        // Goes through the children at every depth, but only labels, boxes and buttons have a text
        // to measure; other widgets are passed over.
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
        const QRect day = box(Field::txtDay)->geometry();
        const QRect exitAt = exit->geometry();
        // Converts pixels back to layout units by the window's actual width, so the positions can
        // be checked at any font size. At 545 px the factor is 15, and a left edge at 48 px is
        // 720.
        const auto twips = [this](int pixels) { return pixels * 8175.0 / form->width(); };
        QVERIFY(qAbs(twips(day.left()) - 720) <= twips(2));
        // QRect's right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        // The tolerance is two pixels, expressed in the same units.
        QVERIFY(qAbs(twips(exitAt.right() + 1) - 8055) <= twips(2));
    }

    // In every language shipped, and in the tests' German and Arabic: each
    // caption fits its slot, in a font no smaller than three quarters of the
    // window's; the window fits a 1024 x 768 screen; the boxes' texts are the
    // same numbers; a language written right to left mirrors the window; and
    // Alt+C and Alt+E press the buttons.
    void everyLanguageFitsAndKeepsItsKeys()
    {
        const QStringList files = EveryTranslation();
        QVERIFY(files.size() >= 2);
        std::map<QString, QRect> english;
        for (QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            english[control->objectName()] = control->geometry();
            // In English every caption keeps the window's font.
            QCOMPARE(control->font(), form->font());
        }
        const QSize englishSize = form->size();
        form.reset(); // each window below the only one, so that it is the active one
        for (const QString &file : files) {
            QTranslator translator;
            QVERIFY2(translator.load(file), qPrintable(file));
            Installed installed(&translator, QLocale(translator.language()).textDirection());
            Form1 translated;
            const QString where = QFileInfo(file).fileName();
            QVERIFY2(translated.width() <= 1024 && translated.height() <= 768 - 64,
                     qPrintable(where));
            const double floor = translated.font().pointSizeF() * 0.75 - 0.01;
            for (QWidget *control :
                 translated.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QString name = where + u' ' + control->objectName();
                QString text;
                if (const auto *label = qobject_cast<const QLabel *>(control))
                    text = label->text();
                else if (const auto *button = qobject_cast<const QPushButton *>(control))
                    text = button->text().remove('&');
                for (const Form1Logic::FieldInfo &info : kFields)
                    if (control->objectName() == QLatin1String(info.objectName))
                        QCOMPARE(qobject_cast<const QLineEdit *>(control)->text(),
                                 QString::fromUtf8(info.initialText));
                if (!text.isEmpty()) {
                    const QFontMetrics metrics = control->fontMetrics();
                    QVERIFY2(metrics.horizontalAdvance(text) < control->width(), qPrintable(name));
                    QVERIFY2(metrics.height() <= control->height(), qPrintable(name));
                    QVERIFY2(control->font().pointSizeF() >= floor, qPrintable(name));
                }
                if (const auto *label = qobject_cast<const QLabel *>(control);
                    label && translated.isRightToLeft())
                    QVERIFY2(QStyle::visualAlignment(label->text().isRightToLeft()
                                                             ? Qt::RightToLeft
                                                             : Qt::LeftToRight,
                                                     label->alignment())
                                     & Qt::AlignRight,
                             qPrintable(name));
                if (translated.isRightToLeft() && translated.size() == englishSize) {
                    const QRect ltr = english.at(control->objectName());
                    QCOMPARE(control->geometry(),
                             QRect(QPoint(translated.width() - ltr.right() - 1, ltr.top()),
                                   ltr.size()));
                }
            }
            double smallest = translated.font().pointSizeF();
            for (const QWidget *control : translated.findChildren<QWidget *>())
                smallest = std::min(smallest, control->font().pointSizeF());
            qInfo("%s: %d x %d px (English %d x %d), smallest caption %.2f pt of %.2f",
                  qPrintable(where), translated.width(), translated.height(), englishSize.width(),
                  englishSize.height(), smallest, translated.font().pointSizeF());
            translated.show();
            translated.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&translated));
            auto *calculateHere = translated.findChild<QPushButton *>("Command1");
            auto *exitHere = translated.findChild<QPushButton *>("Command2");
            QSignalSpy calculated(calculateHere, &QPushButton::clicked);
            QSignalSpy exited(exitHere, &QPushButton::clicked);
            QTest::keyClick(translated.findChild<QLineEdit *>("txtDay"), Qt::Key_C,
                            Qt::AltModifier);
            QTRY_VERIFY2(calculated.size() == 1, qPrintable(where));
            QCOMPARE(translated.findChild<QLineEdit *>("txtResult")->text(),
                     QStringLiteral("04:07"));
            QTest::keyClick(translated.findChild<QLineEdit *>("txtDay"), Qt::Key_E,
                            Qt::AltModifier);
            QTRY_VERIFY2(exited.size() == 1, qPrintable(where));
        }
    }

    // A translated caption keeps its own access key unless it is another
    // button's fixed key or another caption's; Alt+C and Alt+E stay.
    void accessKeysNeverCollide_data()
    {
        QTest::addColumn<QString>("calculateCaption");
        QTest::addColumn<QString>("exitCaption");
        QTest::addColumn<QString>("calculateShown");
        QTest::addColumn<QString>("exitShown");
        QTest::newRow("own letters") << "&Berechnen"
                                     << "Be&enden"
                                     << "&Berechnen"
                                     << "Be&enden";
        QTest::newRow("Exit's key") << "B&erechnen"
                                    << "&Beenden"
                                    << "Berechnen"
                                    << "&Beenden";
        QTest::newRow("one letter twice") << "&Go"
                                          << "&Gone"
                                          << "Go"
                                          << "&Gone";
        QTest::newRow("CJK") << QString::fromUtf8("\u8A08\u7B97 (&C)")
                             << QString::fromUtf8("\u7D42\u4E86 (&C)")
                             << QString::fromUtf8("\u8A08\u7B97 (&C)")
                             << QString::fromUtf8("\u7D42\u4E86");
    }
    void accessKeysNeverCollide()
    {
        QFETCH(QString, calculateCaption);
        QFETCH(QString, exitCaption);
        QFETCH(QString, calculateShown);
        QFETCH(QString, exitShown);
        CaptionTranslator translator;
        translator.captions = { { "&Calculate", calculateCaption }, { "&Exit", exitCaption } };
        Installed installed(&translator);
        form.reset(); // the only window, so that it is the active one
        Form1 translated;
        auto *calculateHere = translated.findChild<QPushButton *>("Command1");
        auto *exitHere = translated.findChild<QPushButton *>("Command2");
        QCOMPARE(calculateHere->text(), calculateShown);
        QCOMPARE(exitHere->text(), exitShown);
        translated.show();
        translated.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&translated));
        QSignalSpy calculated(calculateHere, &QPushButton::clicked);
        QSignalSpy exited(exitHere, &QPushButton::clicked);
        QTest::keyClick(&translated, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(calculated.size(), 1);
        QTest::keyClick(&translated, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(exited.size(), 1);
        QCOMPARE(calculated.size(), 1);
    }

    // A caption longer than its slot is shown smaller, down to three
    // quarters of the window's font; the window keeps its English size.
    void aLongCaptionShrinksToItsSlot()
    {
        CaptionTranslator translator;
        translator.captions = { { "TZone", "Zeitzonen" }, { "Lat", "Breite" } };
        Installed installed(&translator);
        Form1 translated;
        QCOMPARE(translated.size(), form->size());
        for (const char *name : { "Label7", "Label5" }) {
            auto *label = translated.findChild<QLabel *>(name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) < label->width(), name);
            QVERIFY(label->font().pointSizeF() >= translated.font().pointSizeF() * 0.75 - 0.01);
        }
        QVERIFY(translated.findChild<QLabel *>("Label7")->font().pointSizeF()
                < translated.font().pointSizeF());
        QCOMPARE(translated.findChild<QLabel *>("Label1")->font(), translated.font());
    }

    // The program's translation where the tests' folder has the language,
    // Qt's own whether or not it has, and the direction of the program's.
    void loadsTheProgramsAndQtsTranslations_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Abbrechen" << false;
        QTest::newRow("Arabic") << "ar_EG"
                                << "ar" << QString() << true;
        QTest::newRow("French, which the program lacks") << "fr_FR"
                                                         << ""
                                                         << "Annuler" << false;
        QTest::newRow("English") << "en_US"
                                 << ""
                                 << "Cancel" << false;
    }
    void loadsTheProgramsAndQtsTranslations()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QFETCH(QString, cancel);
        QFETCH(bool, rightToLeft);
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        auto owner = std::make_unique<QObject>();
        QCOMPARE(InstallTranslations(*owner, QStringLiteral(SUNRISE_TEST_QM_FOLDER)), language);
        QCOMPARE(QGuiApplication::isRightToLeft(), rightToLeft);
        const QString shownCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        const QString shownDay = QCoreApplication::translate("Form1", "Day");
        owner.reset();
        QLocale::setDefault(before);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        if (!cancel.isEmpty())
            QCOMPARE(shownCancel, cancel);
        QCOMPARE(shownDay == QLatin1String("Day"), language.isEmpty());
        QCOMPARE(QCoreApplication::translate("Form1", "Day"), QStringLiteral("Day"));
    }

    // A Chinese help wraps as an English one does: its tooltip is about as
    // wide, not one line across the screen.
    void chineseTooltipsWrapToTheEnglishWidth()
    {
        const auto widest = [](const QWidget *control) {
            const QFontMetrics metrics(QToolTip::font());
            int width = 0;
            for (const QString &line : control->toolTip().split(u'\n'))
                width = std::max(width, metrics.horizontalAdvance(line));
            return width;
        };
        const int english = widest(box(Field::txtLat));
        class Chinese : public QTranslator
        {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *source, const char *,
                              int) const override
            {
                if (std::string_view(context) == "FieldHelp"
                    && std::string_view(source).starts_with("Latitude in degrees"))
                    return QString::fromUtf8(
                            "\u7EAC\u5EA6\uFF0C\u4EE5\u5EA6\u4E3A\u5355\u4F4D\uFF0C-90 "
                            "\u5230 90\uFF0C\u5317\u4E3A\u6B63\uFF08\u8D64\u9053\u4EE5"
                            "\u5357\u4E3A\u8D1F\uFF09\uFF1B\u5C0F\u6570\u70B9\u662F"
                            "\u201C.\u201D\u3002\u4E5F\u53EF\u4EE5\u8F93\u5165\u5730"
                            "\u540D\u5E76\u4ECE\u5217\u8868\u4E2D\u9009\u62E9\uFF1A"
                            "\u8FD9\u4F1A\u586B\u5165 %1\u3001%2 \u548C %3\u3002");
                return {};
            }
        } chinese;
        Installed installed(&chinese);
        form.reset();
        Form1 translated;
        const int width = widest(translated.findChild<QLineEdit *>("txtLat"));
        qInfo("Lat's tooltip: %d px wide in Chinese, %d px in English", width, english);
        QVERIFY(translated.findChild<QLineEdit *>("txtLat")->toolTip().count(u'\n') >= 1);
        QVERIFY(width <= english * 5 / 4);
    }

    void altEEndsTheProgram()
    {
        // The key goes to a box, not to Exit, so the ending depends on the access key working from
        // wherever the focus is.
        QTimer::singleShot(0, form.get(), [this] {
            QTest::keyClick(box(Field::txtDay), Qt::Key_E, Qt::AltModifier);
        });
        QCOMPARE(ExecUntilEnded(), 0);
    }

    // Exit ends the program, and the window's end does not wait, while the
    // places are still being opened from an index that never answers (a
    // FIFO, as a share whose server stopped): the open goes on alone.
    void exitEndsWhileThePlacesAreOpening()
    {
        std::string folder = QDir::tempPath().toStdString() + "/form1_test_XXXXXX";
        QVERIFY(mkdtemp(folder.data()));
        const std::string fifo = folder + "/places.idx";
        QCOMPARE(mkfifo(fifo.c_str(), 0600), 0);
        const QByteArray saved = qgetenv("SUNRISE_PLACE_INDEX");
        qputenv("SUNRISE_PLACE_INDEX", QByteArray::fromStdString(fifo));
        box(Field::txtLat)->setFocus();
        QTest::keyClicks(box(Field::txtLat), "R"); // starts the load, which waits in open()
        QTimer::singleShot(0, form.get(), [this] { QTest::keyClick(exit, Qt::Key_Space); });
        QCOMPARE(ExecUntilEnded(), 0);
        form.reset();
        qputenv("SUNRISE_PLACE_INDEX", saved);
        // A writer that comes and goes lets a waiting open go on, if it has begun.
        const int writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            close(writer);
        std::remove(fifo.c_str());
        rmdir(folder.c_str());
    }

    void closingTheWindowEndsTheProgram()
    {
        // Closing sends the window through its closeEvent, which ends the program with the same
        // code 0 as Exit.
        QTimer::singleShot(0, form.get(), [this] { form->close(); });
        QCOMPARE(ExecUntilEnded(), 0);
    }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
