#pragma once
// What the program holds while it runs: one instance of each part of the data
// model. Procedures take the parts they read and write by reference.

#include "core/ProjectData.h"
#include "core/Results.h"
#include "core/RunState.h"
#include "core/Settings.h"

namespace zel {

struct Application {
    ProjectData project;
    Settings settings;
    RunState run;
    Results results;
};

}  // namespace zel
