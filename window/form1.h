// The program's only window: date, place, time-zone and altitude fields, the
// J2000 day number, sunrise and sunset, and the Calculate and Exit buttons.
#pragma once

#include "calculate.h"
#include "fill.h"
#include "search.h"
#include "ui_form1.h"

#include <QDialog>

#include <array>
#include <iterator>
#include <optional>

class PlaceCompletion;
class QMessageBox;

class Form1 : public QDialog, public Form1Logic::Fields, private Ui::Form1
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    std::string text(Form1Logic::Field field) const override;
    void setText(Form1Logic::Field field, const std::string &text) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Command1_Click();
    void Command2_Click();

    void showResult(Form1Logic::Field result, const Form1Logic::Report &report);
    void focusOverflowField(const Module1::OverflowError &error);
    void showZoneHint();
    void fillPlace(const Places::Place &place);
    void followTypedDate();
    std::optional<std::string> placeTzone() const;
    Places::ZoneOwner placeOwner() const;
    QString tzoneNote() const;
    static void setHelp(QWidget *control, const QString &help);
    QLineEdit *box(Form1Logic::Field field) const;
    void scaleToFont();
    void fitCaptions();
    void mirrorForRightToLeft();
    void bindKeys();

    // The boxes of Form1Logic::kFields, found by their object names.
    std::array<QLineEdit *, std::size(Form1Logic::kFields)> boxes {};
    // The lists of places under Lat and Lon, and the place chosen from one,
    // whose zone the TZone help then speaks of until Lat or Lon is typed.
    PlaceCompletion *placeLists = nullptr;
    std::optional<Places::Place> chosenPlace;
    // Whether TZone holds what choosing the place wrote (it then follows the
    // typed date), rather than a text typed by hand.
    bool tzoneFromChoice = false;
    // The one message box of an overflow, made on the first.
    QMessageBox *overflowBox = nullptr;
};
