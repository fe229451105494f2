#pragma once
// Small helpers shared by the whole program: the smaller and larger of two
// values, an in-place Shell sort, the value-entry box, a wait that keeps the
// window alive, and the arithmetic of grid cells and zoom scroll bars (the
// controls themselves belong to the user interface).

#include <optional>
#include <string>
#include <vector>

namespace zel {

// b when a > b, else a (a when equal).
inline double ValeurMin(double a, double b) { return a > b ? b : a; }
// a when a >= b, else b (a when equal).
inline double ValeurMax(double a, double b) { return a >= b ? a : b; }

// Sorts a(1) to a(n) in ascending order in place, with the gaps n/2, n/4, ...
// Equal neighbours are exchanged (the sort is not stable); nothing outside
// 1..n is touched. Works on any array indexed a[i] from 1.
template <class Array>
void TriShell(int n, Array& a) {
    for (int g = n / 2; g > 0; g /= 2) {
        for (int i = 1; i <= n - g; ++i) {
            for (int j = i; j >= 1; j -= g) {
                if (a[j] < a[j + g])
                    break;
                auto t = a[j];
                a[j] = a[j + g];
                a[j + g] = t;
            }
        }
    }
}

// Shows the value-entry box and returns the typed text, trimmed; nothing when
// the box is cancelled (button, Esc or close box). A caller that keeps its
// value on Cancel writes SaisirValeur(...).value_or(initial). Any typed text,
// "ANNULER" included, is the user's text: the caller checks it.
std::optional<std::string> SaisirValeur(const std::string& caption, const std::string& label,
                         const std::string& comment, const std::string& initial, int maxLength);

// Waits until the clock, in whole seconds, has advanced by at least `seconds`
// since the call, letting the window system handle pending events meanwhile
// (event handlers may run inside the wait).
void Attendre(double seconds);

// A column (left, width) or a row (top, height) of a grid, in grid units.
struct GridSpan {
    double start = 0;
    double size = 0;
};
struct GridCell {
    int column = -1;
    int row = -1;
};
// The cell under the point (x, y): the first column, then the first row, whose
// span holds the coordinate strictly inside; -1 for none. With no column
// found the row stays -1. A point on a border belongs to no cell.
GridCell CelluleSousPointeur(const std::vector<GridSpan>& columns,
                             const std::vector<GridSpan>& rows, double x, double y);

// Settings of a scroll bar of the zoomed drawing.
struct ScrollBarSettings {
    int minimum = 0;
    int maximum = 1000;
    int largeChange = 0;
    int smallChange = 0;
    int value = 0;
};
struct ZoomScrollBars {
    ScrollBarSettings horizontal, vertical;
};
// The two scroll bars for a zoomed drawing with origin (x0, y0), zoom, whole-
// view origin (xw, yw) and the picture's scale size: the inverse of the zoomed
// origin xw x zoom - (zoom - 1) x value / maximum x width. Nothing (no
// change to the bars) unless zoom - 1 >= 0.0001. A scale size of 0 raises
// "Division by zero".
std::optional<ZoomScrollBars> InitialiserDefilement(double x0, double y0, double zoom,
                                                    double xw, double yw, double scaleWidth,
                                                    double scaleHeight);

}  // namespace zel
