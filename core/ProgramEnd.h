#pragma once
// An explicit end of the program from deep inside start-up (the user quits the
// terms of use, cancels the first-run folders, an unattended mode is done).
// Thrown, and caught by the entry point, which ends the process with the status.

namespace zel {

struct FinProgramme {
    int status = 0;
};

}  // namespace zel
