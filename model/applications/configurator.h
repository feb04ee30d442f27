// The application configurator of a document: the questions and their rules, the pop-up that asks them
// and the installation picture, as the applications reach them (installation_configurator).
#pragma once

#include "model/applications/installation.h"

// The configurator that every document registers (it keeps nothing of its own: the pop-up holds the walk).
installation_configurator& application_configurator();
