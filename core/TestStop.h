#pragma once
// A test of the whole program stops it at a named point of a run, as a
// signal or a kill could at any point, without waiting for a time: the
// variable ZEL_TEST_STOP="<point>:<file name>:<signal>" (TERM, INT, HUP or
// KILL) makes the run raise that signal when it reaches the point for a file
// of that name. Without the variable nothing happens.
//
// Points: "temporary", a save's temporary file made beside the file it
// replaces; "saved", a batch record's project kept on disk, before the
// record is written to the batch output; "replaced", a batch's output
// replaced by an empty one, before the earlier batch's files are removed.

#include <string>
#include <string_view>

namespace zel {

void testStop(std::string_view point, const std::string& path);

}  // namespace zel
