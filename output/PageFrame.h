#pragma once
// The page frame and title block drawn on every page of the note, on screen
// and on paper, and on every printed beam view: border, header band with the
// maker's logo, version, company, three project reference rows and the
// company logo; footer band with date, designer, project path and page
// number; the title just above the footer band.
//
// The project's texts and path are fitted to their cells in the surface's own
// metrics, half a margin clear of the cell's sides: a text too wide is cut at
// its end with "...", the path loses folders and then its middle; the project
// keeps the whole texts. The date, the page number, the version line and the
// title are condensed instead, so that none loses a character.
//
// Framing a surface also sets the page metrics of the run state that the
// note's pagination and rendering use afterwards: MargeX, MargeY and
// TaillesPolice belong to the surface framed last.

#include "core/ProjectData.h"
#include "core/RunState.h"
#include "core/Settings.h"
#include "output/DrawTarget.h"
#include "output/PageLogos.h"

#include <QDate>

#include <cstdint>
#include <functional>
#include <string>

namespace zel {

// What the page frame reads (and the page metrics it writes).
struct EnvironnementPage {
    RunState& run;               // page texts, language, version, project path; page metrics
    const ProjectData& project;  // the five project texts
    const Settings& settings;    // PoliceNormale
    const PageLogos& logos;
    std::function<QDate()> aujourdhui = [] { return QDate::currentDate(); };
};

// Draws the frame of page `page` of `nombrePages` on the surface. A page of 0
// or less prints no page number; a count of 0 or less prints the number
// without its total. Afterwards the surface draws with a solid pen of 1 pixel
// on screen (8/600 inch on paper) in PoliceNormale at TaillesPolice(2),
// neither bold nor italic, with the text position on the first line under the
// header band. Drawing failures go to the caller.
void DessinerCadre(DrawTarget& cible, int16_t page, int16_t nombrePages, EnvironnementPage& env);

// Half the width of the frame's border line, twips: the note's texts keep
// clear of the line's inner side, which lies this far inside its centre
// (W/40 from the surface's sides).
double demiTraitCadre(const DrawTarget& cible);

// The path, shortened until it is no wider than `largeurMax` in the surface's
// current font: the folders after the first are dropped one by one and
// replaced by ".../"; the shortest form keeps the first folder, the last
// folder and the file name, and is returned even when still too wide. A path
// of three pieces or fewer is never shortened; a leading "/" is kept. The
// pieces are the line tokenizer's (mode 2), so a path holding "!" or "#" is
// returned whole.
std::string RaccourcirChemin(DrawTarget& cible, const std::string& chemin, double largeurMax);

// The date as day, month and four-digit year, each part on two digits at
// least, separated by the date separator of the locale ("05/03/2024").
std::string dateCourte(const QDate& date);

}  // namespace zel
