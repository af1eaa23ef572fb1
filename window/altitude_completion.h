// The altitudes offered under Alt: a text that names one ("civil", "golden",
// "twi", "sunrise 1200 m") offers the named altitudes that match, in a
// SuggestionList below the box, as the place lists do under Lat and Lon;
// choosing one writes its number into Alt. A text not chosen stays as typed
// and reads as the box reads any text. What a screen reader should hear of
// the list is emitted as announced(), as for the place lists.
#pragma once

#include "altitudes.h"

#include <QObject>

#include <vector>

class QLineEdit;
class SuggestionList;

class AltitudeCompletion : public QObject
{
    Q_OBJECT

public:
    explicit AltitudeCompletion(QLineEdit *box);

signals:
    void announced(const QString &text);

private:
    void update();
    void sayHighlight(int row);

    QLineEdit *const box;
    SuggestionList *suggestions = nullptr; // made on the first text that names one
    std::vector<Form1Logic::AltitudeChoice> choices; // the rows shown
    bool saidNoMatch = false; // "no altitude matches" said for the text as it is
};
