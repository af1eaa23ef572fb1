// The program's only window: date, place, time-zone and altitude fields, the
// J2000 day number, sunrise and sunset, and the Calculate and Exit buttons.
#pragma once

#include "calculate.h"
#include "fill.h"
#include "ui_form1.h"

#include <QDialog>

#include <array>
#include <iterator>
#include <optional>

class PlaceCompletion;
namespace Places {
struct Place;
}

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

private:
    void Command1_Click();
    void Command2_Click();

    void showResult(Form1Logic::Field result, const Form1Logic::Report &report);
    void showZoneHint();
    void fillPlace(const Places::Place &place);
    static void setHelp(QWidget *control, const QString &help);
    QLineEdit *box(Form1Logic::Field field) const;
    void scaleToFont();

    // The boxes of Form1Logic::kFields, found by their object names.
    std::array<QLineEdit *, std::size(Form1Logic::kFields)> boxes {};
    // The lists of places under Lat and Lon, and the zone of the place chosen
    // from one, which the TZone help then speaks of until Lat or Lon is typed.
    PlaceCompletion *placeLists = nullptr;
    std::optional<Places::ZoneOwner> placeZone;
};
