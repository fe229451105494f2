#include "core/Helpers.h"

#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "core/Text.h"
#include "platform/Platform.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace zel {

std::optional<std::string> SaisirValeur(const std::string& caption, const std::string& label,
                                        const std::string& comment, const std::string& initial,
                                        int maxLength) {
    std::optional<std::string> typed =
        platform().inputValue(caption, label, comment, initial, maxLength);
    if (!typed)
        return std::nullopt;
    return Trim(*typed);
}

void Attendre(double seconds) {
    const std::time_t start = std::time(nullptr);
    for (;;) {
        platform().processEvents();
        // Written so that a NaN ends the wait instead of never ending it.
        if (!(std::difftime(std::time(nullptr), start) < seconds))
            return;
        // The window system gets its events; the wait does not spin the processor.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

GridCell CelluleSousPointeur(const std::vector<GridSpan>& columns,
                             const std::vector<GridSpan>& rows, double x, double y) {
    GridCell cell;
    for (size_t c = 0; c < columns.size(); ++c) {
        if (x > columns[c].start && x < columns[c].start + columns[c].size) {
            cell.column = static_cast<int>(c);
            break;
        }
    }
    if (cell.column < 0)
        return cell;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (y > rows[r].start && y < rows[r].start + rows[r].size) {
            cell.row = static_cast<int>(r);
            break;
        }
    }
    return cell;
}

namespace {

ScrollBarSettings scrollBar(double origin, double zoom, double wholeOrigin, double scaleSize) {
    ScrollBarSettings bar;
    bar.largeChange = CInt(checkedDivide(bar.maximum - bar.minimum, Int(zoom + 1)));
    bar.smallChange = CInt(bar.largeChange / 10.0);
    double v = checkedDivide(checkedDivide((zoom * wholeOrigin - origin) * bar.maximum, scaleSize),
                             zoom - 1);
    v = ValeurMax(bar.minimum, ValeurMin(v, bar.maximum));
    bar.value = CInt(v);
    return bar;
}

}  // namespace

std::optional<ZoomScrollBars> InitialiserDefilement(double x0, double y0, double zoom,
                                                    double xw, double yw, double scaleWidth,
                                                    double scaleHeight) {
    if (!(zoom - 1 >= 0.0001))
        return std::nullopt;
    return ZoomScrollBars{scrollBar(x0, zoom, xw, scaleWidth),
                          scrollBar(y0, zoom, yw, scaleHeight)};
}

}  // namespace zel
