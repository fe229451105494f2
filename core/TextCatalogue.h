#pragma once
// What the text catalogues of the program share (steel decks, welded studs,
// nailed connectors): a header line that is skipped whatever it holds, then
// one entry a line as comma-separated fields, the name first, numbers written
// with "." whatever the locale.
//
// A catalogue is outside data: each line is read alone, so that a damaged
// line (fewer or more fields, a field that is no number) gives no entry and
// never takes its values from the next line.

#include "core/TextFile.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Which lines after the header a catalogue's list shows.
using LigneListee = std::function<bool(std::string_view ligne)>;

// The name of a line: the text before its first comma, untrimmed.
std::string_view nomDeLigne(std::string_view ligne);

// The names of the lines after the header that `listee` accepts, in file order.
std::vector<std::string> nomsListes(const TextLines& lignes, const LigneListee& listee);

// The first line after the header that `listee` accepts and whose trimmed
// name equals the trimmed `nom`; nothing when there is none.
std::optional<std::string_view> ligneDuNom(const TextLines& lignes, const std::string& nom,
                                           const LigneListee& listee);

// The numbers of a line's fields after the name, each kept as a Single, when
// the line holds exactly `champs` fields and each of them after the first is
// wholly a number within the range of a Single; nothing otherwise. Element 0
// stands for the name and is 0, so that element i is the field after i commas.
std::optional<std::vector<double>> nombresDeLigne(std::string_view ligne, size_t champs);

// The number of the field after `champ` commas, kept as a Single, when the
// line has that field and it is wholly a number within the range of a
// Single; nothing otherwise. What can still be read of a damaged line.
std::optional<double> nombreDuChamp(std::string_view ligne, size_t champ);

// A field's number in the program's unit, value x facteur, kept as a Single;
// nothing when that is beyond the range of a Single (fy = 3.4E+38 N/mm2 is a
// Single, ten times it in daN/cm2 is not): the line then gives no entry.
std::optional<double> simpleConverti(double valeur, double facteur);

}  // namespace zel
