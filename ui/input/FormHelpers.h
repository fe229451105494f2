#pragma once
// What the program's small dialogs share: places and sizes given in twips
// (1/1440 inch), captions read from a section of the language file, a label
// whose click gives the focus to its box, a text box that selects its whole
// text when it gets the focus, and Arial as this system draws it.

#include <QFont>
#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace zel {

struct SectionLines;

// Twips to pixels: the windows are laid out at 96 dots per inch, 15 twips a
// pixel, rounded to the nearest pixel.
constexpr int pixels(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

// Puts a control at (left, top) with the given size, all in twips.
void placer(QWidget* control, int left, int top, int width, int height);
// A new control of the window or frame at (left, top) with the given size in
// twips; its object name is the control's own name, by which tests find it.
template <class Control>
Control* creer(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    placer(control, left, top, width, height);
    return control;
}
// Gives a window the fixed inner size in twips.
void fixerTaille(QWidget* window, int width, int height);

// The text of a UTF-8 string of the program, and back.
inline QString qtexte(const std::string& text) { return QString::fromStdString(text); }
inline std::string texte(const QString& text) { return text.toStdString(); }

// A caption that a line of the language file goes to.
using Legende = std::function<void(const QString&)>;
// Hands each line read of a section to the caption of its place: line 1 to the
// first, and so on. A section whose marker was missing changes nothing; one
// cut short by an error sets the captions of the lines read before it.
void appliquerLegendes(const SectionLines& section, const std::vector<Legende>& legendes);

// A click on the label gives the focus to the box.
void donnerFocusAuClic(QLabel* label, QWidget* box);
// The box selects its whole text each time it gets the focus, by the keyboard
// or by a click.
void selectionnerAuFocus(QLineEdit* box);
// Runs `action` each time the control is clicked with the left button.
void surClic(QWidget* control, std::function<void()> action);
// Runs `action` on every event the control receives, before the control
// handles it (which it still does).
void surEvenement(QWidget* control, std::function<void(QEvent*)> action);

// The named picture of the picture bank (output/LireBMP.h); a null image when
// the bank does not hold it, or when its failure has been reported.
QImage imageBanque(const std::string& nom);

// The picture scaled down with its proportions to fit a room in pixels, when
// it is larger; a null image when the room is empty.
QImage reduite(const QImage& picture, double width, double height);

// "Arial" as drawn here (Liberation Sans), at a size in points.
QFont arial(double points, bool bold = false);

}  // namespace zel
