#pragma once
// A part of the program that a calculation needs and that is not available
// yet: the run that reaches it stops there, says so, and ends its note.

#include <string>

namespace zel {

// Thrown where a run reaches a routine of a subsystem not built yet; the run
// itself catches it. It is deliberately not a std::exception, so that the
// error handlers of the procedures in between let it through.
struct ServiceIndisponible {
    std::string service;  // the routine's name, shown in the message
};

[[noreturn]] inline void indisponible(const std::string& service) {
    throw ServiceIndisponible{service};
}

}  // namespace zel
